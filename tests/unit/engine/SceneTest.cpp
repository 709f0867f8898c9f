/*
 * Pins down the order in which a scene calls its components, and the frame in which a change to an
 * object or component takes effect. Most of the order tests attach a Probe, which writes its
 * callbacks to the shared g_log, then clear the log, make a change or step a HeadlessHost, and
 * compare the entries. A Switcher made before the probe carries out a change in the middle of a
 * frame's updates. The remaining tests cover templates, weak handles, the reset of statics, lookup
 * by path and the transform math.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/SceneManager.h"
#include "engine/core/Statics.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// Grows across hosts and frames until it is cleared; SetUp clears it for each test of the fixture,
// and the tests clear it again before the part they measure.
std::vector<std::string> g_log;

// Logs each callback as id and callback name, such as "a.Awake", so one list shows the order
// between components as well as within one.
struct Probe : Component {
    std::string id;
    explicit Probe(std::string i) : id(std::move(i)) {}
    void Awake() override { g_log.push_back(id + ".Awake"); }
    void OnEnable() override { g_log.push_back(id + ".OnEnable"); }
    void Start() override { g_log.push_back(id + ".Start"); }
    void Update() override { g_log.push_back(id + ".Update"); }
    void OnDisable() override { g_log.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(id + ".OnDestroy"); }
};

// Reads its sibling in Awake: only works if the whole template exists before anyone wakes.
struct NeedsSibling : Component {
    // Stays false both when Awake ran too early and when it never ran, so a true value proves both
    // points at once.
    bool foundSibling = false;
    void Awake() override { foundSibling = gameObject()->GetComponent<Probe>() != nullptr; }
};

int g_staticCounter = 0;
// The reset runs when a main scene is built, which BuildingAMainSceneResetsStatics checks with the
// counter above.
ENGINE_RESET_STATICS([] { g_staticCounter = 0; });

void BuildOrderScene(Scene& s) {
    // The hub is made first, so its Awake runs before every other component's.
    s.CreateGameObject("Hub")->AddComponent<Probe>("hub");
    auto* a = s.CreateGameObject("A");
    a->AddComponent<Probe>("a");
    auto* hidden = s.CreateGameObject("Hidden");
    // The object is hidden before its probe is added, so adding the probe does not wake it; in the
    // opposite order the log would already hold hidden.Awake.
    hidden->SetActive(false);
    hidden->AddComponent<Probe>("hidden");
}

struct SceneTest : ::testing::Test {
    void SetUp() override {
        g_log.clear();
        // The last argument marks a main scene, whose build resets the statics; "Empty" is
        // registered without it so that a test can compare the two.
        SceneManager::Register("OrderScene", BuildOrderScene, true);
        SceneManager::Register("Empty", [](Scene&) {}, false);
    }
};

TEST_F(SceneTest, CreationStepsRunBeforeStartStepsAndInactiveObjectsWakeWhenShown) {
    HeadlessHost host("OrderScene");
    // Constructing the host already builds the scene and wakes its components, but no Start runs
    // before the first step. Each component gets Awake and OnEnable together before the next one
    // has its turn.
    EXPECT_EQ(g_log, (std::vector<std::string>{"hub.Awake", "hub.OnEnable", "a.Awake", "a.OnEnable"}));
    g_log.clear();
    host.Step();
    // The two phases do not mix: both Starts come before the first Update.
    EXPECT_EQ(g_log, (std::vector<std::string>{"hub.Start", "a.Start", "hub.Update", "a.Update"}));
    g_log.clear();
    host.Find("Hidden")->SetActive(true);
    // Both calls happen inside SetActive itself, with no step needed.
    EXPECT_EQ(g_log, (std::vector<std::string>{"hidden.Awake", "hidden.OnEnable"}));
}

TEST_F(SceneTest, TemplateComponentsAllExistBeforeAnyWakes) {
    HeadlessHost host("Empty");
    Templates::Register("Prefab/Test/Pair", [](Scene& s, Transform* parent) {
        auto* o = s.CreateGameObject("Pair", parent);
        // NeedsSibling is added first on purpose: if it woke as soon as it was added, there would
        // be no Probe to find yet.
        o->AddComponent<NeedsSibling>();
        o->AddComponent<Probe>("p");
        return o;
    });
    auto tmpl = Templates::Find("Prefab/Test/Pair");
    ASSERT_TRUE(tmpl);
    GameObject* obj = Instantiate(*tmpl);
    ASSERT_NE(obj, nullptr);
    EXPECT_TRUE(obj->GetComponent<NeedsSibling>()->foundSibling);
    // A name that was not registered gives null instead of failing.
    EXPECT_EQ(Templates::Find("Prefab/Test/Missing"), nullptr);
}

TEST_F(SceneTest, WeakHandleReadsNoneOnlyAfterTheEndOfTheFrame) {
    HeadlessHost host("Empty");
    GameObject* obj = host.scene().CreateGameObject("Doomed");
    Probe* probe = obj->AddComponent<Probe>("d");
    Ref<GameObject> objRef(obj);
    Ref<Probe> probeRef(probe);
    // Destroying only schedules the removal, so the handles and the raw pointer stay usable until
    // the step below.
    Destroy(obj);
    Destroy(obj); // twice is harmless
    EXPECT_TRUE(objRef) << "still there until the end of the frame";
    EXPECT_EQ(probeRef.Get(), probe);
    host.Step();
    EXPECT_FALSE(objRef);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(host.Find("Doomed"), nullptr);
    // Two requests in one frame still lead to a single OnDestroy.
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "d.OnDestroy"), 1);
}

TEST_F(SceneTest, DestroyingAParentTakesItsChildrenAndDelayedDestroyWaitsGameTime) {
    // With frames of 0.1 s, two steps reach 0.2 s, short of the 0.25 s delay, and the third
    // reaches 0.3 s and passes it. Only the parent is destroyed, so the child's handle proves that
    // the subtree goes along.
    HeadlessHost host("Empty", 0.1f);
    auto* parent = host.scene().CreateGameObject("P");
    auto* child = host.scene().CreateGameObject("C", parent->transform());
    Ref<GameObject> childRef(child);
    Destroy(parent, 0.25f);
    host.Step(2);
    EXPECT_TRUE(childRef);
    host.Step(1);
    EXPECT_FALSE(childRef);
}

TEST_F(SceneTest, DeactivationDisablesTheSubtreeAndActivationEnablesIt) {
    HeadlessHost host("Empty");
    auto* parent = host.scene().CreateGameObject("P");
    auto* child = host.scene().CreateGameObject("C", parent->transform());
    child->AddComponent<Probe>("c");
    // Drops the Awake and OnEnable entries that adding the probe produced.
    g_log.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // OnDisable reaches the child at once although only the parent's flag changed.
    EXPECT_EQ(g_log, std::vector<std::string>{"c.OnDisable"});
    host.Step();
    EXPECT_EQ(g_log.size(), 1u) << "no Update while inactive";
    parent->SetActive(true);
    EXPECT_EQ(g_log.back(), "c.OnEnable");
}

// Calls one change from its Update; the probe made after it is updated later in the same frame.
struct Switcher : Component {
    std::function<void()> change;
    void Update() override {
        // The empty check lets the Switcher sit idle in the frames before a test gives it work.
        if (change) change();
        // Makes the change a one-shot; otherwise it would run again in the following frame, which
        // the tests measure separately.
        change = nullptr;
    }
};

TEST_F(SceneTest, ChangesMadeDuringTheUpdatesTakeEffectInTheSameFrame) {
    // The change gets the probe's object, the probe itself and a hidden object to move under; the
    // two flags say whether the probe updates in the frame of the change and in the one after.
    struct Case {
        const char* what;
        std::function<void(GameObject* probeObj, Probe* probe, GameObject* hidden)> change;
        bool updatedThisFrame;
        bool updatedNextFrame;
    };
    const Case cases[] = {
        {"disabled", [](GameObject*, Probe* p, GameObject*) { p->SetEnabled(false); }, false, false},
        {"disabled and enabled again",
         [](GameObject*, Probe* p, GameObject*) {
             // Both calls happen before the probe's turn, so it must neither lose its update in
             // this frame nor get a second one; the counts below are exact.
             p->SetEnabled(false);
             p->SetEnabled(true);
         },
         true, true},
        {"object hidden", [](GameObject* o, Probe*, GameObject*) { o->SetActive(false); }, false, false},
        {"moved under a hidden object",
         [](GameObject* o, Probe*, GameObject* h) { o->transform()->SetParent(h->transform()); }, false, false},
        {"destroyed: runs out the frame", [](GameObject* o, Probe*, GameObject*) { Destroy(o); }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessHost host("Empty");
        auto* hidden = host.scene().CreateGameObject("Hidden");
        hidden->SetActive(false);
        // Made before the probe's object because updates follow creation order: the change then
        // falls ahead of the probe's turn in the same frame.
        auto* switcher = host.scene().CreateGameObject("Switch")->AddComponent<Switcher>();
        auto* obj = host.scene().CreateGameObject("P");
        auto* probe = obj->AddComponent<Probe>("p");
        // Gets the Start calls out of the way, so the two measured frames contain ordinary
        // updates.
        host.Step();
        // Captures the locals of this loop pass by reference, which holds because the next step
        // uses up the change before they go out of scope.
        switcher->change = [&] { c.change(obj, probe, hidden); };
        g_log.clear();
        host.Step();
        EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "p.Update"), c.updatedThisFrame ? 1 : 0);
        g_log.clear();
        host.Step();
        EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "p.Update"), c.updatedNextFrame ? 1 : 0);
    }
}

TEST_F(SceneTest, AComponentThatDisablesItselfInStartNeverUpdatesAndOneAddedInUpdateWaitsAFrame) {
    struct SelfDisabling : Component {
        int updates = 0;
        // Start runs ahead of the updates of the same frame, so disabling here must already
        // prevent the first Update.
        void Start() override { SetEnabled(false); }
        void Update() override { ++updates; }
    };
    HeadlessHost host("Empty");
    auto* self = host.scene().CreateGameObject("S")->AddComponent<SelfDisabling>();
    auto* switcher = host.scene().CreateGameObject("Switch")->AddComponent<Switcher>();
    host.Step();
    switcher->change = [&] { switcher->gameObject()->AddComponent<Probe>("late"); };
    g_log.clear();
    host.Step();
    // AddComponent wakes and enables the new component at once, even in the middle of the updates,
    // but its Start and first Update wait for the next frame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    g_log.clear();
    host.Step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"late.Start", "late.Update"}));
    EXPECT_EQ(self->updates, 0);
    // Shows that the zero above came from being disabled: once enabled, the component updates
    // normally.
    self->SetEnabled(true);
    host.Step();
    EXPECT_EQ(self->updates, 1);
}

// Starts run in creation order in one pass: a component made or shown ahead of the pass's place
// starts in that pass, one shown behind it waits a frame, and one left disabled for many frames
// starts in the frame after it is enabled.
TEST_F(SceneTest, StartsRunInCreationOrderOnePassAFrame) {
    // A Probe that can run extra work from inside its Start, that is, while the pass over the
    // pending Starts is under way.
    struct Hook : Probe {
        using Probe::Probe;
        std::function<void()> onStart;
        void Start() override {
            // Logs its own Start before the hook runs, so first.Start precedes whatever the hook
            // sets off.
            Probe::Start();
            if (onStart) onStart();
        }
    };
    HeadlessHost host("Empty");
    Scene& s = host.scene();
    // Made before First, so the pass has already gone by its place when First's hook shows it.
    GameObject* older = s.CreateGameObject("Older");
    older->SetActive(false);
    older->AddComponent<Probe>("older");
    auto* first = s.CreateGameObject("First")->AddComponent<Hook>("first");
    GameObject* ahead = s.CreateGameObject("Ahead");
    ahead->SetActive(false);
    ahead->AddComponent<Probe>("ahead");
    auto* idle = s.CreateGameObject("Idle")->AddComponent<Probe>("idle");
    // Disabled only after it was added, so it has been awake already and just its Start is
    // outstanding.
    idle->SetEnabled(false);
    s.CreateGameObject("Last")->AddComponent<Probe>("last");
    // When this runs the pass stands at First: Older lies behind it, Ahead lies in front, and Made
    // is appended after Last. That gives first, ahead, last, made in this pass and older in the
    // next.
    first->onStart = [&] {
        older->SetActive(true);
        ahead->SetActive(true);
        s.CreateGameObject("Made")->AddComponent<Probe>("made");
    };
    g_log.clear();
    s.RunStarts();
    // Showing and creating objects also logs Awake and OnEnable, which are left out here because
    // only the order of the Starts is compared.
    auto starts = [] {
        std::vector<std::string> out;
        for (const std::string& e : g_log)
            if (e.ends_with(".Start")) out.push_back(e);
        return out;
    };
    EXPECT_EQ(starts(), (std::vector<std::string>{"first.Start", "ahead.Start", "last.Start", "made.Start"}));
    g_log.clear();
    s.RunStarts();
    EXPECT_EQ(starts(), (std::vector<std::string>{"older.Start"})) << "shown behind the pass";
    // Lets several frames go by with Idle disabled, to show that its pending Start is neither run
    // nor forgotten.
    host.Step(5);
    g_log.clear();
    idle->SetEnabled(true);
    s.RunStarts();
    EXPECT_EQ(starts(), (std::vector<std::string>{"idle.Start"}));
}

TEST_F(SceneTest, BuildingAMainSceneResetsStatics) {
    g_staticCounter = 5;
    // This scene is built first, with the counter at 5, to show that merely building a scene does
    // not reset it; OrderScene is the main scene that does.
    HeadlessHost empty("Empty");
    EXPECT_EQ(g_staticCounter, 5) << "a scene that is not a main scene keeps statics";
    HeadlessHost host("OrderScene");
    EXPECT_EQ(g_staticCounter, 0);
}

TEST_F(SceneTest, FindByPathAndTransformHierarchy) {
    HeadlessHost host("Empty");
    auto& s = host.scene();
    auto* root = s.CreateGameObject("Root");
    auto* mid = s.CreateGameObject("Mid", root->transform());
    auto* leaf = s.CreateGameObject("Leaf", mid->transform());
    EXPECT_EQ(s.Find("Root/Mid/Leaf"), leaf);
    EXPECT_EQ(root->Find("Mid/Leaf"), leaf);
    // A path has to name each level, so leaving out Mid finds nothing.
    EXPECT_EQ(s.Find("Root/Leaf"), nullptr);
    EXPECT_EQ(leaf->Path(), "Root/Mid/Leaf");

    root->transform()->SetPosition({10, 0, 0});
    root->transform()->SetLocalEulerAngles({0, 90, 0});
    // Worked through: the yaw turns the local offset (0,0,1) into (1,0,0), and adding the root's
    // (10,0,0) gives x = 11 and z = 0.
    mid->transform()->SetLocalPosition({0, 0, 1}); // forward of a yaw-90 parent is +X
    const glm::vec3 p = mid->transform()->position();
    EXPECT_NEAR(p.x, 11.0f, 1e-4f);
    EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    // The second argument keeps the world position. Leaf sits at Mid's origin, so with its local
    // position kept instead it would land at x = 0, not 11.
    leaf->transform()->SetParent(nullptr, true);
    EXPECT_NEAR(leaf->transform()->position().x, 11.0f, 1e-4f);
}

TEST(TransformEuler, RoundTripsTheGamesAngleConvention) {
    const glm::vec3 cases[] = {{0, 0, 0}, {12.3f, 75, 0}, {0, 270, 0}, {30, 45, 60}, {350, 10, 5}};
    for (const auto& e : cases) {
        const glm::vec3 back = Transform::QuatToEuler(Transform::EulerToQuat(e));
        const glm::quat a = Transform::EulerToQuat(e), b = Transform::EulerToQuat(back);
        // A quaternion and its negative are the same rotation, so the absolute dot product is
        // compared; 1 means equal rotations even if the angles were split differently.
        EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4f) << e.x << "," << e.y << "," << e.z;
        // Yaw is also compared as a number: 270 has to come back as 270 and not as -90, which is
        // the same rotation.
        EXPECT_NEAR(back.y, e.y, 1e-2f);
    }
}

} // namespace
