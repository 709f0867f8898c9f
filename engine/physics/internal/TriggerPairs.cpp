/*
 * Keeps the overlapping collider pairs from step to step and turns changes into enter, stay and
 * exit callbacks. Update merges the step's overlaps into m_pairs, which stays sorted by key, and
 * delivers events only once that bookkeeping is done. Remove ends the pairs of a single collider,
 * found through m_keysOf. Ended pairs are only flagged until Sweep erases them, so the others keep
 * their positions meanwhile. Callbacks can change the pairs, so delivery works on event copies and
 * looks the pair up again before Enter and Stay.
 */
#include "engine/physics/internal/TriggerPairs.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace engine::detail {

namespace {

bool Alive(const Object* o) {
    return o && o->IsAlive();
}

template <class T> bool ByKey(const T& x, const T& y) {
    return x.key < y.key;
}

} // namespace

// p must be an element of m_pairs itself, not a copy, since the slot is worked out from its
// address.
TriggerPairs::Event TriggerPairs::MakeEvent(Kind kind, const Pair& p) const {
    return {kind, p.key, p.serial, static_cast<size_t>(&p - m_pairs.data()), p.sides, p.enteredA, p.enteredB};
}

// The binary search needs m_pairs sorted by key. Flagged pairs still take part in that order but
// are reported as not found.
TriggerPairs::Pair* TriggerPairs::Find(uint64_t key) {
    auto it = std::lower_bound(m_pairs.begin(), m_pairs.end(), key,
                               [](const Pair& p, uint64_t k) { return p.key < k; });
    return it != m_pairs.end() && it->key == key && !it->ended ? &*it : nullptr;
}

// The slot is only a first guess, as pairs may have shifted since the event was made; the key
// search is the fallback. The serial tells apart two lives of one key: an event with serial 7 does
// not match the same pair back again as serial 9.
TriggerPairs::Pair* TriggerPairs::Live(const Event& e) {
    if (e.slot < m_pairs.size() && m_pairs[e.slot].key == e.key) {
        Pair& p = m_pairs[e.slot];
        return !p.ended && p.serial == e.serial ? &p : nullptr;
    }
    Pair* p = Find(e.key);
    return p && p->serial == e.serial ? p : nullptr;
}

// Leaves the pair in place, so callers can go on walking m_pairs. They must also call Unindex for
// both ids afterwards.
void TriggerPairs::End(Pair& p, std::vector<Event>& exits) {
    exits.push_back(MakeEvent(Kind::Exit, p));
    p.ended = true;
    ++m_ended;
    --m_live;
}

void TriggerPairs::Unindex(uint32_t id, uint64_t key) {
    auto it = m_keysOf.find(id);
    if (it == m_keysOf.end()) return;
    std::erase(it->second, key);
    if (it->second.empty()) m_keysOf.erase(it);
}

void TriggerPairs::Sweep() {
    if (m_ended == 0) return;
    std::erase_if(m_pairs, [](const Pair& p) { return p.ended; });
    m_ended = 0;
}

void TriggerPairs::Update(const std::vector<uint32_t>& changed, std::vector<Overlap>& overlaps, bool sendEvents) {
    Sweep();
    m_exits.clear();
    m_enters.clear();
    m_stays.clear();
    m_added.clear();
    const auto byKey = [](const Overlap& x, const Overlap& y) { return Key(x) < Key(y); };
    if (!std::is_sorted(overlaps.begin(), overlaps.end(), byKey)) std::sort(overlaps.begin(), overlaps.end(), byKey);
    // A pair reported more than once counts as one, which the walk below relies on.
    overlaps.erase(std::unique(overlaps.begin(), overlaps.end(),
                               [](const Overlap& x, const Overlap& y) { return Key(x) == Key(y); }),
                   overlaps.end());
    // A bit per collider id: every standing pair asks about both its sides.
    for (uint32_t id : changed) {
        // Id 70 is bit 6 of word 1.
        if (id / 64 >= m_changedBits.size()) m_changedBits.resize(id / 64 + 1, 0);
        m_changedBits[id / 64] |= uint64_t(1) << (id % 64);
    }
    const auto isChanged = [this](uint32_t id) {
        return id / 64 < m_changedBits.size() && (m_changedBits[id / 64] >> (id % 64) & 1) != 0;
    };

    // One walk over both sorted lists: a pair found again takes its new sides, a pair of a changed
    // collider that was not found ends, any other pair carries on, and the rest of the overlaps
    // are new pairs.
    const auto addNew = [this](const Overlap& o) { m_added.push_back(Pair{Key(o), o, 0, false, false, false}); };
    size_t next = 0;
    // With standing keys 3, 5, 8 and overlaps 5, 6: 3 ends if one of its sides changed, 5 is
    // renewed, 6 is added on reaching 8, and 8 is then treated like 3.
    for (Pair& p : m_pairs) {
        while (next < overlaps.size() && Key(overlaps[next]) < p.key)
            addNew(overlaps[next++]);
        if (next < overlaps.size() && Key(overlaps[next]) == p.key) {
            p.sides = overlaps[next++]; // the carrying bodies may have changed
            continue;
        }
        if (!changed.empty() && (isChanged(p.sides.idA) || isChanged(p.sides.idB))) End(p, m_exits);
    }
    while (next < overlaps.size())
        addNew(overlaps[next++]);
    // Clears just the words set above, so the cost follows the number of changed ids and not the
    // size of the table.
    for (uint32_t id : changed)
        m_changedBits[id / 64] = 0;
    for (const Event& e : m_exits) {
        Unindex(e.sides.idA, e.key);
        Unindex(e.sides.idB, e.key);
    }
    Sweep();
    // Serials only grow, so after the merge this still picks out the new pairs: from m_serial 40,
    // two additions get 41 and 42, and firstNew is 41.
    const uint64_t firstNew = m_serial + 1;
    if (!m_added.empty()) {
        for (Pair& p : m_added) {
            p.serial = ++m_serial;
            m_keysOf[p.sides.idA].push_back(p.key);
            m_keysOf[p.sides.idB].push_back(p.key);
        }
        const auto mid = static_cast<std::ptrdiff_t>(m_pairs.size());
        m_pairs.insert(m_pairs.end(), m_added.begin(), m_added.end());
        // Both halves are already in key order, as m_added was filled from sorted overlaps.
        std::inplace_merge(m_pairs.begin(), m_pairs.begin() + mid, m_pairs.end(), ByKey<Pair>);
        m_live += m_added.size();
    }
    m_stays.reserve(m_pairs.size());
    // Runs after the merge so that the slots are final. A new pair gets a Stay as well as an Enter
    // in the same update.
    for (const Pair& p : m_pairs) {
        if (p.serial >= firstNew) m_enters.push_back(MakeEvent(Kind::Enter, p));
        m_stays.push_back(MakeEvent(Kind::Stay, p));
    }
    // Pairs added without events keep their entered flags false, so they later end without an Exit
    // callback.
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
    for (uint64_t key : it->second) {
        Pair* p = Find(key);
        if (!p || (p->sides.a != collider && p->sides.b != collider)) continue;
        End(*p, exits);
    }
    // Has to wait until the loop above is done: Unindex erases from the very key list that loop
    // walks, and may drop the list itself.
    for (const Event& e : exits) {
        Unindex(e.sides.idA, e.key);
        Unindex(e.sides.idB, e.key);
    }
    // The key list is in the order the pairs were added; sorting gives the key order that Update's
    // exits have.
    std::sort(exits.begin(), exits.end(), ByKey<Event>);
    if (sendEvents) Deliver(exits);
}

void TriggerPairs::Deliver(const std::vector<Event>& events) {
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
        Pair* p = Live(e);
        if (!p) continue;
        // Set before the callback: if that callback ends the pair, side a gets its Exit, while
        // side b, which never heard the Enter, gets none.
        if (e.kind == Kind::Enter) p->enteredA = true;
        SendToSide(a->gameObject(), bodyA, e.kind, b);
        // The callback may have moved or erased elements of m_pairs, so the old pointer must not
        // be used again.
        p = Live(e);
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
    // Up to 16 components fit in the stack array; only larger objects cost an allocation.
    if (owned.size() > kInline) {
        spill.resize(owned.size());
        list = spill.data();
    }
    const size_t count = owned.size();
    for (size_t i = 0; i < count; ++i)
        list[i] = owned[i].get();
    for (size_t i = 0; i < count; ++i) {
        // Checked before each component, because the previous callback may have destroyed the
        // other collider or deactivated the target; the rest then hear nothing.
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
