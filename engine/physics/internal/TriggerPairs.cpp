#include "engine/physics/internal/TriggerPairs.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace engine::detail {

namespace {

bool Alive(const Object* o) {
    return o && o->IsAlive();
}

} // namespace

TriggerPairs::Event TriggerPairs::MakeEvent(Kind kind, uint64_t key, const Pair& p) {
    return {kind, key, p.serial, p.sides, p.enteredA, p.enteredB};
}

void TriggerPairs::Unindex(uint32_t id, uint64_t key) {
    auto it = m_keysOf.find(id);
    if (it == m_keysOf.end()) return;
    std::erase(it->second, key);
    if (it->second.empty()) m_keysOf.erase(it);
}

void TriggerPairs::Erase(uint64_t key, const Overlap& sides) {
    Unindex(sides.idA, key);
    Unindex(sides.idB, key);
    m_pairs.erase(key);
}

void TriggerPairs::Update(const std::vector<Overlap>& overlaps, bool sendEvents) {
    ++m_step;
    for (const Overlap& o : overlaps) {
        const uint64_t key = Key(o.idA, o.idB);
        auto [it, inserted] = m_pairs.try_emplace(key);
        if (inserted) {
            it->second = Pair{o, ++m_serial, 0, true, false, false};
            m_keysOf[o.idA].push_back(key);
            m_keysOf[o.idB].push_back(key);
        }
        it->second.sides = o; // the carrying bodies may have changed
        it->second.seenStep = m_step;
    }
    m_exits.clear();
    m_enters.clear();
    m_stays.clear();
    for (auto& [key, p] : m_pairs) {
        if (p.seenStep != m_step) {
            m_exits.push_back(MakeEvent(Kind::Exit, key, p));
            continue;
        }
        if (p.isNew) {
            p.isNew = false;
            m_enters.push_back(MakeEvent(Kind::Enter, key, p));
        }
        m_stays.push_back(MakeEvent(Kind::Stay, key, p));
    }
    for (const Event& e : m_exits)
        Erase(e.key, e.sides);
    if (!sendEvents) return;
    // Callbacks may end pairs and so start another step's bookkeeping; each list is our own copy.
    std::vector<Event> exits, enters, stays;
    exits.swap(m_exits);
    enters.swap(m_enters);
    stays.swap(m_stays);
    Deliver(exits);
    Deliver(enters);
    Deliver(stays);
    // Hand the storage back for the next step.
    m_exits.swap(exits);
    m_enters.swap(enters);
    m_stays.swap(stays);
}

void TriggerPairs::Remove(const Collider* collider, uint32_t id, bool sendEvents) {
    auto it = m_keysOf.find(id);
    if (it == m_keysOf.end()) return;
    std::vector<Event> exits;
    const std::vector<uint64_t> keys = it->second;
    for (uint64_t key : keys) {
        auto p = m_pairs.find(key);
        if (p == m_pairs.end() || (p->second.sides.a != collider && p->second.sides.b != collider)) continue;
        exits.push_back(MakeEvent(Kind::Exit, key, p->second));
        Erase(key, p->second.sides);
    }
    if (sendEvents) Deliver(exits);
}

TriggerPairs::Pair* TriggerPairs::Live(uint64_t key, uint64_t serial) {
    auto it = m_pairs.find(key);
    return it != m_pairs.end() && it->second.serial == serial ? &it->second : nullptr;
}

void TriggerPairs::Deliver(std::vector<Event>& events) {
    std::sort(events.begin(), events.end(), [](const Event& x, const Event& y) { return x.key < y.key; });
    for (const Event& e : events) {
        Collider* a = e.sides.a;
        Collider* b = e.sides.b;
        if (!Alive(a) || !Alive(b)) continue;
        GameObject* bodyA = Alive(e.sides.bodyA) ? e.sides.bodyA : nullptr;
        GameObject* bodyB = Alive(e.sides.bodyB) ? e.sides.bodyB : nullptr;
        if (e.kind == Kind::Exit) {
            // The pair is gone already, so callbacks here cannot disturb it.
            if (e.enteredA) SendToSide(a->gameObject(), bodyA, Kind::Exit, b);
            if (e.enteredB && Alive(a) && Alive(b)) SendToSide(b->gameObject(), bodyB, Kind::Exit, a);
            continue;
        }
        // A callback on one side may end the pair before the other side hears of it.
        Pair* p = Live(e.key, e.serial);
        if (!p) continue;
        if (e.kind == Kind::Enter) p->enteredA = true;
        SendToSide(a->gameObject(), bodyA, e.kind, b);
        p = Live(e.key, e.serial);
        if (!p || !Alive(a) || !Alive(b)) continue;
        if (e.kind == Kind::Enter) p->enteredB = true;
        SendToSide(b->gameObject(), Alive(bodyB) ? bodyB : nullptr, e.kind, a);
    }
}

void TriggerPairs::SendToSide(GameObject* own, GameObject* body, Kind kind, Collider* other) {
    Send(own, kind, other);
    if (body && body != own && Alive(other) && Alive(body)) Send(body, kind, other);
}

void TriggerPairs::Send(GameObject* target, Kind kind, Collider* other) {
    if (!target || !target->activeInHierarchy() || target->IsDestroyPending()) return;
    // Components are only ever freed at the end of the frame, never inside a callback, so a
    // snapshot of plain pointers stays valid; it guards against components added meanwhile.
    constexpr size_t kInline = 16;
    Component* inlineList[kInline];
    std::vector<Component*> spill;
    const auto& owned = target->components();
    Component** list = inlineList;
    if (owned.size() > kInline) {
        spill.resize(owned.size());
        list = spill.data();
    }
    const size_t count = owned.size();
    for (size_t i = 0; i < count; ++i)
        list[i] = owned[i].get();
    for (size_t i = 0; i < count; ++i) {
        if (!Alive(other) || !target->activeInHierarchy()) return;
        Component* c = list[i];
        switch (kind) {
        case Kind::Enter:
            c->OnTriggerEnter(other);
            break;
        case Kind::Stay:
            c->OnTriggerStay(other);
            break;
        case Kind::Exit:
            c->OnTriggerExit(other);
            break;
        }
    }
}

} // namespace engine::detail
