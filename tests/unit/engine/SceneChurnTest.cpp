// What the scene's bookkeeping must keep while objects come and go in numbers: update order,
// root order and sibling indices, lookups by name and tag, component lookups that see additions
// and removals at once, and the cached active state through every kind of change.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/SceneManager.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// Shared by the whole program and filled in the order Update is called, one id per call, so it
// must be cleared right before the frame whose order is measured.
std::vector<std::string> g_updates;

// Each started instance leaves one endless routine and one repeating invoke in the scene, so the
// scene's two counts can be compared directly with the number of living objects.
struct Counter : Component {
    explicit Counter(std::string i) : id(std::move(i)) {}
    std::string id;
    int ticks = 0;
    void Start() override {
        // Tick never finishes by itself, so its routine leaves the scene's count only when
        // something stops it, here the destruction of its object.
        StartCoroutine(Tick());
        // The callback is empty because only the registration matters; it repeats, so it stays
        // pending instead of running out.
        InvokeRepeating("Blink", 0.1f, 0.1f, [] {});
    }
    void Update() override { g_updates.push_back(id); }

private:
    Routine Tick() {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    }
};
struct Base : Component {};
struct Derived : Base {};

struct SceneChurnTest : ::testing::Test {
    void SetUp() override {
        g_updates.clear();
        // The scene has to be registered before the host below asks for it by name. It builds
        // nothing, so object and root counts start from zero.
        SceneManager::Register("Churn", [](Scene&) {}, false);
        host = std::make_unique<HeadlessHost>("Churn");
    }
    Scene& scene() { return host->scene(); }
    std::unique_ptr<HeadlessHost> host;
};

TEST_F(SceneChurnTest, ManyDestroysKeepCreationOrderRootsAndLookups) {
    std::vector<GameObject*> objs;
    for (int i = 0; i < 300; ++i) {
        GameObject* o = scene().CreateGameObject("O" + std::to_string(i));
        o->tag = i % 2 ? "ODD" : "EVEN";
        o->AddComponent<Counter>(std::to_string(i));
        objs.push_back(o);
    }
    // This frame runs Start on all 300 objects, so the half about to be destroyed already owns
    // routines and invokes that have to be stopped.
    host->Step();
    // Every other one goes, then more come: enough holes for the lists to be squeezed.
    for (int i = 0; i < 300; i += 2)
        Destroy(objs[static_cast<size_t>(i)]);
    // Destroy leaves the objects in place until the end of the frame, so this step is what really
    // removes the 150 even ones before the newcomers are made.
    host->Step();
    for (int i = 300; i < 310; ++i) {
        GameObject* o = scene().CreateGameObject("O" + std::to_string(i));
        o->tag = i % 2 ? "ODD" : "EVEN";
        o->AddComponent<Counter>(std::to_string(i));
    }
    // Drops the entries of the two earlier frames, which still include the even objects.
    g_updates.clear();
    host->Step();

    std::vector<std::string> expected;
    // The odd survivors 1, 3, ... 299 come first, then 300 to 309, because the newcomers were made
    // later; filling a freed place with a newcomer would break this order.
    for (int i = 1; i < 300; i += 2)
        expected.push_back(std::to_string(i));
    for (int i = 300; i < 310; ++i)
        expected.push_back(std::to_string(i));
    EXPECT_EQ(g_updates, expected) << "survivors and newcomers update in creation order";
    // 300 made, 150 destroyed and 10 added leave 160, all of them without a parent, so the root
    // list has the same size.
    EXPECT_EQ(scene().ObjectCount(), 160u);
    // An assert rather than an expect, since front() and back() below must not be called on an
    // empty list.
    ASSERT_EQ(scene().roots().size(), 160u);
    EXPECT_EQ(scene().roots().front()->gameObject()->name, "O1");
    EXPECT_EQ(scene().roots().back()->gameObject()->name, "O309");
    // The roots now begin O1, O3, O5, O7, so index 3 proves that the indices were closed up after
    // the removals; before them O7 stood at 7.
    EXPECT_EQ(scene().Find("O7")->transform()->GetSiblingIndex(), 3);
    EXPECT_EQ(scene().Find("O8"), nullptr);
    // These are O300, O302, O304, O306 and O308; the 150 older even objects must be gone from the
    // tag lookup too.
    EXPECT_EQ(scene().FindGameObjectsWithTag("EVEN").size(), 5u) << "only the newcomers are even";
    // Moves the last root to the front, which pushes each other root back by one: O1 goes from
    // index 0 to 1.
    scene().Find("O309")->transform()->SetAsFirstSibling();
    EXPECT_EQ(scene().roots().front()->gameObject()->name, "O309");
    EXPECT_EQ(scene().Find("O1")->transform()->GetSiblingIndex(), 1);
    // The newcomers got their Start in the last step, so 150 survivors and 10 newcomers hold one
    // routine and one invoke each.
    EXPECT_EQ(scene().Routines().Count(), 160u) << "the destroyed objects' routines stopped";
    EXPECT_EQ(scene().Invokes().Count(), 160u) << "and their delayed calls";
}

TEST_F(SceneChurnTest, ComponentLookupsSeeAdditionsRemovalsAndBaseTypes) {
    GameObject* o = scene().CreateGameObject("O");
    // The lookup that finds nothing comes first on purpose: if that miss were cached and not
    // dropped by AddComponent, the check after the addition would fail.
    EXPECT_EQ(o->GetComponent<Base>(), nullptr);
    EXPECT_TRUE(o->GetComponents<Base>().empty());
    auto* d = o->AddComponent<Derived>();
    EXPECT_EQ(o->GetComponent<Base>(), d) << "a miss is not remembered past an addition";
    EXPECT_EQ(o->GetComponent<Derived>(), d);
    // This one is exactly a Base while d is a Derived, so the next check shows that order of
    // addition decides and an exact type match does not win.
    auto* second = o->AddComponent<Base>();
    EXPECT_EQ(o->GetComponent<Base>(), d) << "the first in order";
    EXPECT_EQ(o->GetComponents<Base>(), (std::vector<Base*>{d, second}));
    Destroy(d);
    // The component is removed at the end of the frame, so the lookups can move on to the second
    // one only after this step.
    host->Step();
    EXPECT_EQ(o->GetComponent<Base>(), second);
    EXPECT_EQ(o->GetComponent<Derived>(), nullptr);
    EXPECT_EQ(o->rectTransform(), nullptr);
    EXPECT_NE(scene().CreateUIObject("UI")->rectTransform(), nullptr);
}

// The rows run in sequence on the same four objects, and each starts from the state the previous
// one left, so reordering or removing a row changes what the later ones expect.
TEST_F(SceneChurnTest, CachedActiveStateFollowsEveryChange) {
    GameObject* root = scene().CreateGameObject("Root");
    GameObject* mid = scene().CreateGameObject("Mid", root->transform());
    GameObject* leaf = scene().CreateGameObject("Leaf", mid->transform());
    GameObject* other = scene().CreateGameObject("Other");
    // One change to the tree and whether the leaf must count as active right after it, with no
    // frame in between.
    struct Step {
        const char* what;
        std::function<void()> change;
        bool leafActive;
    };
    const Step steps[] = {
        {"all active", [] {}, true},
        {"root hidden", [&] { root->SetActive(false); }, false},
        {"leaf hidden too", [&] { leaf->SetActive(false); }, false},
        {"root shown, leaf still hidden", [&] { root->SetActive(true); }, false},
        {"leaf shown", [&] { leaf->SetActive(true); }, true},
        {"other hidden", [&] { other->SetActive(false); }, true},
        {"moved under the hidden object", [&] { leaf->transform()->SetParent(other->transform()); }, false},
        {"moved back to the root", [&] { leaf->transform()->SetParent(nullptr); }, true},
        {"mid hidden does not reach it any more", [&] { mid->SetActive(false); }, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        EXPECT_EQ(leaf->activeInHierarchy(), s.leafActive);
        // The root has no parent, so its state in the hierarchy must equal its own flag after each
        // row, including those that touch other objects.
        EXPECT_EQ(root->activeInHierarchy(), root->activeSelf());
    }
    // Made under the hidden object, then shown with it, two levels down.
    GameObject* late = scene().CreateGameObject("Late", mid->transform());
    // The last row left mid hidden, so both new objects are inactive from birth through an
    // ancestor while their own flags stay on.
    GameObject* below = scene().CreateGameObject("Below", late->transform());
    EXPECT_FALSE(below->activeInHierarchy());
    // One call has to refresh the cached state of the child and the grandchild, although neither
    // of them was changed itself.
    mid->SetActive(true);
    EXPECT_TRUE(late->activeInHierarchy());
    EXPECT_TRUE(below->activeInHierarchy());
}

} // namespace
