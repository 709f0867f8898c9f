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

// Overlapping trigger pairs and their enter / stay / exit events. Events are snapshotted before
// any callback runs, and each is checked against the live pair before it is sent, so callbacks
// may destroy or deactivate objects and switch colliders on or off.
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

    // This step's overlaps replace the last step's: Exit for pairs that ended, then Enter for new
    // pairs, then Stay for every current pair (new ones included). Each kind goes out in the order
    // of the pairs' ids.
    void Update(const std::vector<Overlap>& overlaps, bool sendEvents);
    // The collider (with its world id) left the world: its pairs end now, with Exit for each side
    // that had an Enter.
    void Remove(const Collider* collider, uint32_t id, bool sendEvents);
    size_t size() const { return m_pairs.size(); }

private:
    enum class Kind { Enter, Stay, Exit };
    struct Pair {
        Overlap sides;
        uint64_t serial;
        uint64_t seenStep;
        bool isNew;
        bool enteredA;
        bool enteredB;
    };
    // Plain pointers: components are freed only at the end of a frame or when their scene goes,
    // never while a step's events are sent, and a collider that leaves the world ends its pairs
    // first; liveness is checked through the objects' own flags.
    struct Event {
        Kind kind;
        uint64_t key;
        uint64_t serial;
        Overlap sides;
        bool enteredA; // exits only: which sides had their Enter
        bool enteredB;
    };

    static uint64_t Key(uint32_t a, uint32_t b) { return (uint64_t(a) << 32) | b; }
    static Event MakeEvent(Kind kind, uint64_t key, const Pair& p);
    Pair* Live(uint64_t key, uint64_t serial);
    void Erase(uint64_t key, const Overlap& sides);
    void Unindex(uint32_t id, uint64_t key);
    void Deliver(std::vector<Event>& events);
    static void SendToSide(GameObject* own, GameObject* body, Kind kind, Collider* other);
    static void Send(GameObject* target, Kind kind, Collider* other);

    std::unordered_map<uint64_t, Pair> m_pairs;
    std::unordered_map<uint32_t, std::vector<uint64_t>> m_keysOf; // a collider id's pairs
    std::vector<Event> m_exits, m_enters, m_stays;                // reused between steps
    uint64_t m_serial = 0;
    uint64_t m_step = 0;
};

} // namespace engine::detail
