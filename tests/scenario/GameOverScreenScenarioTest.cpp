// The game-over screen on the real main scene after a death: the run's score, days and cause of
// death, the sword's card and the hints for what the run left, gems for the sword's total online
// (counted up, flown in, once more for a video), nothing sent or paid offline, the over-capacity
// question, and home to a clean title that is never drawn over the dead run.
#include <gtest/gtest.h>

#include "ScreenHelpers.h"
#include "engine/render/Camera.h"
#include "engine/services/Services.h"
#include "engine/ui/UIGeometry.h"
#include "game/characters/CharaBase.h"
#include "game/characters/CharaStatus.h"
#include "game/characters/EnemyManager.h"
#include "game/core/save/SaveLoad.h"
#include "game/core/ui/ItemUIInfo.h"
#include "game/items/ItemManager.h"
#include "game/screens/GameOverScene.h"
#include "game/screens/Network.h"
#include "game/screens/PurchaseManager.h"
#include "unit/core/SwordTestUtil.h"
#include "unit/net/TestHttpServer.h"

namespace {
using screens::Shown;
using screens::TextAt;
using DEATH = GameCommonManager::DEATH_REASON;
// Ends in a slash so that a child's name can be appended directly. The layer itself has to be
// looked up by its path without the slash.
const std::string kLayer = "Canvas/GameOverLayer/";

// The defaults describe a plain death by wounds on day 3 with 620 points. A test names just the
// fields it cares about: {.day = 4} keeps the cause and the score.
struct Death {
    DEATH reason = DEATH::DAMAGED;
    float score = 620.0f;
    int day = 3;
};

// A run from the title, ended by the death given; returns once the screen has popped in.
GameOverScene* Die(MainSceneRun& _run, const Death& _death, const std::function<void()>& _beforeDeath = {}) {
    GameCommonManager* hub = _run.hub;
    // The ASSERT macros work only in functions that return void, so a failed start or a death that
    // never comes is recorded with EXPECT and the helper goes on. Callers assert the returned
    // pointer themselves.
    EXPECT_TRUE(_run.StartRunAndAnswerTutorial());
    _run.host.StepSeconds(1.0f);
    // Runs inside the started run but before day, clock and score are written, so what the
    // callback does to those three is overwritten and the result screen shows the values of
    // _death.
    if (_beforeDeath) _beforeDeath();
    hub->m_passDay = _death.day;
    // No tick of the clock between here and the death.
    hub->m_oneTimeCnt = 0.0f;
    hub->m_score = _death.score;
    if (_death.reason == DEATH::GASHI) {
        // Hunger as the player's own loop finds it.
        hub->Player->GetComponent<CharaStatus>()->STA = 0.0f;
    } else {
        // No frame runs between these two writes, so the game meets the cause and the death flag
        // together. For hunger neither is written: STA at 0 leaves both to the game.
        hub->m_deathReason = _death.reason;
        hub->GetPlayer()->m_isDeath = true;
    }
    EXPECT_TRUE(
        _run.host.RunUntil([hub] { return hub->m_nowScene == GameCommonManager::NOW_SCENE::GAMEOVER; }, 100));
    _run.host.StepSeconds(0.6f);
    // The pointer is to a component of the scene, so it must not be used after _run is gone.
    return hub->m_gameOverLayer->GetComponent<GameOverScene>();
}

Item HeldSword(int _level, std::array<int, 5> _pote) {
    Item sword;
    sword.Setup(Item::TYPE_ITEM::WEAPON, Item::TYPE_WEAPON::SWORD_001);
    sword.m_level = _level;
    // The values go in by the order of POTENTIAL_KEYS. The array holds five, so POTENTIAL_NUM must
    // not grow beyond that without widening _pote here and in the callers.
    for (int i = 0; i < Item::POTENTIAL_NUM; ++i)
        sword.SetPotential(Item::POTENTIAL_KEYS[static_cast<size_t>(i)], _pote[static_cast<size_t>(i)]);
    return sword;
}

void Hold(MainSceneRun& _run, const Item& _item) {
    ItemManager& items = *_run.hub->m_itemManager;
    // What gets equipped is the item the list hands back, not the caller's _item, so the weapon in
    // hand is the one among the player's belongings.
    items.EquipWeapon(*items.AddItemToHaveList(_item, false));
}

// The run's best sword: saved as the craft saves a holy sword.
int SaveBest(MainSceneRun& _run, const Item& _sword) {
    // The save comes first because it yields the id that UpdateBestWeaponID needs. Holding a sword
    // through Hold does neither of the two steps.
    const int id = SaveLoad::SaveWeaponInfo(_sword, 1, "");
    _run.hub->UpdateBestWeaponID(id);
    return id;
}

// A missing object or one without a screen rectangle fails here with its path. Without that record
// the zero rectangle returned in its place could pass an overlap check unnoticed.
engine::Rect RectOf(const MainSceneRun& _run, const std::string& _path) {
    engine::Rect r{};
    engine::GameObject* obj = _run.host.Find(_path);
    EXPECT_TRUE(obj && engine::ui::ScreenRect(obj->rectTransform(), r)) << _path;
    return r;
}

// The comparisons are strict, so rectangles that merely touch do not overlap. With _a at x 0 and
// 100 wide and _b at x 100, the test 100 < 100 fails and the result is false.
bool Overlap(const engine::Rect& _a, const engine::Rect& _b) {
    return _a.x < _b.x + _b.width && _b.x < _a.x + _a.width && _a.y < _b.y + _b.height &&
           _b.y < _a.y + _a.height;
}

// The result's rows, card and buttons stand clear of the hint that holds that slot.
void ExpectClearOfTheHint(const MainSceneRun& _run, int _slot) {
    // The slot number is used directly as an index into the list. A failed ASSERT leaves just this
    // helper, and the calling test carries on.
    engine::GameObject* notice = ConstPosManager::Instance()->m_usingList()[static_cast<size_t>(_slot)].Get();
    ASSERT_TRUE(notice);
    engine::Rect hint{};
    ASSERT_TRUE(engine::ui::ScreenRect(notice->rectTransform(), hint));
    // A part is measured whether or not it is showing. With an empty hand ItemInfo is hidden, yet
    // its place has to be free of the hint as well.
    for (const char* part : {"Title", "ScoreTextRow", "AgeTextRow", "DeathReasonTextRow", "ItemInfo",
                             "GemRow", "CMButton", "SwordListButton", "RetryButton", "HomeButton"})
        EXPECT_FALSE(Overlap(RectOf(_run, kLayer + part), hint))
            << part << " under the hint of slot " << _slot;
}

// Reads the stored count, not the label m_text_gem. The label counts up over several ticks, so the
// two are compared separately where both matter.
int Gems(MainSceneRun& _run) {
    return _run.hub->m_purchaseManger->GetPurchaseInfo()->gem_num;
}

TEST(GameOverScreen, TheResultForEachCauseOfDeath) {
    struct Case {
        const char* name;
        DEATH reason;
        const char* text;
    };
    const Case cases[] = {
        {.name = "hunger", .reason = DEATH::GASHI, .text = "飢え"},
        {.name = "wounds", .reason = DEATH::DAMAGED, .text = "獣からの傷"},
        {.name = "the sea", .reason = DEATH::WATER, .text = "溺れた"},
        {.name = "hunger in sleep", .reason = DEATH::GASHI_NIGHT, .text = "就寝中に餓死"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new run for each cause. The days record is expected to be new in each of them, so no
        // record may carry over from the case before.
        MainSceneRun run;
        run.host.Step(2);
        GameOverScene* screen = Die(run, {.reason = c.reason, .score = 620.0f, .day = 3});
        ASSERT_TRUE(screen);
        // For hunger this checks the game's own finding, as Die only empties STA. For the other
        // causes it checks that the one written is still there after the change to GAMEOVER.
        EXPECT_EQ(run.hub->m_deathReason, c.reason);
        EXPECT_EQ(TextAt(run, kLayer + "DeathReasonText"), c.text);
        EXPECT_EQ(TextAt(run, kLayer + "ScoreText"), "620") << "the run's score, not 0";
        EXPECT_EQ(TextAt(run, kLayer + "AgeText"), "3");
        EXPECT_TRUE(Shown(run, kLayer + "Title"));
        EXPECT_TRUE(Shown(run, kLayer + "RetryButton"));
        EXPECT_TRUE(Shown(run, kLayer + "HomeButton"));
        EXPECT_NEAR(run.host.Find(kLayer + "BlackBG")->GetComponent<engine::ui::Graphic>()->color.a, 0.5f,
                    1e-3f);
        EXPECT_TRUE(Shown(run, kLayer + "NewMark2")) << "the first days record is new";
    }
}

TEST(GameOverScreen, TheCardAndTheHintForWhatTheRunLeft) {
    struct Case {
        const char* name;
        // With held empty and savedHoly false the run ends with nothing in hand. A held item is
        // only equipped, while savedHoly goes through SaveBest and leaves the hand as it is.
        std::optional<Item> held;
        bool savedHoly;
        bool card;
        int hintSlot;
        // An empty text means that the slot must show no notice.
        const char* hint;
        int gems;
    };
    // The total is 12 + 5 + 4 + 3 = 24. The 9 in fourth place does not count towards it, so a sum
    // over the whole array would give itself away as 33.
    const Item sword2 = HeldSword(2, {12, 5, 4, 9, 3});
    const Case cases[] = {
        {.name = "an empty hand",
         .card = false,
         .hintSlot = 8,
         .hint = GameOverScene::TEXT_MAKE_WEAPON,
         .gems = 0},
        {.name = "a spear",
         .held =
             [] {
                 // The spear gets a power of 7 so that the expected 0 gems follow from its not
                 // being a sword, and not from a weapon without any value.
                 Item spear;
                 spear.Setup(Item::TYPE_ITEM::WEAPON, Item::TYPE_WEAPON::SPEAR_001);
                 spear.m_level = 1;
                 spear.SetPotential("power", 7);
                 return spear;
             }(),
         .card = false,
         .hintSlot = 8,
         .hint = GameOverScene::TEXT_MAKE_SWORD,
         .gems = 0},
        {.name = "a level 2 sword",
         .held = sword2,
         .card = true,
         .hintSlot = 1,
         .hint = "聖剣を作るには\u00A0Lv.3以上の武器を作る必要があります",
         .gems = 12 + 5 + 4 + 3},
        {.name = "a saved holy sword",
         .savedHoly = true,
         .card = true,
         .hintSlot = 1,
         .hint = "",
         .gems = 30 + 10 + 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainSceneRun run;
        run.host.Step(2);
        const int gemsBefore = 0;
        GameOverScene* screen = Die(run, {}, [&] {
            if (c.held) Hold(run, *c.held);
            if (c.savedHoly) SaveBest(run, MakeHolySword(12, "試しの剣", {30, 10, 10, 5, 0}));
        });
        ASSERT_TRUE(screen);
        EXPECT_EQ(Shown(run, kLayer + "ItemInfo"), c.card);
        EXPECT_EQ(screens::NoticeAt(c.hintSlot), c.hint);
        // Looks at the first character of the text. For the saved holy sword it is the terminating
        // zero, and the check is skipped, because it asserts that a notice is present in the slot.
        if (*c.hint) ExpectClearOfTheHint(run, c.hintSlot);
        EXPECT_EQ(TextAt(run, kLayer + "SwordScoreText"), std::to_string(c.gems));
        // Still holds the amount of this run. A video pays the same amount again, and the video
        // test finds the counter at 0 after that.
        EXPECT_EQ(GameOverScene::s_addedGemNum, c.gems);
        // The payment is not instant: the stored count and the label are read only after these two
        // seconds.
        run.host.StepSeconds(2.0f);
        EXPECT_EQ(Gems(run), gemsBefore + c.gems) << "online: the sword's total in gems";
        EXPECT_EQ(run.hub->m_text_gem->text, std::to_string(gemsBefore + c.gems));
        // Without a card the result is fully checked at this point; what follows reads the parts
        // of the card.
        if (!c.card) continue;
        ItemUIInfo& card = *screen->itemInfo;
        EXPECT_EQ(TextAt(run, kLayer + "ItemInfo/ScorePlate/Value"), std::to_string(c.gems));
        EXPECT_EQ(card.m_holyTitleMark->activeSelf(), c.savedHoly);
        EXPECT_EQ(card.m_particle->activeSelf(), c.savedHoly);
        // Counts the marks that are on instead of naming one, so a card that lights the wrong
        // number of them fails: one for the holy sword, none for the level 2 sword.
        int marks = 0;
        for (const auto& mark : card.m_holyRateMark)
            marks += mark->activeSelf() ? 1 : 0;
        EXPECT_EQ(marks, c.savedHoly ? 1 : 0);
        if (c.savedHoly) {
            EXPECT_EQ(TextAt(run, kLayer + "ItemInfo/Text_name"), "試しの剣");
            EXPECT_EQ(TextAt(run, kLayer + "ItemInfo/Text_level"), "Lv.3");
            // Only the beginning is compared, which is the first of the five values; the remaining
            // text is left open.
            EXPECT_TRUE(screens::TextAt(run, kLayer + "ItemInfo/Potential").starts_with("攻撃力 30"));
            EXPECT_TRUE(Shown(run, kLayer + "NewMark1")) << "a new best sword";
        } else {
            EXPECT_EQ(TextAt(run, kLayer + "ItemInfo/Text_level"), "Lv.2");
            // This sword was held but never saved or passed to UpdateBestWeaponID by the test, so
            // it must not be marked as a new best.
            EXPECT_FALSE(Shown(run, kLayer + "NewMark1"));
        }
    }
}

// The video service swapped for one the test plays, and put back after.
struct VideoDouble {
    // The members take their initial values before this body runs, so the fake in video already
    // exists when it is installed, and was has kept the earlier service.
    VideoDouble() : was(engine::Services::Get().rewardedVideo) {
        engine::Services::Get().rewardedVideo = video;
    }
    // Restoring in the destructor also covers a failed ASSERT, which leaves the test early.
    // Otherwise the fake would stay in the shared Services for later tests.
    ~VideoDouble() { engine::Services::Get().rewardedVideo = was; }
    // A copy would put the service back a second time, at a moment of its own, so copying is ruled
    // out.
    VideoDouble(const VideoDouble&) = delete;
    VideoDouble& operator=(const VideoDouble&) = delete;
    std::shared_ptr<engine::IRewardedVideo> was;
    std::shared_ptr<engine::FakeRewardedVideo> video = std::make_shared<engine::FakeRewardedVideo>();
};

TEST(GameOverScreen, GemsCountUpFlyInAndAVideoPaysThemOnceMore) {
    MainSceneRun run;
    run.host.Step(2);
    // Declared after run and therefore destroyed before it: the earlier service is back in place
    // while the scene still exists.
    VideoDouble videoDouble;
    auto& video = videoDouble.video;
    std::vector<std::string> shown;
    int iconsMost = 0;
    GameOverScene* screen = nullptr;
    {
        // The start and the death are played out here instead of through Die, which lets 0.6
        // seconds pass after the change to GAMEOVER. The first steps of the count would be over by
        // then.
        GameCommonManager* hub = run.hub;
        EXPECT_TRUE(run.StartRunAndAnswerTutorial());
        SaveBest(run, MakeHolySword(7, "七十三の剣", {40, 20, 10, 5, 3}));
        hub->GetPlayer()->m_isDeath = true;
        ASSERT_TRUE(run.host.RunUntil(
            [hub] { return hub->m_nowScene == GameCommonManager::NOW_SCENE::GAMEOVER; }, 100));
        screen = hub->m_gameOverLayer->GetComponent<GameOverScene>();
        shown.push_back(hub->m_text_gem->text);
        for (int i = 0; i < 60; ++i) {
            run.host.Step();
            // Only changes are kept, so a number that stands for several frames appears once and
            // the list can be compared with the expected ticks whatever the frame rate of the
            // label.
            if (shown.back() != hub->m_text_gem->text) shown.push_back(hub->m_text_gem->text);
            int icons = 0;
            for (engine::GameObject* child : hub->m_mainCanvas->ChildObjects())
                icons += child->name == "icon_gem" ? 1 : 0;
            // Icons appear and vanish during these 60 frames, so the largest number seen in one
            // frame is kept, not the number at the end.
            iconsMost = std::max(iconsMost, icons);
        }
    }
    // 73 gems from 0: 15 ticks of 4 (0, 4, ..., 52), then 73; 73 / 10 + 1 = 8 icons.
    const std::vector<std::string> ticks = {"0",  "4",  "8",  "12", "16", "20", "24", "28",
                                            "32", "36", "40", "44", "48", "52", "73"};
    EXPECT_EQ(shown, ticks);
    EXPECT_EQ(iconsMost, 8);
    for (engine::GameObject* child : run.hub->m_mainCanvas->ChildObjects())
        EXPECT_NE(child->name, "icon_gem") << "the icons are gone once landed";
    EXPECT_EQ(Gems(run), 73);

    // The offer comes one time in two; when it shows, the video pays the same again, once.
    video->Load();
    // If one call in two shows the button, forty misses in a row have a chance of 1 in 2 to the
    // 40th. The loop stops at the first success, and the ASSERT below reports the case where none
    // came.
    for (int i = 0; i < 40 && !Shown(run, kLayer + "CMButton"); ++i)
        screen->ShowCMButton();
    run.host.StepSeconds(1.0f);
    ASSERT_TRUE(Shown(run, kLayer + "CMButton"));
    EXPECT_NEAR(run.host.Find(kLayer + "CMButton")->transform()->localScale().x, 0.7f, 1e-3f);
    ASSERT_TRUE(run.host.Tap(kLayer + "CMButton"));
    run.host.Step();
    EXPECT_FALSE(Shown(run, kLayer + "CMButton"));
    ASSERT_TRUE(video->IsShowing());
    // Reward and close are two separate signals, given in this order. The result is asserted so
    // that the gem checks below do not run on a reward that was never accepted.
    ASSERT_TRUE(video->TriggerReward());
    video->TriggerClose();
    EXPECT_EQ(Gems(run), 73) << "the reward lands a frame later";
    run.host.StepSeconds(3.0f);
    // 73 for the sword and 73 for the video make 146. The amount to pay again is used up with
    // that, which the counter at 0 confirms.
    EXPECT_EQ(Gems(run), 146);
    EXPECT_EQ(GameOverScene::s_addedGemNum, 0);
    screen->Comp_video();
    EXPECT_EQ(Gems(run), 146) << "a second reward pays nothing";
    EXPECT_TRUE(video->IsReady()) << "the next video is asked for after a close";
}

TEST(GameOverScreen, OfflineTheResultShowsButNothingIsSentOrPaid) {
    // Answers whatever reaches it with status 500 and records the request, so an empty record at
    // the end shows that nothing arrived. Declared before run, it outlives the scene that might
    // still call it.
    testutil::TestHttpServer stub;
    stub.SetHandler([](const testutil::RecordedRequest&) { return testutil::StubReply{.status = 500}; });
    MainSceneRun run({.online = false});
    engine::Settings::Set("backend_url", stub.Url("/parse"));
    run.host.StepSeconds(1.0f);
    // The notice has to be answered first, as Die plays its start from the title.
    ASSERT_TRUE(screens::AnswerOneButton(run)) << "the title's offline notice";
    VideoDouble video;
    // With a video ready, the lack of one cannot be the reason why CMButton stays hidden.
    video.video->SetReady(true);
    GameOverScene* screen = Die(run, {}, [&] {
        SaveBest(run, MakeHolySword(12, "試しの剣", {30, 10, 10, 5, 0}));
    });
    ASSERT_TRUE(screen);
    EXPECT_TRUE(Shown(run, kLayer + "ItemInfo"));
    // The score of the sword still shows offline, 30 + 10 + 10 = 50, although no gems are paid for
    // it.
    EXPECT_EQ(TextAt(run, kLayer + "SwordScoreText"), "50");
    EXPECT_EQ(screens::NoticeAt(GameOverScene::NOTICE_SLOT_HINT), GameOverScene::TEXT_OFFLINE_GEMS);
    ExpectClearOfTheHint(run, GameOverScene::NOTICE_SLOT_HINT);
    // Longer than the two seconds after which the online case finds its gems paid, so a payment
    // that was merely late would show up here.
    run.host.StepSeconds(3.0f);
    EXPECT_EQ(Gems(run), 0);
    EXPECT_FALSE(Shown(run, kLayer + "CMButton"));
    EXPECT_TRUE(stub.Recorded().empty()) << "nothing sent";
}

TEST(GameOverScreen, MoreSwordsThanTabletsAsksToMakeRoom) {
    MainSceneRun run;
    run.host.Step(2);
    GameOverScene* screen = Die(run, {}, [&] {
        // Six swords with totals rising from 10 + 5 + 5 = 20 to 25, each saved under a name of its
        // own. The count of six is checked below before the question is expected.
        for (int i = 0; i < 6; ++i)
            SaveBest(run, MakeHolySword(10 + i, "剣" + std::to_string(i), {10 + i, 5, 5, 5, 0}));
    });
    ASSERT_TRUE(screen);
    EXPECT_EQ(Item::CountShowWeapon(), 6);
    // Die returns 0.6 seconds after the change to GAMEOVER, when the question must not be up yet;
    // one second later it must be.
    EXPECT_EQ(screens::OneButtonText(run), "") << "asked after a second";
    run.host.StepSeconds(1.0f);
    EXPECT_EQ(screens::OneButtonText(run), GameOverScene::TEXT_OVER_STONE);
}

TEST(GameOverScreen, HomeLeadsToACleanTitleAndARecordOver50AsksForAReview) {
    struct Case {
        const char* name;
        std::array<int, 5> pote;
        bool review;
    };
    // The two cases sit on either side of the limit: 30 + 11 + 10 = 51 and 30 + 10 + 10 = 50. The
    // 1 in fourth place is not counted; if it were, the second case would reach 51 and ask as
    // well.
    const Case cases[] = {
        {.name = "51 gems", .pote = {30, 11, 10, 1, 0}, .review = true},
        {.name = "50 gems", .pote = {30, 10, 10, 1, 0}, .review = false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainSceneRun run;
        GameCommonManager* hub = run.hub;
        run.host.Step(2);
        ASSERT_TRUE(Die(run, {.day = 4}, [&] { SaveBest(run, MakeHolySword(20, "帰りの剣", c.pote)); }));
        EXPECT_EQ(screens::NoticeAt(GameOverScene::NOTICE_SLOT_HOLY), "") << "a holy sword needs no hint";
        ASSERT_TRUE(run.host.Tap(kLayer + "HomeButton"));
        // Three frames after the tap the white fade has to be under way. The title is examined
        // only after a further second and a half.
        run.host.Step(3);
        EXPECT_TRUE(Shown(run, "Canvas/WhiteFade"));
        run.host.StepSeconds(1.5f);
        EXPECT_EQ(hub->m_nowScene, GameCommonManager::NOW_SCENE::TITLE);
        EXPECT_FALSE(Shown(run, "Canvas/GameOverLayer"));
        EXPECT_FALSE(Shown(run, "Canvas/GameUI")) << "no head-up display of the dead run";
        EXPECT_FALSE(Shown(run, "Main Camera")) << "the dead run's world is not drawn";
        // The whole list is compared, so one additional active camera fails the test even when the
        // title's camera is the main one.
        EXPECT_EQ(engine::Camera::allCameras(), std::vector<engine::Camera*>{engine::Camera::main()});
        EXPECT_EQ(engine::Camera::main()->gameObject(), run.host.Find("TitleCamera"));
        for (const char* demo : {"DemoIsland", "Seagulls", "DemoAnimals"})
            EXPECT_TRUE(Shown(run, demo)) << demo;
        EXPECT_TRUE(Shown(run, "Canvas/OpeningLayer/TitleUI"));
        EXPECT_TRUE(Shown(run, "Canvas/OpeningLayer/TouchStart"));
        EXPECT_EQ(TextAt(run, "Canvas/OpeningLayer/TitleUI/Records/HighScore/Value"), "4")
            << "the days record, without decimals";
        EXPECT_EQ(hub->m_audioManager->GetPlayBGMID(), static_cast<int>(AudioManager::ID_BGM::BGM1));
        // One comparison serves both cases: the request has to be there with 51 gems and must be
        // absent with 50.
        EXPECT_EQ(TextAt(run, "Canvas/GeneralPopup/Title") == "レビューのお願い", c.review);

        // And a new run starts from it as the first did.
        if (c.review) {
            // The request is declined before the next start, which is played from the title
            // beneath it.
            ASSERT_TRUE(screens::TapAndSettle(run, "Canvas/GeneralPopup/Cancel"));
        }
        ASSERT_TRUE(run.StartRunAndAnswerTutorial());
        EXPECT_TRUE(Shown(run, "Canvas/GameUI"));
        EXPECT_FALSE(hub->IsGameOver());
    }
}

} // namespace
