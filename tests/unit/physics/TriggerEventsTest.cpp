/*
 * Runs a headless physics world one frame at a time and compares the ordered log of trigger
 * callbacks with the expected one. Box, Body and Listen build the scene, and each Frame() steps it
 * and gives back just what was logged during that frame. Events raised outside a step, such as the
 * exits from a disabled collider, are read from log directly, which is why it is cleared before
 * such a change. The expected lists fix the order as well: the Enter calls of a pair come before
 * its Stay calls, and the side that joined the world first is told first.
 */
#include "PhysicsFixture.h"

#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"

namespace physics_test {
namespace {

class TriggerEventsTest : public PhysicsFixture {};

// The player moves 10 * 0.1 = 1 unit a frame, so the six frames end at x = -2, -1, 0, 1, 2 and 3.
// The half widths add up to 1 + 0.5 = 1.5, which leaves three frames of contact, at -1, 0 and 1.
TEST_F(TriggerEventsTest, MovingBodyGetsEnterStayExitOnBothSidesInOrder) {
    GameObject* gate = Box("Gate", {0, 0, 0}, glm::vec3(2.0f), true);
    GameObject* player = Box("Player", {-3, 0, 0});
    Rigidbody* body = Body(player, false);
    body->SetVelocity({10, 0, 0}); // one unit per 0.1 s frame
    Listen(gate);
    Listen(player);

    EXPECT_EQ(Frame(), Log{}) << "at x = -2 the boxes are apart";
    // The first frame of contact carries both Enter and Stay, with both Enters sent before either
    // Stay.
    EXPECT_EQ(Frame(),
              (Log{"Gate.Enter(Player)", "Player.Enter(Gate)", "Gate.Stay(Player)", "Player.Stay(Gate)"}));
    EXPECT_EQ(Frame(), (Log{"Gate.Stay(Player)", "Player.Stay(Gate)"}));
    EXPECT_EQ(Frame(), (Log{"Gate.Stay(Player)", "Player.Stay(Gate)"}));
    // The frame of the Exit has no Stay: the boxes are 2 apart and only reach 1.5.
    EXPECT_EQ(Frame(), (Log{"Gate.Exit(Player)", "Player.Exit(Gate)"})) << "at x = 2 they are apart again";
    EXPECT_EQ(Frame(), Log{});
    // Six full steps from -3 end at 3, so passing through the trigger neither stopped nor slowed
    // the body.
    EXPECT_NEAR(player->transform()->position().x, 3.0f, 1e-4f);
}

// Two unit boxes reach 0.5 + 0.5 = 1.0, exactly the distance between the centres, so the
// comparison has to include equality. The move to 1.05 opens a gap of 0.05, which must already end
// the pair.
TEST_F(TriggerEventsTest, TouchingFacesCountAsOverlap) {
    GameObject* gate = Box("Gate", {0, 0, 0}, glm::vec3(1.0f), true);
    GameObject* player = Box("Player", {1.0f, 0, 0});
    Body(player, true);
    Listen(gate);
    EXPECT_EQ(Frame(), (Log{"Gate.Enter(Player)", "Gate.Stay(Player)"}));
    player->transform()->SetPosition({1.05f, 0, 0});
    EXPECT_EQ(Frame(), (Log{"Gate.Exit(Player)"}));
}

// Switching off one side while the boxes overlap must end the pair during the call itself, and
// switching it on again must start a new pair with a fresh Enter.
TEST_F(TriggerEventsTest, LeavingTheWorldInsideAnOverlapExitsAndComingBackEntersAgain) {
    struct Case {
        const char* name;
        bool deactivateObject; // else disable the collider only
        Log onLeave;
    };
    const Case cases[] = {
        {"collider disabled", false, {"Gate.Exit(Player)", "Player.Exit(Gate)"}},
        // An inactive object hears nothing; the other side still gets its Exit.
        {"object deactivated", true, {"Player.Exit(Gate)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.reset();
        host = std::make_unique<HeadlessHost>("PhysicsUnit", 0.1f);
        GameObject* gate = Box("Gate", {0, 0, 0}, glm::vec3(2.0f), true);
        GameObject* player = Box("Player", {0.5f, 0, 0});
        Body(player, true);
        Listen(gate);
        Listen(player);
        // Two frames take the pair past its Enter into plain Stay, so what follows is tested on a
        // settled pair.
        Frame();
        Frame();

        log.clear();
        if (c.deactivateObject)
            gate->SetActive(false);
        else
            gate->GetComponent<BoxCollider>()->SetEnabled(false);
        EXPECT_EQ(log, c.onLeave) << "the exit comes at once, not at the next step";
        // The pair was already dropped by the call above, so the next step must not send the Exit
        // a second time.
        EXPECT_EQ(Frame(), Log{});

        if (c.deactivateObject)
            gate->SetActive(true);
        else
            gate->GetComponent<BoxCollider>()->SetEnabled(true);
        // The gate joined the world again after the player, so the player's side comes first now.
        EXPECT_EQ(Frame(), (Log{"Player.Enter(Gate)", "Gate.Enter(Player)", "Player.Stay(Gate)",
                                "Gate.Stay(Player)"}));
    }
}

// The boxes are 0.5 apart and reach 1.0, so they overlap in each case and only the named rule
// keeps them silent. A pair needs a trigger on at least one side, a rigid body on at least one
// side, and layers that do not ignore each other.
TEST_F(TriggerEventsTest, PairsThatDoNotQualifySendNothing) {
    struct Case {
        const char* name;
        bool triggerA, triggerB;
        bool bodyOnA, bodyOnB;
        bool ignoreLayers;
    };
    const Case cases[] = {
        {"no rigid body on either side", true, true, false, false, false},
        {"neither side is a trigger", false, false, true, true, false},
        {"layers ignore each other", true, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.reset();
        host = std::make_unique<HeadlessHost>("PhysicsUnit", 0.1f);
        // The settings are static and not held by the host object, so they are reset before the
        // case sets its own rule for layers 0 and 8.
        Physics::ResetSettings();
        Layers::Set(8, "TREE");
        Physics::IgnoreLayerCollision(0, 8, c.ignoreLayers);
        GameObject* a = Box("A", {0, 0, 0}, glm::vec3(1.0f), c.triggerA);
        GameObject* b = Box("B", {0.5f, 0, 0}, glm::vec3(1.0f), c.triggerB);
        b->layer = 8;
        if (c.bodyOnA) Body(a, true);
        if (c.bodyOnB) Body(b, true);
        Listen(a);
        Listen(b);
        EXPECT_EQ(Frame(), Log{});
        EXPECT_EQ(Frame(), Log{});
        // No events could also mean a pair that is tracked but silent; the count rules that out.
        EXPECT_EQ(world().triggerPairCount(), 0u);
    }
}

// A body added to or taken from a collider that stays where it is must change which pairs qualify,
// without any movement.
TEST_F(TriggerEventsTest, ColliderGainingABodyStartsItsPairsAndLosingItEndsThem) {
    GameObject* a = Box("A", {0, 0, 0}, glm::vec3(1.0f), true);
    Box("B", {0.5f, 0, 0});
    Listen(a);
    // A is a trigger and overlaps B, but neither has a body yet.
    EXPECT_EQ(Frame(), Log{});
    Rigidbody* body = Body(a, true);
    EXPECT_EQ(Frame(), (Log{"A.Enter(B)", "A.Stay(B)"}));
    Destroy(body);
    Frame(); // removed at the end of this frame
    // Destroy takes effect after the step of the frame before, so this is the first step that sees
    // A without a body. The Exit comes from that step, unlike the immediate one when a collider is
    // disabled.
    EXPECT_EQ(Frame(), (Log{"A.Exit(B)"}));
}

// The weapon has no body of its own and belongs to the player's through the parent. The player's
// box overlaps the enemy too, but neither of those is a trigger, so every event here comes from
// the weapon's sphere.
TEST_F(TriggerEventsTest, CollidersCarriedByOneBodyDoNotMeetEachOther) {
    GameObject* player = Box("Player", {0, 0, 0});
    Body(player, true);
    GameObject* weapon = scene().CreateGameObject("Weapon", player->transform());
    weapon->AddComponent<SphereCollider>(0.5f)->SetIsTrigger(true);
    Listen(player);
    Listen(weapon);
    Box("Enemy", {0.5f, 0, 0});
    // The weapon trigger touches its own player and the enemy; only the enemy counts. The player
    // carries the weapon's collider, so it hears of the weapon's contacts too.
    EXPECT_EQ(Frame(), (Log{"Weapon.Enter(Enemy)", "Player.Enter(Enemy)", "Weapon.Stay(Enemy)",
                            "Player.Stay(Enemy)"}));
    log.clear();
    weapon->GetComponent<SphereCollider>()->SetEnabled(false); // the attack ends
    EXPECT_EQ(log, (Log{"Weapon.Exit(Enemy)", "Player.Exit(Enemy)"}));
}

// The sword lies 0.5 from the player and overlaps it before and after the change of parent. Only
// the attached body differs: first the player's body makes the pair qualify, then both colliders
// share that body and the pair must end.
TEST_F(TriggerEventsTest, ParentingATriggerUnderABodyMakesItPartOfThatBody) {
    GameObject* player = Box("Player", {0, 0, 0});
    Body(player, true);
    GameObject* sword = scene().CreateGameObject("Sword");
    sword->transform()->SetPosition({0.5f, 0, 0});
    sword->AddComponent<SphereCollider>(0.5f)->SetIsTrigger(true);
    Listen(sword);
    EXPECT_EQ(Frame(), (Log{"Sword.Enter(Player)", "Sword.Stay(Player)"})) << "a sword lying on the ground";
    sword->transform()->SetParent(player->transform());
    EXPECT_EQ(Frame(), (Log{"Sword.Exit(Player)"})) << "now held: carried by the player's own body";
    EXPECT_EQ(sword->GetComponent<SphereCollider>()->attachedRigidbody(), player->GetComponent<Rigidbody>());
}

// The two still overlap when the host is destroyed. The log belongs to the fixture, so it can be
// read afterwards to show that teardown called no listener.
TEST_F(TriggerEventsTest, SceneTeardownSendsNoExits) {
    GameObject* gate = Box("Gate", {0, 0, 0}, glm::vec3(2.0f), true);
    GameObject* item = Box("Item", {0.5f, 0, 0});
    Body(item, true);
    Listen(gate);
    Listen(item);
    Frame();
    log.clear();
    host.reset();
    EXPECT_EQ(log, Log{});
}

// Destroys its own object, or switches the other collider off, from inside a callback.
struct Saboteur : Component {
    enum class Act { DestroySelfOnStay, DisableOtherOnEnter } act;
    explicit Saboteur(Act a) : act(a) {}
    // Acts while the step is still handing out Stay calls, so the step must cope with an object
    // being destroyed under it.
    void OnTriggerStay(Collider*) override {
        if (act == Act::DestroySelfOnStay) Destroy(gameObject());
    }
    void OnTriggerEnter(Collider* other) override {
        // SetEnabled works at once, so the pair is ended between the Enter of one side and the
        // Enter of the other.
        if (act == Act::DisableOtherOnEnter) other->SetEnabled(false);
    }
};

TEST_F(TriggerEventsTest, DestroyInsideStayEndsThePairWithAnExitForTheOtherSide) {
    GameObject* gate = Box("Gate", {0, 0, 0}, glm::vec3(2.0f), true);
    GameObject* item = Box("Item", {0.5f, 0, 0});
    Body(item, true);
    Listen(gate);
    Listen(item);
    item->AddComponent<Saboteur>(Saboteur::Act::DestroySelfOnStay);
    // The raw item pointer must not be used once the frame has ended; the Ref turns false when the
    // object is gone and can still be asked.
    Ref<GameObject> itemRef(item);

    EXPECT_EQ(Frame(), (Log{"Gate.Enter(Item)", "Item.Enter(Gate)", "Gate.Stay(Item)", "Item.Stay(Gate)",
                            "Gate.Exit(Item)"}))
        << "the item is gone at the end of the frame; only the gate hears of it";
    EXPECT_FALSE(itemRef);
    EXPECT_EQ(world().triggerPairCount(), 0u);
    EXPECT_EQ(Frame(), Log{});
}

// The gate was created first and hears first, so its Enter runs before the item's and can cancel
// it.
TEST_F(TriggerEventsTest, SwitchingTheOtherColliderOffInsideEnterLeavesNoHalfPair) {
    GameObject* gate = Box("Gate", {0, 0, 0}, glm::vec3(2.0f), true);
    GameObject* item = Box("Item", {0.5f, 0, 0});
    Body(item, true);
    Listen(gate);
    Listen(item);
    gate->AddComponent<Saboteur>(Saboteur::Act::DisableOtherOnEnter);

    // The gate's Enter switches the item's collider off: the gate gets its Exit at once, the
    // item never had an Enter and so gets no Exit, and no Stay follows.
    EXPECT_EQ(Frame(), (Log{"Gate.Enter(Item)", "Gate.Exit(Item)"}));
    EXPECT_EQ(Frame(), Log{});
    EXPECT_EQ(world().triggerPairCount(), 0u);
}

// With a time scale of 0 the frame still runs, but the overlap is not reported. It is only
// postponed: once time moves again the same pair starts with a normal Enter.
TEST_F(TriggerEventsTest, NoGameTimeMeansNoEvents) {
    GameObject* gate = Box("Gate", {0, 0, 0}, glm::vec3(2.0f), true);
    GameObject* item = Box("Item", {0.5f, 0, 0});
    Body(item, true);
    Listen(gate);
    Time::timeScale = 0.0f;
    EXPECT_EQ(Frame(), Log{});
    Time::timeScale = 1.0f;
    EXPECT_EQ(Frame(), (Log{"Gate.Enter(Item)", "Gate.Stay(Item)"}));
}

} // namespace
} // namespace physics_test
