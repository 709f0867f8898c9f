// Pairs whose colliders did not change carry on from step to step without a new overlap test;
// these cases check that everything that can start or end a pair still does, on either side.
#include "PhysicsFixture.h"

#include "engine/physics/SphereCollider.h"

namespace physics_test {
namespace {

// Holds the standing pair most cases start from, and a restart that lets one test run many cases
// from a clean state.
class StandingPairsTest : public PhysicsFixture {
protected:
    // A static trigger gate with a kinematic walker standing in it, both listening.
    void Stand() {
        // The gate spans -1 to 1 and the walker 0.4 to 1.4, so they overlap well clear of the
        // edge. Creating the gate first puts its callbacks before the walker's.
        gate = Box("Gate", {0, 0, 0}, glm::vec3(2.0f), true);
        walker = Box("Walker", {0.9f, 0, 0});
        Body(walker, true);
        Listen(gate);
        Listen(walker);
        // The first frame brings both Enter and Stay, with all the Enters first. A failed ASSERT
        // only leaves this helper, not the test that called it.
        ASSERT_EQ(Frame(), (Log{"Gate.Enter(Walker)", "Walker.Enter(Gate)", "Gate.Stay(Walker)",
                                "Walker.Stay(Gate)"}));
    }
    // Does what the fixture's destructor and constructor do between tests. The gate and walker
    // pointers are stale afterwards until Stand sets them again.
    void Restart() {
        host.reset();
        Layers::ResetToDefaults();
        Physics::ResetSettings();
        host = std::make_unique<HeadlessHost>("PhysicsUnit", 0.1f);
    }

    // Owned by the scene; good from Stand until the host is reset.
    GameObject* gate = nullptr;
    GameObject* walker = nullptr;
};

const Log kStay{"Gate.Stay(Walker)", "Walker.Stay(Gate)"};
// The frame that ends a pair reports Exit alone, with no Stay before it.
const Log kExit{"Gate.Exit(Walker)", "Walker.Exit(Gate)"};
const Log kEnter{"Gate.Enter(Walker)", "Walker.Enter(Gate)", "Gate.Stay(Walker)", "Walker.Stay(Gate)"};

TEST_F(StandingPairsTest, StandingStillKeepsStayingWhileOthersComeAndGo) {
    Stand();
    // Neither this box nor the runner has a listener, so their pair shows up in the count but not
    // in the log.
    GameObject* other = Box("Other", {10, 0, 0}, glm::vec3(1.0f), true);
    GameObject* runner = Box("Runner", {13, 0, 0});
    Body(runner, true);
    for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE(frame);
        // Another pair starts and ends next to this one; the standing pair never changes.
        runner->transform()->SetPosition({frame % 2 == 0 ? 10.5f : 13.0f, 0, 0});
        EXPECT_EQ(Frame(), kStay);
    }
    // At 10.5 the runner overlaps the other box, and at 13 it does not. The last frame is number
    // 5, which is odd, so only the standing pair is left.
    EXPECT_EQ(world().triggerPairCount(), 1u) << "the runner ends outside";
    (void)other;
}

// Each way a standing pair can end without its walker moving, and the way back into it.
TEST_F(StandingPairsTest, ChangingEitherSideEndsThePairAndUndoingItEntersAgain) {
    // The two functions change the scene and put it back. They are plain function pointers, so the
    // lambdas cannot capture and get both objects as arguments.
    struct Case {
        const char* name;
        void (*apart)(GameObject* gate, GameObject* walker);
        void (*back)(GameObject* gate, GameObject* walker);
    };
    // The rows touch either side's transform, shape, trigger flag, layer or body, and the global
    // layer table. Shrunk to 0.2 the gate ends at 0.1, short of the walker's edge at 0.4.
    // Disabling the body ends the pair although both colliders still overlap.
    const Case cases[] = {
        {"walker teleported away", [](GameObject*, GameObject* w) { w->transform()->SetPosition({9, 0, 0}); },
         [](GameObject*, GameObject* w) { w->transform()->SetPosition({0.9f, 0, 0}); }},
        {"static gate moved away", [](GameObject* g, GameObject*) { g->transform()->SetPosition({0, 9, 0}); },
         [](GameObject* g, GameObject*) { g->transform()->SetPosition({0, 0, 0}); }},
        {"gate shrunk in place",
         [](GameObject* g, GameObject*) { g->GetComponent<BoxCollider>()->SetSize(glm::vec3(0.2f)); },
         [](GameObject* g, GameObject*) { g->GetComponent<BoxCollider>()->SetSize(glm::vec3(2.0f)); }},
        {"gate no longer a trigger",
         [](GameObject* g, GameObject*) { g->GetComponent<BoxCollider>()->SetIsTrigger(false); },
         [](GameObject* g, GameObject*) { g->GetComponent<BoxCollider>()->SetIsTrigger(true); }},
        {"walker moved to an ignored layer", [](GameObject*, GameObject* w) { w->layer = 8; },
         [](GameObject*, GameObject* w) { w->layer = Layers::kDefault; }},
        {"layers made to ignore each other", [](GameObject*, GameObject*) { Physics::IgnoreLayerCollision(0, 0); },
         [](GameObject*, GameObject*) { Physics::IgnoreLayerCollision(0, 0, false); }},
        {"walker's body disabled",
         [](GameObject*, GameObject* w) { w->GetComponent<Rigidbody>()->SetEnabled(false); },
         [](GameObject*, GameObject* w) { w->GetComponent<Rigidbody>()->SetEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Has to follow Restart, which resets the layers. Ignoring 0 with 8 does nothing until the
        // walker is put on layer 8.
        Layers::Set(8, "TREE");
        Physics::IgnoreLayerCollision(0, 8);
        Stand();
        EXPECT_EQ(Frame(), kStay);
        c.apart(gate, walker);
        EXPECT_EQ(Frame(), kExit);
        // The Exit comes once; a second frame apart is silent.
        EXPECT_EQ(Frame(), Log{});
        EXPECT_EQ(world().triggerPairCount(), 0u);
        c.back(gate, walker);
        // Coming back counts as a new pair, so Enter is sent again and not just Stay.
        EXPECT_EQ(Frame(), kEnter);
        EXPECT_EQ(Frame(), kStay);
    }
}

TEST_F(StandingPairsTest, TheGateParentMovingCarriesItAway) {
    GameObject* island = scene().CreateGameObject("Island");
    Stand();
    gate->transform()->SetParent(island->transform());
    EXPECT_EQ(Frame(), kStay) << "re-parented in place";
    // Only the parent is moved, so the gate's change of place has to be found through the
    // hierarchy.
    island->transform()->SetPosition({0, 0, 20});
    EXPECT_EQ(Frame(), kExit);
}

TEST_F(StandingPairsTest, TwoBodiesMovingIntoEachOtherMeetOnce) {
    GameObject* a = Box("A", {-3, 0, 0}, glm::vec3(1.0f), true);
    GameObject* b = Box("B", {3, 0, 0}, glm::vec3(1.0f), true);
    Body(a, true);
    Body(b, true);
    Listen(a);
    Listen(b);
    // Sides three units either way of the origin are far apart, so the frame that creates the
    // colliders reports nothing.
    EXPECT_EQ(Frame(), Log{});
    a->transform()->SetPosition({-0.2f, 0, 0});
    b->transform()->SetPosition({0.2f, 0, 0});
    // Both sides changed in the same frame, and both are triggers with bodies, yet there is one
    // pair with one Enter for each side.
    EXPECT_EQ(Frame(), (Log{"A.Enter(B)", "B.Enter(A)", "A.Stay(B)", "B.Stay(A)"}));
    EXPECT_EQ(world().triggerPairCount(), 1u);
    b->transform()->SetPosition({0.3f, 0, 0}); // only one side moves, still inside
    EXPECT_EQ(Frame(), (Log{"A.Stay(B)", "B.Stay(A)"}));
    a->transform()->SetPosition({-5, 0, 0});
    b->transform()->SetPosition({5, 0, 0});
    EXPECT_EQ(Frame(), (Log{"A.Exit(B)", "B.Exit(A)"}));
}

// Pairs that began in another order still report in the order of their colliders.
TEST_F(StandingPairsTest, PairsReportInColliderOrderWhateverOrderTheyBegan) {
    GameObject* g1 = Box("G1", {0, 0, 0}, glm::vec3(2.0f), true);
    GameObject* w1 = Box("W1", {0, 0, 20});
    GameObject* g2 = Box("G2", {10, 0, 0}, glm::vec3(2.0f), true);
    GameObject* w2 = Box("W2", {10, 0, 20});
    GameObject* g3 = Box("G3", {20, 0, 0}, glm::vec3(2.0f), true);
    GameObject* w3 = Box("W3", {20.5f, 0, 0});
    for (GameObject* w : {w1, w2, w3})
        Body(w, true);
    for (GameObject* g : {g1, g2, g3})
        Listen(g);
    // Colliders are created as G1, W1, G2, W2, G3, W3, but the third pair is the first to begin.
    EXPECT_EQ(Frame(), (Log{"G3.Enter(W3)", "G3.Stay(W3)"}));
    w1->transform()->SetPosition({0.5f, 0, 0});
    EXPECT_EQ(Frame(), (Log{"G1.Enter(W1)", "G1.Stay(W1)", "G3.Stay(W3)"}));
    w2->transform()->SetPosition({10.5f, 0, 0});
    // Enters go out before any Stay, so the newest pair leads this frame; the Stays then follow
    // collider order, not the order in which the pairs began.
    EXPECT_EQ(Frame(), (Log{"G2.Enter(W2)", "G1.Stay(W1)", "G2.Stay(W2)", "G3.Stay(W3)"}));
    w1->transform()->SetPosition({0, 0, 20});
    w3->transform()->SetPosition({20, 0, 20});
    // Exits likewise come before the remaining Stay.
    EXPECT_EQ(Frame(), (Log{"G1.Exit(W1)", "G3.Exit(W3)", "G2.Stay(W2)"}));
}

// Switches off another pair's gate from a Stay callback.
struct GateBreaker : Component {
    explicit GateBreaker(GameObject* g) : target(g) {}
    void OnTriggerStay(Collider*) override {
        // Clearing the target afterwards makes this act once, so later Stay callbacks do nothing.
        if (target) target->GetComponent<BoxCollider>()->SetEnabled(false);
        target = nullptr;
    }
    GameObject* target;
};

TEST_F(StandingPairsTest, APairEndedByAnEarlierStayGetsItsExitAndNoStay) {
    GameObject* g1 = Box("G1", {0, 0, 0}, glm::vec3(2.0f), true);
    GameObject* w1 = Box("W1", {0.5f, 0, 0});
    GameObject* g2 = Box("G2", {10, 0, 0}, glm::vec3(2.0f), true);
    GameObject* w2 = Box("W2", {10.5f, 0, 0});
    Body(w1, true);
    Body(w2, true);
    Listen(g1);
    Listen(g2);
    Listen(w2);
    // Uses up the Enter callbacks, so the next frame shows the plain Stays.
    Frame();
    EXPECT_EQ(Frame(), (Log{"G1.Stay(W1)", "G2.Stay(W2)", "W2.Stay(G2)"}));
    g1->AddComponent<GateBreaker>(g2);
    // G1's pair comes first in collider order, so its Stay switches off G2 before the second
    // pair's turn. That pair gets its Exit in the same frame, in place of the Stay.
    EXPECT_EQ(Frame(), (Log{"G1.Stay(W1)", "G2.Exit(W2)", "W2.Exit(G2)"}));
    // The Exit already sent is not repeated a frame later.
    EXPECT_EQ(Frame(), (Log{"G1.Stay(W1)"}));
    EXPECT_EQ(world().triggerPairCount(), 1u);
}

} // namespace
} // namespace physics_test
