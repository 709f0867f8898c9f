#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {
class Collider;
class GameObject;
} // namespace engine

namespace engine::detail {

// Overlapping trigger pairs and their enter / stay / exit events. Pairs persist from step to step:
// a step is told which colliders changed and the overlaps found for them, and every other pair
// carries on untouched, since neither side moved. Events are snapshotted before any callback
// runs, and each is checked against the live pair before it is sent, so callbacks may destroy or
// deactivate objects and switch colliders on or off.
//
// A side's callbacks go to every component of the collider's object and, when the collider is
// carried by a rigid body on another object (a parent), to that object's components too.
class TriggerPairs {
public:
    struct Overlap {
        uint32_t idA, idB; // idA < idB
        Collider* a;
        Collider* b;
        GameObject* bodyA; // object of the body carrying a, when that is not a's own object
        GameObject* bodyB;
    };

    // `overlaps` are this step's overlaps of the colliders in `changed`: pairs of a changed
    // collider that are not among them end. Exit for pairs that ended, then Enter for new pairs,
    // then Stay for every current pair (new ones included). Each kind goes out in the order of the
    // pairs' ids. `overlaps` is sorted in place.
    void Update(const std::vector<uint32_t>& changed, std::vector<Overlap>& overlaps, bool sendEvents);
    // The collider (with its world id) left the world: its pairs end now, with Exit for each side
    // that had an Enter.
    void Remove(const Collider* collider, uint32_t id, bool sendEvents);
    size_t size() const { return m_live; }

private:
    enum class Kind { Enter, Stay, Exit };
    struct Pair {
        uint64_t key;
        Overlap sides;
        uint64_t serial;
        bool enteredA;
        bool enteredB;
        bool ended; // swept out at the next update, so removals never shift the list
    };
    // Plain pointers: components are freed only at the end of a frame or when their scene goes,
    // never while a step's events are sent, and a collider that leaves the world ends its pairs
    // first; liveness is checked through the objects' own flags.
    struct Event {
        Kind kind;
        uint64_t key;
        uint64_t serial;
        size_t slot; // where the pair sat when the event was made; a hint for finding it again
        Overlap sides;
        bool enteredA; // exits only: which sides had their Enter
        bool enteredB;
    };

    static uint64_t Key(uint32_t a, uint32_t b) { return (uint64_t(a) << 32) | b; }
    static uint64_t Key(const Overlap& o) { return Key(o.idA, o.idB); }
    Event MakeEvent(Kind kind, const Pair& p) const;
    Pair* Find(uint64_t key);
    Pair* Live(const Event& e);
    void End(Pair& p, std::vector<Event>& exits);
    void Unindex(uint32_t id, uint64_t key);
    void Sweep();
    void Deliver(const std::vector<Event>& events);
    static void SendToSide(GameObject* own, GameObject* body, Kind kind, Collider* other);
    static void Send(GameObject* target, Kind kind, Collider* other);

    std::vector<Pair> m_pairs;                                    // sorted by key
    std::unordered_map<uint32_t, std::vector<uint64_t>> m_keysOf; // a collider id's pairs
    std::vector<Pair> m_added;                                    // reused between steps
    std::vector<Event> m_exits, m_enters, m_stays;                // reused between steps
    std::vector<uint64_t> m_changedBits;                          // by collider id, during an update
    size_t m_live = 0;
    size_t m_ended = 0;
    uint64_t m_serial = 0;
};

} // namespace engine::detail
