// Music by day, the run's best sword, the morning reset, the button side and occluder fading.
#include <gtest/gtest.h>

#include "GameCommonManagerFixture.h"
#include "unit/core/SwordTestUtil.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "game/core/save/SaveLoad.h"

namespace {
using BGM = AudioManager::ID_BGM;
using NOW_SCENE = GameCommonManager::NOW_SCENE;

// stock feeds FoodManager and, as the rows show, matters on day 2 but not on day 1. volume is the
// level once the fade has ended.
struct BgmCase {
    const char* name;
    NOW_SCENE scene;
    int day;
    float stock;
    BGM expected;
    float volume;
};

class HubBgmTest : public ::testing::TestWithParam<BgmCase> {};

TEST_P(HubBgmTest, ChoosesByDay) {
    const BgmCase& c = GetParam();
    HubWorld w;
    w.hub->m_nowScene = c.scene;
    w.hub->m_passDay = c.day;
    w.food->m_stockNumFloat = c.stock;
    w.hub->PlayBGMbyDay(BGM::NUM);
    // The id of the new track is reported at once, before another frame has run; the audible
    // change comes with the fade.
    EXPECT_EQ(w.world.audio->GetPlayBGMID(), static_cast<int>(c.expected));
    w.world.host.StepSeconds(1.7f); // the fade of 1 s and the switch after it
    EXPECT_FLOAT_EQ(w.world.audio->audioSourceBGM->volume, c.volume);
    EXPECT_TRUE(w.world.audio->audioSourceBGM->isPlaying());
}

// On day 2 the line lies at a stock of 1.0: 0.99 keeps BGM2 and 1.0 gives BGM7. The boss row has
// day 12 and a stock of 2, yet the scene decides and BGM9 plays.
INSTANTIATE_TEST_SUITE_P(
    Days, HubBgmTest,
    ::testing::Values(BgmCase{"day1", NOW_SCENE::GAME, 1, 0.0f, BGM::BGM2, 0.5f},
                      BgmCase{"day1_full_stock", NOW_SCENE::GAME, 1, 2.0f, BGM::BGM2, 0.5f},
                      BgmCase{"day2_stock_short", NOW_SCENE::GAME, 2, 0.99f, BGM::BGM2, 0.5f},
                      BgmCase{"day2_stock_one", NOW_SCENE::GAME, 2, 1.0f, BGM::BGM7, 0.15f},
                      BgmCase{"day3", NOW_SCENE::GAME, 3, 0.0f, BGM::BGM3, 0.5f},
                      BgmCase{"day5", NOW_SCENE::GAME, 5, 0.0f, BGM::BGM3, 0.5f},
                      BgmCase{"day6", NOW_SCENE::GAME, 6, 0.0f, BGM::BGM2, 0.5f},
                      BgmCase{"day9", NOW_SCENE::GAME, 9, 0.5f, BGM::BGM3, 0.5f},
                      BgmCase{"boss", NOW_SCENE::BOSS, 12, 2.0f, BGM::BGM9, 0.15f}),
    [](const auto& _info) { return std::string(_info.param.name); });

TEST(HubBgm, SameChoiceDoesNotRestart) {
    HubWorld w;
    w.hub->m_passDay = 2;
    w.food->m_stockNumFloat = 1.0f;
    w.hub->PlayBGMbyDay(BGM::NUM);
    w.world.host.StepSeconds(1.7f);
    ASSERT_FLOAT_EQ(w.world.audio->audioSourceBGM->volume, 0.15f);
    w.hub->PlayBGMbyDay(BGM::NUM);
    w.hub->PlayBGMbyDay(BGM::BGM7);
    // Half a second lies inside the 1 s fade, so a restarted track would be caught here with its
    // volume off 0.15.
    w.world.host.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(w.world.audio->audioSourceBGM->volume, 0.15f) << "no fade-out began";
}

TEST(HubBgm, NewDayKeepsTheHungerMusic) {
    HubWorld w;
    w.world.audio->PlayBGM(BGM::BGM4, 1.0f, 0.5f);
    w.hub->m_passDay = 3;
    // BGM4 survives a new day although day 3 would otherwise pick BGM3; the second half, starting
    // from BGM1, shows that the same call does switch when BGM4 is not playing.
    w.hub->AddDayEffect();
    EXPECT_EQ(w.world.audio->GetPlayBGMID(), static_cast<int>(BGM::BGM4));
    w.world.audio->PlayBGM(BGM::BGM1, 1.0f, 0.5f);
    w.hub->AddDayEffect();
    EXPECT_EQ(w.world.audio->GetPlayBGMID(), static_cast<int>(BGM::BGM3));
}

TEST(HubState, BestWeaponKeepsTheEarlierOnATie) {
    HubWorld w;
    // A and B both total 40 with different spreads, so only the order of the calls can separate
    // them; C totals 60.
    const int a = SaveLoad::SaveWeaponInfo(MakeHolySword(5, "A", {10, 10, 10, 10, 0}), 1, "");
    const int b = SaveLoad::SaveWeaponInfo(MakeHolySword(6, "B", {20, 10, 0, 10, 0}), 1, "");
    const int c = SaveLoad::SaveWeaponInfo(MakeHolySword(7, "C", {30, 10, 10, 10, 0}), 1, "");
    ASSERT_EQ(SaveLoad::GetTotalPoint(a), SaveLoad::GetTotalPoint(b));
    w.hub->UpdateBestWeaponID(0);
    w.hub->UpdateBestWeaponID(-3);
    EXPECT_EQ(w.hub->m_weaponScoreWeaponID, 0);
    w.hub->UpdateBestWeaponID(a);
    EXPECT_EQ(w.hub->m_weaponScoreWeaponID, a);
    w.hub->UpdateBestWeaponID(b);
    EXPECT_EQ(w.hub->m_weaponScoreWeaponID, a) << "a tie keeps the earlier sword";
    w.hub->UpdateBestWeaponID(c);
    EXPECT_EQ(w.hub->m_weaponScoreWeaponID, c);
    w.hub->UpdateBestWeaponID(a);
    EXPECT_EQ(w.hub->m_weaponScoreWeaponID, c);
}

TEST(HubState, ResetDayLightIsMorning) {
    HubWorld w;
    // The clock, the night flag and the light are first set away from morning, so the checks below
    // can pass only through the reset.
    w.hub->m_passTime = 101;
    w.hub->m_passTimeOld = 101;
    w.hub->m_isNight = true;
    w.light->intensity = 0.0f;
    w.hub->ResetDayLight();
    EXPECT_EQ(w.hub->m_passTime, 0u);
    EXPECT_EQ(w.hub->m_passTimeOld, 0u);
    EXPECT_FALSE(w.hub->m_isNight);
    EXPECT_FLOAT_EQ(w.gauge->m_maxTime, 100.0f);
    EXPECT_FLOAT_EQ(w.gauge->circleImage->fillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(w.light->intensity, 1.9f) << "the morning flash starts bright";
    // The flash is spread over time: intensity falls from 1.9 to the daytime 1.1, and 5.2 s is
    // enough for it to settle.
    w.world.host.StepSeconds(5.2f);
    EXPECT_NEAR(w.light->intensity, 1.1f, 1e-3f);
    EXPECT_NEAR(w.light->color.b, 0.8392157f, 1e-3f);
}

TEST(HubState, DeathReasonTextsAndBlockBGs) {
    HubWorld w;
    using DR = GameCommonManager::DEATH_REASON;
    const std::pair<DR, const char*> rows[] = {{DR::GASHI, "飢え"},
                                               {DR::DAMAGED, "獣からの傷"},
                                               {DR::WATER, "溺れた"},
                                               {DR::GASHI_NIGHT, "就寝中に餓死"}};
    for (const auto& [reason, text] : rows) {
        w.hub->m_deathReason = reason;
        EXPECT_EQ(w.hub->GetDeathReason(), text);
    }
    using BG = GameCommonManager::ID_BLOCK_BG;
    // NONE must give null instead of indexing the array. BLOCK_BG_2000 is slot 1, the second name
    // in the fixture's list.
    EXPECT_EQ(w.hub->GetBlockBG(BG::NONE), nullptr);
    EXPECT_EQ(w.hub->GetBlockBG(BG::BLOCK_BG_2000), w.hub->m_blockBGs[1].Get());
}

TEST(HubState, ButtonsMirrorOnceToTheSavedSide) {
    HubWorld w;
    engine::GameObject* parent = engine::ui::Node(w.world.canvas, "Buttons").go();
    engine::GameObject* a = engine::ui::Node(parent, "A").Pos(200, 50).go();
    engine::GameObject* inner = engine::ui::Node(a, "Inner").Pos(30, 0).go();
    w.hub->m_buttonsParent = parent;
    w.hub->ChangeButtonsPos();
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, 200.0f) << "right side saved (none): nothing moves";
    SaveLoad::Save(SaveLoad::SAVE_KEY::SETTING_BUTTON_IS_LEFT, 1);
    // Mirroring negates x, so a second pass would bring A back from -200 to 200; m_isSetButtonLeft
    // records that the side is already applied.
    w.hub->ChangeButtonsPos();
    w.hub->ChangeButtonsPos();
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, -200.0f);
    EXPECT_FLOAT_EQ(a->transform()->localPosition().y, 50.0f);
    EXPECT_FLOAT_EQ(inner->transform()->localPosition().x, 30.0f) << "only direct children";
    EXPECT_TRUE(w.hub->m_isSetButtonLeft);
}

class HubOccluderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Layer names are shared by the process. The fixture names layer 8 only when no TREE layer
        // exists, and remembers that so TearDown removes just its own name.
        m_namedTree = engine::Layers::Find("TREE") < 0;
        if (m_namedTree) engine::Layers::Set(8, "TREE");
        w = std::make_unique<HubWorld>();
        // The hub reads the layer mask when it wakes; this world named the layer just before.
        w->hub->m_layerMask = 1 << engine::Layers::Find("TREE");
        // Camera and player lie on the z axis at -10 and 10, so a box near the origin stands
        // between them.
        w->world.camera->transform()->SetPosition(glm::vec3(0.0f, 0.0f, -10.0f));
        w->hub->Player->transform()->SetPosition(glm::vec3(0.0f, 0.0f, 10.0f));
        w->StartRunAt(0);
    }

    // Without _renderer the box has a collider only, so the ray can hit it but there is no
    // material to swap.
    engine::GameObject* Box(const char* _name, const glm::vec3& _pos, int _layer, bool _renderer) {
        engine::GameObject* obj = w->world.host.scene().CreateGameObject(_name);
        obj->layer = _layer;
        obj->transform()->SetPosition(_pos);
        obj->AddComponent<engine::BoxCollider>();
        if (_renderer) {
            obj->AddComponent<engine::MeshFilter>()->SetMesh(engine::Mesh::Cube());
            obj->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
                engine::Material::Create("Standard"));
        }
        return obj;
    }

    void TearDown() override {
        // The world goes first, while the layer name it was built with still exists.
        w.reset();
        if (m_namedTree) engine::Layers::Set(8, "");
    }

    std::unique_ptr<HubWorld> w;
    bool m_namedTree = false;
};

TEST_F(HubOccluderTest, TreeBetweenCameraAndPlayerFadesAndComesBack) {
    const int tree = engine::Layers::Find("TREE");
    engine::GameObject* near = Box("TreeNear", {0, 0, -2}, tree, true);
    // From the camera at z = -10 this tree is 105 away, past the ray's 100; the rock at z = 2 is
    // in the way but on layer 0, outside the mask.
    engine::GameObject* far = Box("TreeBeyondRay", {0, 0, 95}, tree, true);
    engine::GameObject* other = Box("Rock", {0, 0, 2}, 0, true);
    auto own = near->GetComponent<engine::Renderer>()->sharedMaterial();
    w->world.host.Frame(0.1f);
    EXPECT_EQ(near->GetComponent<engine::Renderer>()->sharedMaterial(), w->hub->m_transMat);
    EXPECT_EQ(w->hub->m_transMat->shaderName(), "Custom/DitherTransparent");
    EXPECT_NE(far->GetComponent<engine::Renderer>()->sharedMaterial(), w->hub->m_transMat)
        << "the ray is 100 long";
    EXPECT_NE(other->GetComponent<engine::Renderer>()->sharedMaterial(), w->hub->m_transMat) << "not a tree";
    w->world.host.Frame(0.1f);
    EXPECT_EQ(w->hub->m_transObjDic.size(), 1u) << "faded once";

    // At x = 20 the tree is off the ray, and with no new hit its entry runs out within 1.2 s.
    near->transform()->SetPosition(glm::vec3(20.0f, 0.0f, 0.0f));
    w->world.host.StepSeconds(1.2f);
    EXPECT_EQ(near->GetComponent<engine::Renderer>()->sharedMaterial(), own) << "its own material is back";
    EXPECT_TRUE(w->hub->m_transObjDic.empty());
}

TEST_F(HubOccluderTest, OccluderWithoutRendererIsSkipped) {
    // The box sits at the origin, right on the ray, so it is the missing renderer and not a missed
    // hit that keeps it out.
    engine::GameObject* bare = Box("TreeCollider", {0, 0, 0}, engine::Layers::Find("TREE"), false);
    w->world.host.Frame(0.1f);
    EXPECT_FALSE(w->hub->IsTransObject(bare));
    w->hub->AlphaObject(nullptr);
    EXPECT_TRUE(w->hub->m_transObjDic.empty());
}

TEST_F(HubOccluderTest, TouchingAFadedObjectPostponesTheReset) {
    // At x = 30 and on layer 0 the ray leaves the bush alone; only the direct AlphaObject calls
    // touch it.
    engine::GameObject* obj = Box("Bush", {30, 0, 0}, 0, true);
    w->hub->AlphaObject(obj);
    // Fifteen frames of 0.1 s last 1.5 s, longer than the 1.2 s that clear an untouched object, so
    // the repeated calls must restart the wait.
    for (int i = 0; i < 15; ++i) {
        w->world.host.Frame(0.1f);
        w->hub->AlphaObject(obj);
    }
    EXPECT_TRUE(w->hub->IsTransObject(obj)) << "1.5 s of touches keep it faded";
    w->world.host.StepSeconds(1.2f);
    EXPECT_FALSE(w->hub->IsTransObject(obj));
}

} // namespace
