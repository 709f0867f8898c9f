// Music by day, the run's best sword, the morning reset, the button side and occluder fading.
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "game/characters/CameraCtrl.h"
#include "game/core/save/SaveLoad.h"
#include "unit/core/SwordTestUtil.h"
#include "unit/hub/MainSceneWorld.h"

namespace {
using BGM = AudioManager::ID_BGM;
using NOW_SCENE = GameCommonManager::NOW_SCENE;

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
    MainSceneWorld w;
    w.hub->m_nowScene = c.scene;
    w.hub->m_passDay = c.day;
    w.food->m_stockNumFloat = c.stock;
    // NUM names no track here: it leaves the choice to scene, day and food stock.
    w.hub->PlayBGMbyDay(BGM::NUM);
    // The new id is reported at once, while the fade is still to come; only the volume has to
    // wait.
    EXPECT_EQ(w.audio->GetPlayBGMID(), static_cast<int>(c.expected));
    w.host.StepSeconds(1.7f); // the fade of 1 s and the switch after it
    EXPECT_FLOAT_EQ(w.audio->audioSourceBGM->volume, c.volume);
    EXPECT_TRUE(w.audio->audioSourceBGM->isPlaying());
}

// Day 2 turns on the food stock: 0.99 keeps BGM2 and 1.0 already brings the quieter BGM7, so the
// limit is inclusive. Day 1 ignores a full stock, and the boss row expects BGM9 although its stock
// is above the limit too.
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
    MainSceneWorld w;
    w.hub->m_passDay = 2;
    // Above one meter by more than the player eats in these seconds.
    w.food->m_stockNumFloat = 1.5f;
    w.hub->PlayBGMbyDay(BGM::NUM);
    w.host.StepSeconds(1.7f);
    ASSERT_FLOAT_EQ(w.audio->audioSourceBGM->volume, 0.15f);
    w.hub->PlayBGMbyDay(BGM::NUM);
    w.hub->PlayBGMbyDay(BGM::BGM7);
    // Half a second lies inside the 1 s fade-out, so a restart would show as a changed volume
    // here.
    w.host.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(w.audio->audioSourceBGM->volume, 0.15f) << "no fade-out began";
}

// AddDayEffect picks the day's music unless BGM4 is playing. The second half repeats the call over
// BGM1, which shows that it was the playing track that held the change back.
TEST(HubBgm, NewDayKeepsTheHungerMusic) {
    MainSceneWorld w;
    w.audio->PlayBGM(BGM::BGM4, 1.0f, 0.5f);
    w.hub->m_passDay = 3;
    w.hub->AddDayEffect();
    EXPECT_EQ(w.audio->GetPlayBGMID(), static_cast<int>(BGM::BGM4));
    w.audio->PlayBGM(BGM::BGM1, 1.0f, 0.5f);
    w.hub->AddDayEffect();
    EXPECT_EQ(w.audio->GetPlayBGMID(), static_cast<int>(BGM::BGM3));
}

// The values add up to 40 for A, 40 for B and 60 for C, so B ties with A and C beats both; a new
// sword must score strictly higher to replace the best one.
TEST(HubState, BestWeaponKeepsTheEarlierOnATie) {
    MainSceneWorld w;
    const int a = SaveLoad::SaveWeaponInfo(MakeHolySword(5, "A", {10, 10, 10, 10, 0}), 1, "");
    const int b = SaveLoad::SaveWeaponInfo(MakeHolySword(6, "B", {20, 10, 0, 10, 0}), 1, "");
    const int c = SaveLoad::SaveWeaponInfo(MakeHolySword(7, "C", {30, 10, 10, 10, 0}), 1, "");
    ASSERT_EQ(SaveLoad::GetTotalPoint(a), SaveLoad::GetTotalPoint(b));
    // Ids of zero or less are ignored, and 0 stays the mark for no sword.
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
    MainSceneWorld w;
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
    w.host.StepSeconds(5.2f);
    EXPECT_NEAR(w.light->intensity, 1.1f, 1e-3f);
    // 0.8392157 is 214 / 255, an 8-bit blue value turned into a share.
    EXPECT_NEAR(w.light->color.b, 0.8392157f, 1e-3f);
}

TEST(HubState, DeathReasonTextsAndBlockBGs) {
    MainSceneWorld w;
    using DR = GameCommonManager::DEATH_REASON;
    // In order: hunger, wounds from beasts, drowning, and starving while asleep. The texts are
    // compared exactly, so new wording in the game has to be entered here too.
    const std::pair<DR, const char*> rows[] = {{DR::GASHI, "飢え"},
                                               {DR::DAMAGED, "獣からの傷"},
                                               {DR::WATER, "溺れた"},
                                               {DR::GASHI_NIGHT, "就寝中に餓死"}};
    for (const auto& [reason, text] : rows) {
        w.hub->m_deathReason = reason;
        EXPECT_EQ(w.hub->GetDeathReason(), text);
    }
    using BG = GameCommonManager::ID_BLOCK_BG;
    EXPECT_EQ(w.hub->GetBlockBG(BG::NONE), nullptr);
    EXPECT_EQ(w.hub->GetBlockBG(BG::BLOCK_BG_2000), w.hub->m_blockBGs[1].Get());
}

TEST(HubState, ButtonsMirrorOnceToTheSavedSide) {
    MainSceneWorld w;
    // The head-up buttons as content lays them out, and one grandchild of theirs.
    std::vector<engine::GameObject*> buttons = w.hub->m_buttonsParent->ChildObjects();
    ASSERT_FALSE(buttons.empty());
    std::vector<glm::vec3> laidOut;
    engine::GameObject* inner = nullptr;
    glm::vec3 innerAt(0.0f);
    for (engine::GameObject* b : buttons) {
        laidOut.push_back(b->transform()->localPosition());
        // The first child found under a button is watched: it moves along with its parent, so
        // mirroring it as well would misplace it.
        if (!inner && !b->ChildObjects().empty()) {
            inner = b->ChildObjects().front();
            innerAt = inner->transform()->localPosition();
        }
    }
    ASSERT_TRUE(inner);
    // A side of 1 expects the laid-out x and -1 its negative: a button at x = 120 belongs at -120.
    // y must stay the same either way.
    auto expectAt = [&](float _side, const char* _what) {
        for (size_t i = 0; i < buttons.size(); ++i) {
            SCOPED_TRACE(buttons[i]->name);
            EXPECT_FLOAT_EQ(buttons[i]->transform()->localPosition().x, _side * laidOut[i].x) << _what;
            EXPECT_FLOAT_EQ(buttons[i]->transform()->localPosition().y, laidOut[i].y);
        }
    };
    w.hub->ChangeButtonsPos();
    expectAt(1.0f, "right side saved (none): nothing moves");
    SaveLoad::Save(SaveLoad::SAVE_KEY::SETTING_BUTTON_IS_LEFT, 1);
    w.hub->ChangeButtonsPos();
    // The second call must change nothing: negating x again would put the buttons back on the
    // right. m_isSetButtonLeft records that they already sit on the left.
    w.hub->ChangeButtonsPos();
    expectAt(-1.0f, "mirrored once");
    EXPECT_EQ(inner->transform()->localPosition(), innerAt) << "only direct children";
    EXPECT_TRUE(w.hub->m_isSetButtonLeft);
}

// Sets the camera and the player 20 apart on one line along z, so a box's offset from kAt decides
// whether it stands between them. Each case then adds boxes and lets the hub fade them, through
// frames or by calling AlphaObject directly.
class HubOccluderTest : public ::testing::Test {
protected:
    // Out at sea, away from the islands' own trees; the camera stays where the case puts it.
    static constexpr glm::vec3 kAt{0.0f, 0.0f, 400.0f};

    void SetUp() override {
        w = std::make_unique<MainSceneWorld>();
        w->hub->GetMainCameraCtrl()->SetEnabled(false);
        w->camera->transform()->SetPosition(kAt + glm::vec3(0.0f, 0.0f, -10.0f));
        w->hub->Player->transform()->SetPosition(kAt + glm::vec3(0.0f, 0.0f, 10.0f));
        // Home's trees faded on the way in are back to their own materials.
        w->hub->ResetShader();
        w->StartRunAt(0);
    }

    // _pos is an offset from kAt. The collider is what the ray can hit, the renderer what can
    // fade; leaving the renderer out gives an object that is hit but has nothing to fade.
    engine::GameObject* Box(const char* _name, const glm::vec3& _pos, int _layer, bool _renderer) {
        engine::GameObject* obj = w->host.scene().CreateGameObject(_name);
        obj->layer = _layer;
        obj->transform()->SetPosition(kAt + _pos);
        obj->AddComponent<engine::BoxCollider>();
        if (_renderer) {
            obj->AddComponent<engine::MeshFilter>()->SetMesh(engine::Mesh::Cube());
            obj->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
                engine::Material::Create("Standard"));
        }
        return obj;
    }

    std::unique_ptr<MainSceneWorld> w;
};

TEST_F(HubOccluderTest, TreeBetweenCameraAndPlayerFadesAndComesBack) {
    const int tree = engine::Layers::Find("TREE");
    // Relative to kAt the camera is at z = -10 and the player at 10: the box at -2 is between
    // them, while the one at 95 is 105 from the camera and so past the end of the ray. The rock is
    // between them too, but not on the TREE layer.
    engine::GameObject* near = Box("TreeNear", {0, 0, -2}, tree, true);
    engine::GameObject* far = Box("TreeBeyondRay", {0, 0, 95}, tree, true);
    engine::GameObject* other = Box("Rock", {0, 0, 2}, 0, true);
    auto own = near->GetComponent<engine::Renderer>()->sharedMaterial();
    w->host.Frame(0.1f);
    EXPECT_EQ(near->GetComponent<engine::Renderer>()->sharedMaterial(), w->hub->m_transMat);
    EXPECT_EQ(w->hub->m_transMat->shaderName(), "Custom/DitherTransparent");
    EXPECT_NE(far->GetComponent<engine::Renderer>()->sharedMaterial(), w->hub->m_transMat)
        << "the ray is 100 long";
    EXPECT_NE(other->GetComponent<engine::Renderer>()->sharedMaterial(), w->hub->m_transMat) << "not a tree";
    // The tree is still in the way and must not be entered a second time, or the transparent
    // material could be remembered as its own.
    w->host.Frame(0.1f);
    EXPECT_EQ(w->hub->m_transObjDic.size(), 1u) << "faded once";

    near->transform()->SetPosition(kAt + glm::vec3(20.0f, 0.0f, 0.0f));
    w->host.StepSeconds(1.2f);
    EXPECT_EQ(near->GetComponent<engine::Renderer>()->sharedMaterial(), own) << "its own material is back";
    EXPECT_TRUE(w->hub->m_transObjDic.empty());
}

TEST_F(HubOccluderTest, OccluderWithoutRendererIsSkipped) {
    engine::GameObject* bare = Box("TreeCollider", {0, 0, 0}, engine::Layers::Find("TREE"), false);
    w->host.Frame(0.1f);
    EXPECT_FALSE(w->hub->IsTransObject(bare));
    w->hub->AlphaObject(nullptr);
    EXPECT_TRUE(w->hub->m_transObjDic.empty());
}

TEST_F(HubOccluderTest, TouchingAFadedObjectPostponesTheReset) {
    // 30 to the side and on layer 0, so the ray does not touch it and the AlphaObject calls alone
    // keep it faded.
    engine::GameObject* obj = Box("Bush", {30, 0, 0}, 0, true);
    w->hub->AlphaObject(obj);
    // Fifteen frames of 0.1 s make 1.5 s, longer than the 1.2 s that suffice for a reset once the
    // touches stop, so each touch must restart the wait.
    for (int i = 0; i < 15; ++i) {
        w->host.Frame(0.1f);
        w->hub->AlphaObject(obj);
    }
    EXPECT_TRUE(w->hub->IsTransObject(obj)) << "1.5 s of touches keep it faded";
    w->host.StepSeconds(1.2f);
    EXPECT_FALSE(w->hub->IsTransObject(obj));
}

} // namespace
