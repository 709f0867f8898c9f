#include "engine/physics/internal/TriggerPairs.h"

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace engine::detail {

struct TriggerPairs::Event {
    Kind kind;
    uint64_t key;
    uint64_t serial;
    Ref<Collider> a;
    Ref<Collider> b;
    Ref<GameObject> bodyA;
    Ref<GameObject> bodyB;
    bool enteredA; // exits only: which sides had their Enter
    bool enteredB;
};

TriggerPairs::Event TriggerPairs::MakeEvent(Kind kind, uint64_t key, const Pair& p) const {
    return {kind, key, p.serial, p.sides.a, p.sides.b, p.sides.bodyA, p.sides.bodyB, p.enteredA, p.enteredB};
}

void TriggerPairs::Update(const std::vector<Overlap>& overlaps, bool sendEvents) {
    ++m_step;
    for (const Overlap& o : overlaps) {
        auto [it, inserted] = m_pairs.try_emplace(Key(o.idA, o.idB));
        if (inserted) it->second = Pair{o, ++m_serial, 0, true, false, false};
        it->second.sides = o; // the carrying bodies may have changed
        it->second.seenStep = m_step;
    }
    std::vector<Event> exits, enters, stays;
    for (auto it = m_pairs.begin(); it != m_pairs.end();) {
        Pair& p = it->second;
        if (p.seenStep != m_step) {
            exits.push_back(MakeEvent(Kind::Exit, it->first, p));
            it = m_pairs.erase(it);
            continue;
        }
        if (p.isNew) {
            p.isNew = false;
            enters.push_back(MakeEvent(Kind::Enter, it->first, p));
        }
        stays.push_back(MakeEvent(Kind::Stay, it->first, p));
        ++it;
    }
    if (!sendEvents) return;
    Deliver(exits);
    Deliver(enters);
    Deliver(stays);
}

void TriggerPairs::Remove(const Collider* collider, bool sendEvents) {
    std::vector<Event> exits;
    for (auto it = m_pairs.begin(); it != m_pairs.end();) {
        const Pair& p = it->second;
        if (p.sides.a != collider && p.sides.b != collider) {
            ++it;
            continue;
        }
        exits.push_back(MakeEvent(Kind::Exit, it->first, p));
        it = m_pairs.erase(it);
    }
    if (sendEvents) Deliver(exits);
}

TriggerPairs::Pair* TriggerPairs::Live(uint64_t key, uint64_t serial) {
    auto it = m_pairs.find(key);
    return it != m_pairs.end() && it->second.serial == serial ? &it->second : nullptr;
}

void TriggerPairs::Deliver(const std::vector<Event>& events) {
    for (const Event& e : events) {
        if (!e.a || !e.b) continue;
        if (e.kind == Kind::Exit) {
            // The pair is gone already, so callbacks here cannot disturb it.
            if (e.enteredA) SendToSide(e.a->gameObject(), e.bodyA.Get(), Kind::Exit, e.b.Get());
            if (e.enteredB && e.a && e.b) SendToSide(e.b->gameObject(), e.bodyB.Get(), Kind::Exit, e.a.Get());
            continue;
        }
        // A callback on one side may end the pair before the other side hears of it.
        Pair* p = Live(e.key, e.serial);
        if (!p) continue;
        if (e.kind == Kind::Enter) p->enteredA = true;
        SendToSide(e.a->gameObject(), e.bodyA.Get(), e.kind, e.b.Get());
        p = Live(e.key, e.serial);
        if (!p || !e.a || !e.b) continue;
        if (e.kind == Kind::Enter) p->enteredB = true;
        SendToSide(e.b->gameObject(), e.bodyB.Get(), e.kind, e.a.Get());
    }
}

void TriggerPairs::SendToSide(GameObject* own, GameObject* body, Kind kind, Collider* other) {
    const Ref<Collider> otherRef(other);
    Send(own, kind, other);
    if (body && body != own && otherRef) Send(body, kind, other);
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
    const Ref<Collider> otherRef(other);
    for (size_t i = 0; i < count; ++i) {
        if (!otherRef || !target->activeInHierarchy()) return;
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
