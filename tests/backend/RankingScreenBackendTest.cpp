// The title's screens against the real local backend, two installs side by side, all by taps: each
// ends a run on the game-over screen (which uploads the records and pays the sword's total in gems),
// goes home and opens the ranking, where the second sees both records in order with their medals,
// the other's sword in the detail pane, and its own row by the jump.
#include <chrono>

#include "BackendFixture.h"
#include "game/characters/CharaBase.h"
#include "game/core/save/SaveLoad.h"
#include "game/screens/GameOverScene.h"
#include "game/screens/OpeningScene.h"
#include "game/screens/PurchaseManager.h"
#include "game/screens/RankingLayer.h"
#include "scenario/ScreenHelpers.h"
#include "unit/core/SwordTestUtil.h"

namespace {
using backendtest::PumpUntil;
using backendtest::PumpUntilIdle;
using screens::Shown;
using screens::TextAt;
const std::string kRanking = "Canvas/OpeningLayer/RankingLayer/";

// Above what the other backend tests write, and above this test's earlier runs for days at a time:
// each run's values grow by at least 1 day and 2 points a second, and the two installs of one run
// differ by less than that.
struct Tops {
    int day;
    int sword;
};
Tops TopsNow() {
    const long long now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return {.day = 3000000 + static_cast<int>(now % 500000),
            .sword = 2500000 + 2 * static_cast<int>(now % 200000)};
}

// A holy sword of that total (each potential is bounded at a million).
Item SwordOfTotal(int _design, const std::string& _name, int _total) {
    return MakeHolySword(_design, _name, {1000000, 1000000, _total - 2000000, 0, 0});
}

// A run from the title ended by death with this best sword on that day at that clock; then home.
void PlayAndDie(MainSceneRun& _run, int _day, uint32_t _clock, const Item& _sword) {
    GameCommonManager* hub = _run.hub;
    ASSERT_TRUE(_run.StartRunAndAnswerTutorial());
    hub->UpdateBestWeaponID(SaveLoad::SaveWeaponInfo(_sword, 1, ""));
    hub->m_passDay = _day;
    hub->m_passTime = _clock;
    hub->m_oneTimeCnt = 0.0f;
    hub->GetPlayer()->m_isDeath = true;
    ASSERT_TRUE(
        _run.host.RunUntil([hub] { return hub->m_nowScene == GameCommonManager::NOW_SCENE::GAMEOVER; }, 100));
    // The screen uploads the bests and counts the ranks.
    ASSERT_TRUE(
        PumpUntil(_run, [&] { return Network::s_myRank_weapon > 0 && !Network::IsWaitingNetwork(); }));
    _run.host.StepSeconds(2.0f);
    ASSERT_TRUE(_run.host.Tap("Canvas/GameOverLayer/HomeButton"));
    _run.host.StepSeconds(1.5f);
    ASSERT_EQ(hub->m_nowScene, GameCommonManager::NOW_SCENE::TITLE);
    // A new best sword of more than 50 gems asks for a review on the way home, once per install.
    ASSERT_EQ(TextAt(_run, "Canvas/GeneralPopup/Title"), "レビューのお願い");
    ASSERT_TRUE(screens::TapAndSettle(_run, "Canvas/GeneralPopup/Cancel"));
}

// The records this test made, removed with the operator's key when it ends however it ends, so
// that its high values do not sit on top of the next run's ranking.
struct MadeRecords {
    ~MadeRecords() {
        for (const auto& [cls, id] : made)
            if (!id.empty())
                backendtest::Direct("DELETE", "/classes/" + cls + "/" + id, std::nullopt, "", {}, true);
    }
    void Keep() {
        made.emplace_back("HighScore", Network::s_userInfo_obj_id);
        made.emplace_back("Weapon", Network::s_weaponScore_obj_id);
    }
    std::vector<std::pair<std::string, std::string>> made;
};

void OpenRanking(MainSceneRun& _run) {
    ASSERT_TRUE(_run.host.Tap("Canvas/OpeningLayer/TitleUI/Menu/RankingButton"));
    ASSERT_TRUE(PumpUntil(_run, [&] {
        return Shown(_run, kRanking + "Scroll/ScoreContent/Row1") && !Network::IsWaitingNetwork();
    }));
    _run.host.StepSeconds(0.5f);
}

TEST(BackendRankingScreen, TwoInstallsFromTheGameOverScreenToTheRanking) {
    const Tops tops = TopsNow();
    const std::string nameA = "探検家A" + std::to_string(tops.day % 1000);
    const std::string nameB = "探検家B" + std::to_string(tops.day % 1000);
    const Item swordA = SwordOfTotal(31, "天空の剣", tops.sword);
    const Item swordB = SwordOfTotal(77, "大地の剣", tops.sword - 1);
    MadeRecords made;
    {
        MainSceneRun a;
        ASSERT_TRUE(backendtest::UseLocalBackend());
        Network::s_userName = nameA;
        a.host.Step(2);
        PlayAndDie(a, tops.day, 50, swordA);
        made.Keep();
        EXPECT_EQ(a.hub->m_purchaseManger->GetPurchaseInfo()->gem_num, tops.sword)
            << "the sword's total in gems";
        EXPECT_EQ(TextAt(a, "Canvas/OpeningLayer/TitleUI/Records/Rank/Value"), "1");
    }
    MainSceneRun b;
    ASSERT_TRUE(backendtest::UseLocalBackend());
    Network::s_userName = nameB;
    b.host.Step(2);
    PlayAndDie(b, tops.day, 25, swordB);
    made.Keep();
    OpenRanking(b);

    const std::string rows = kRanking + "Scroll/ScoreContent/";
    EXPECT_EQ(TextAt(b, rows + "Row0/NameText"), nameA);
    EXPECT_EQ(TextAt(b, rows + "Row1/NameText"), nameB);
    EXPECT_TRUE(Shown(b, rows + "Row0/Medal1"));
    EXPECT_TRUE(Shown(b, rows + "Row1/Medal2"));
    EXPECT_FALSE(Shown(b, rows + "Row1/RankText"));
    // Days 3000000.5 and 3000000.25, shown without decimals.
    EXPECT_EQ(TextAt(b, rows + "Row0/ValueText"), RankingLayer::DaysText(tops.day + 1));
    EXPECT_EQ(TextAt(b, rows + "Row1/ValueText"), RankingLayer::DaysText(tops.day));
    EXPECT_EQ(TextAt(b, kRanking + "MyRank/MyRankText"), "2");
    // The first rank's sword is the other install's, rebuilt from its weapon-info string.
    EXPECT_EQ(TextAt(b, kRanking + "Detail/NameText"), "天空の剣");
    EXPECT_EQ(TextAt(b, kRanking + "Detail/CreatorPlate/Name"), nameA);
    EXPECT_EQ(TextAt(b, kRanking + "Detail/ScorePlate/Value"), std::to_string(tops.sword));

    ASSERT_TRUE(b.host.Tap(kRanking + "WeaponTab"));
    ASSERT_TRUE(PumpUntil(
        b, [&] { return Shown(b, kRanking + "Scroll/WeaponContent/Row1") && !Network::IsWaitingNetwork(); }));
    b.host.StepSeconds(0.5f);
    const std::string swords = kRanking + "Scroll/WeaponContent/";
    EXPECT_EQ(TextAt(b, swords + "Row0/NameText"), "天空の剣");
    EXPECT_EQ(TextAt(b, swords + "Row0/ValueText"), std::to_string(tops.sword));
    EXPECT_EQ(TextAt(b, swords + "Row1/ValueText"), std::to_string(tops.sword - 1));
    EXPECT_EQ(TextAt(b, swords + "Row1/NameText"), "大地の剣");
    EXPECT_EQ(TextAt(b, kRanking + "MyRank/MyRankText"), "2");

    ASSERT_TRUE(screens::TapAndSettle(b, kRanking + "MyRank/ToMyRankButton"));
    EXPECT_EQ(TextAt(b, kRanking + "Detail/NameText"), "大地の剣");
    EXPECT_EQ(TextAt(b, kRanking + "Detail/CreatorPlate/Name"), nameB);
    ASSERT_TRUE(screens::TapAndSettle(b, kRanking + "CloseButton"));
    EXPECT_TRUE(b.hub->GetOpeningLayer()->m_openLayerIDStack.empty());
}

} // namespace
