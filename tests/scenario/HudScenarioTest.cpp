// The head-up display as a player reads it, on the real main scene at 750x1334: the open world's
// notices stay off the player and off each other, the day label and the island panel keep apart,
// and no stray numbers stand over the player or the items on the beach.
#include <gtest/gtest.h>

#include <algorithm>

#include "MainSceneRun.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIGeometry.h"
#include "game/characters/CharaBase.h"
#include "game/core/ui/ConstPosManager.h"
#include "game/core/util/GameUtility.h"
#include "game/items/ItemManager.h"
#include "game/items/ItemPopManager.h"
#include "game/items/WorldItem.h"
#include "game/world/Island.h"
#include "game/world/IslandInfo.h"
#include "game/world/IslandManager.h"

namespace {

// Rectangles that share just an edge have an intersection of zero width or height and do not count
// as overlapping.
bool Overlap(const engine::Rect& _a, const engine::Rect& _b) {
    const engine::Rect i = engine::ui::Intersect(_a, _b);
    return i.width > 0.0f && i.height > 0.0f;
}

// An element that is missing or has no screen rectangle is recorded as a failure with its path;
// the caller still gets a rectangle back and goes on.
engine::Rect UiRect(const MainSceneRun& _run, const std::string& _path) {
    engine::Rect r;
    engine::GameObject* obj = _run.host.Find(_path);
    EXPECT_TRUE(obj && engine::ui::ScreenRect(obj->rectTransform(), r)) << _path;
    return r;
}

// The player's figure on screen: its renderers' boxes seen through the main camera.
engine::Rect PlayerOnScreen(GameCommonManager* _hub) {
    // The limits start out inverted so that the first corner sets both. If no renderer is found
    // the width comes out as a large negative number, which the caller's check for more than 20
    // catches.
    glm::vec2 lo(1e9f), hi(-1e9f);
    const engine::Camera* cam = _hub->GetMainCamera();
    for (engine::Renderer* r : _hub->Player->GetComponentsInChildren<engine::Renderer>()) {
        // Text is drawn by a renderer too, and the player carries the TotalScoreText label.
        // Counting it would stretch the box beyond the figure.
        if (dynamic_cast<engine::TextMesh*>(r)) continue;
        const engine::Bounds b = r->bounds();
        // The three bits of corner pick the maximum or minimum of x, y and z. Corner 5, binary
        // 101, takes the largest x, the smallest y and the largest z. The eight corners are needed
        // because after projection any of them can be the outermost.
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 p(corner & 1 ? b.max().x : b.min().x, corner & 2 ? b.max().y : b.min().y,
                              corner & 4 ? b.max().z : b.min().z);
            const glm::vec3 s = cam->WorldToScreenPoint(p);
            lo = glm::min(lo, glm::vec2(s));
            hi = glm::max(hi, glm::vec2(s));
        }
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

class HudScenario : public ::testing::Test {
protected:
    void SetUp() override {
        run.host.Step(2);
        ASSERT_TRUE(run.StartRunAndAnswerTutorial());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use hub
        // without checking it.
        hub = run.hub;
        // The start tutorial's notice holds slot 1 for its ten seconds.
        run.host.StepSeconds(14.0f);
    }
    // The fixture is built anew for each test, and the scene with it, so what one test equips or
    // moves does not reach the next.
    MainSceneRun run;
    GameCommonManager* hub = nullptr;
};

TEST_F(HudScenario, TheOpenWorldsNoticesStayOffThePlayerAndOffEachOther) {
    const int slots[] = {1, 3};
    // Both notices go up before anything is measured, as they have to stand at the same time to be
    // compared with each other.
    for (int slot : slots)
        GameUtility::ShowPopupNoneBtnAtConstPos(slot, "夜になりそうだ。家に帰ろう", 3.0f, 0.0f, 0);
    run.host.StepSeconds(0.5f);
    const engine::Rect player = PlayerOnScreen(hub);
    // Guards the checks below: a figure with no width on the screen would overlap nothing, and
    // they would pass without meaning.
    ASSERT_GT(player.width, 20.0f);
    const engine::Rect heart = UiRect(run, "Canvas/GameUI/PlayerFollowUI/Heart");
    std::vector<engine::Rect> notices;
    for (int slot : slots) {
        SCOPED_TRACE(slot);
        engine::GameObject* notice =
            ConstPosManager::Instance()->m_usingList()[static_cast<size_t>(slot)].Get();
        ASSERT_TRUE(notice);
        engine::Rect r;
        ASSERT_TRUE(engine::ui::ScreenRect(notice->rectTransform(), r));
        EXPECT_FALSE(Overlap(r, player)) << "over the player at y " << r.y << ".." << r.y + r.height;
        EXPECT_FALSE(Overlap(r, heart)) << "over the heart";
        notices.push_back(r);
    }
    EXPECT_FALSE(Overlap(notices[0], notices[1]));
}

TEST_F(HudScenario, OnABeastIslandTheIslandPanelKeepsClearOfTheDayLabel) {
    // The last beast island in the list is kept; any one would do. Entries can be empty, which is
    // why ref is tested before it is used.
    Island* beasts = nullptr;
    for (const auto& ref : hub->m_islandManager->m_createIslandList)
        if (ref && ref->m_islandInfo->m_islandType == IslandInfo::IslandType::ANIMAL_ISLAND)
            beasts = ref.Get();
    ASSERT_TRUE(beasts);
    hub->Player->transform()->SetPosition(beasts->GetPosition() + glm::vec3(0, 1, 0));
    run.host.StepSeconds(0.3f);
    // The panel has to be showing before its place is compared, since a rectangle alone does not
    // tell whether the element is visible.
    ASSERT_TRUE(run.host.Find("Canvas/GameUI/IslandInfo/MonsterLandUI")->activeInHierarchy());
    const engine::Rect panel = UiRect(run, "Canvas/GameUI/IslandInfo/MonsterLandUI");
    for (const char* day : {"Canvas/GameUI/DayPanel/AgeLabel", "Canvas/GameUI/DayPanel/AgeText"})
        EXPECT_FALSE(Overlap(panel, UiRect(run, day))) << day;
}

TEST_F(HudScenario, NoNumbersOverTheUnarmedPlayerOrTheItemsOnTheBeachButTheHeldWeaponsScore) {
    const auto* label = hub->Player->Find("TotalScoreText")->GetComponent<engine::TextMesh>();
    EXPECT_EQ(label->text, "") << "nothing in hand";
    // Counts the items that carry a label. Without the check that there is at least one, an empty
    // beach would pass.
    int lying = 0;
    for (const auto& ref : hub->m_ItemPopManager->GetPopItemByIsland().at(12))
        if (ref && ref->m_scoreUIText) {
            ++lying;
            EXPECT_EQ(ref->m_scoreUIText->text, "") << "an item lying to be picked up";
        }
    EXPECT_GT(lying, 0);

    Item* spear = hub->m_ItemPopManager->CreateHaveItem(Item::TYPE_ITEM::WEAPON, Item::TYPE_WEAPON::SPEAR_001,
                                                        std::nullopt, -1, 0, 1, "");
    ASSERT_TRUE(spear);
    // The expected text is taken from GetTotalScore after this change, not written as a number, so
    // the test checks that label and weapon agree and does not depend on how the score is worked
    // out.
    spear->SetPotential("power", 4);
    hub->m_itemManager->EquipWeapon(*spear);
    // The label gets one frame to follow the change of weapon.
    run.host.Step();
    EXPECT_EQ(label->text, std::to_string(spear->GetTotalScore()));
    EXPECT_NE(label->text, "");
}

} // namespace
