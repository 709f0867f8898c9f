#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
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
    // pairs, then Stay for every current pair (new ones included).
    void Update(const std::vector<Overlap>& overlaps, bool sendEvents);
    // The collider left the world: its pairs end now, with Exit for each side that had an Enter.
    void Remove(const Collider* collider, bool sendEvents);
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
    struct Event;

    static uint64_t Key(uint32_t a, uint32_t b) { return (uint64_t(a) << 32) | b; }
    Event MakeEvent(Kind kind, uint64_t key, const Pair& p) const;
    Pair* Live(uint64_t key, uint64_t serial);
    void Deliver(const std::vector<Event>& events);
    static void SendToSide(GameObject* own, GameObject* body, Kind kind, Collider* other);
    static void Send(GameObject* target, Kind kind, Collider* other);

    std::map<uint64_t, Pair> m_pairs;
    uint64_t m_serial = 0;
    uint64_t m_step = 0;
};

} // namespace engine::detail
