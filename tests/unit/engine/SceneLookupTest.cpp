// Finding objects and components: by tag, by type on self, children, parents and in the scene;
// and a scene switch that loads in the background and waits to be let through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/SceneManager.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

// A component that does nothing but carry a name, so a lookup result shows which object it came
// from.
struct Marker : Component {
    explicit Marker(std::string i) : id(std::move(i)) {}
    std::string id;
};

// Keeps the order of the input, so comparing the ids checks the order of the lookup as well as its
// content, and a failure prints names instead of pointers.
std::vector<std::string> Ids(const std::vector<Marker*>& markers) {
    std::vector<std::string> out;
    for (const Marker* m : markers)
        out.push_back(m->id);
    return out;
}

// Each scene holds one object named after it, whose presence tells which scene is loaded. The
// tests make their own host, so the scenes only have to be registered here.
struct SceneLookupTest : ::testing::Test {
    void SetUp() override {
        SceneManager::Register(
            "LookupA", [](Scene& s) { s.CreateGameObject("InA"); }, false);
        SceneManager::Register(
            "LookupB", [](Scene& s) { s.CreateGameObject("InB"); }, false);
    }
};

TEST_F(SceneLookupTest, ComponentsOnSelfChildrenAndParentsInHierarchyOrder) {
    HeadlessHost host("LookupA");
    Scene& s = host.scene();
    GameObject* root = s.CreateGameObject("Root");
    GameObject* a = s.CreateGameObject("A", root->transform());
    GameObject* hidden = s.CreateGameObject("Hidden", root->transform());
    GameObject* leaf = s.CreateGameObject("Leaf", a->transform());
    // The markers are added in the order a, hidden, leaf, while the hierarchy walk gives a, leaf,
    // hidden; a lookup that returned them in order of addition would therefore fail.
    a->AddComponent<Marker>("a");
    hidden->AddComponent<Marker>("hidden");
    leaf->AddComponent<Marker>("leaf");
    hidden->SetActive(false);

    EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->id, "a");
    // Depth first: A, then its child Leaf, before A's sibling Hidden, which is skipped because it
    // is inactive.
    EXPECT_EQ(Ids(root->GetComponentsInChildren<Marker>()), (std::vector<std::string>{"a", "leaf"}));
    EXPECT_EQ(Ids(root->GetComponentsInChildren<Marker>(true)),
              (std::vector<std::string>{"a", "leaf", "hidden"}));
    EXPECT_EQ(leaf->GetComponentInParent<Marker>()->id, "leaf") << "self counts first";
    // Under has no marker of its own, so the search climbs one step and stops at Leaf, the
    // nearest, rather than going on to A.
    EXPECT_EQ(s.CreateGameObject("Under", leaf->transform())->GetComponentInParent<Marker>()->id, "leaf");
    // The children's markers must not count when searching upwards.
    EXPECT_EQ(root->GetComponentInParent<Marker>(), nullptr);

    EXPECT_NE(s.FindObjectOfType<Marker>(), nullptr);
    EXPECT_EQ(s.FindObjectsOfType<Marker>().size(), 2u) << "inactive objects are left out";
    EXPECT_EQ(s.FindObjectsOfType<Marker>(true).size(), 3u);
}

TEST_F(SceneLookupTest, FindByTagSkipsInactiveAndDestroyedObjects) {
    HeadlessHost host("LookupA");
    Scene& s = host.scene();
    GameObject* player = s.CreateGameObject("Player");
    player->tag = "PLAYER";
    GameObject* e1 = s.CreateGameObject("Enemy1");
    GameObject* e2 = s.CreateGameObject("Enemy2");
    GameObject* e3 = s.CreateGameObject("Enemy3");
    for (GameObject* e : {e1, e2, e3})
        e->tag = "ENEMY";
    e2->SetActive(false);

    EXPECT_EQ(s.FindWithTag("PLAYER"), player);
    EXPECT_EQ(s.FindWithTag("EARTH"), nullptr);
    // Enemy2 still carries the tag but is inactive; the two others come back in the order they
    // were made.
    EXPECT_EQ(s.FindGameObjectsWithTag("ENEMY"), (std::vector<GameObject*>{e1, e3}));

    s.Destroy(e1);
    // The destroyed object leaves the tag lookup with the end of this frame.
    host.Step();
    EXPECT_EQ(s.FindGameObjectsWithTag("ENEMY"), (std::vector<GameObject*>{e3}));
}

TEST_F(SceneLookupTest, AsyncSceneSwitchWaitsForActivation) {
    HeadlessHost host("LookupA");
    auto op = SceneManager::LoadSceneAsync("LookupB");
    // Set before the first frame runs, so the load has no chance to switch scenes before it is
    // held back.
    op->allowSceneActivation = false;
    ASSERT_TRUE(host.RunUntil([&] { return op->progress >= 0.9f; }, 120));
    // Extra frames after loading has reached 0.9 show that the operation is really held, and not
    // just about to finish.
    host.Step(5);
    EXPECT_FALSE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 0.9f) << "held back at the end of loading";
    // The old scene stays in place while the new one waits.
    EXPECT_NE(host.Find("InA"), nullptr);

    op->allowSceneActivation = true;
    // A single frame is enough to finish the switch, after which the old scene's object can no
    // longer be found.
    host.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "LookupB");
    EXPECT_NE(host.Find("InB"), nullptr);
    EXPECT_EQ(host.Find("InA"), nullptr);
}

} // namespace
