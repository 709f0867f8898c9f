// Pop-ups and notices: question buttons act once, notices take fixed slots for their time, once-per-
// launch flags, clearing notices, and the review request that is asked at most once ever.
#include <gtest/gtest.h>

#include "engine/services/Services.h"
#include "engine/settings/Settings.h"

#include "PopupTestScene.h"
#include "TempSaveStore.h"
#include "engine/core/Statics.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/ui/FlgManager.h"
#include "game/core/util/GameUtility.h"
#include "game/core/ui/Popup.h"
#include "game/core/save/SaveLoad.h"

namespace {

struct PopupTest : ::testing::Test {
    // A frame lasts 0.1 s, so StepSeconds(0.5f) is about five frames and Step(1) lands in the
    // middle of a tween.
    PopupTestScene world{0.1f};

    // Windows already marked for destruction still sit in the scene for a while. They are left
    // out, so a closed or cleared pop-up stops counting at once.
    std::vector<Popup*> Windows() const {
        std::vector<Popup*> out;
        for (Popup* p : world.host.scene().FindObjectsOfType<Popup>(true))
            if (!p->gameObject()->IsDestroyPending()) out.push_back(p);
        return out;
    }
    // A slot id of -1 marks a question window; anything else is a notice.
    int Notices() const {
        int n = 0;
        for (Popup* p : Windows())
            if (p->m_posID() != -1) ++n;
        return n;
    }
    // Gives an empty string for a window without a Popup or without a text, so a broken template
    // fails the comparison and doesn't crash the test.
    static std::string Message(engine::GameObject* _window) {
        auto* p = _window->GetComponent<Popup>();
        return p && p->m_text ? p->m_text->text : "";
    }
};

TEST_F(PopupTest, QuestionClosesByEitherButtonAfterTheCallersAction) {
    for (bool ok : {true, false}) {
        std::vector<std::string> log;
        engine::GameObject* win = GameUtility::ShowPopup(
            "本当に？", "確認", [&] { log.push_back("ok"); }, [&] { log.push_back("cancel"); });
        ASSERT_TRUE(win);
        Popup* popup = win->GetComponent<Popup>();
        EXPECT_EQ(Message(win), "本当に？");
        EXPECT_EQ(popup->m_title->text, "確認");
        EXPECT_EQ(win->transform()->parent(), nullptr) << "no hub canvas in this scene";
        world.host.StepSeconds(0.5f);
        EXPECT_NEAR(win->transform()->localScale().x, 1.0f, 1e-4f) << "popped in";
        (ok ? popup->m_button_ok : popup->m_button_cancel)->Press();
        // Checked before any frame is stepped: the caller's action runs inside Press itself, not
        // after the closing tween.
        EXPECT_EQ(log, std::vector<std::string>{ok ? "ok" : "cancel"});
        EXPECT_TRUE(popup->IsClosing());
        // Taken while the window still exists. The reference turns false once the object is
        // destroyed, whereas the raw pointer would dangle and must not be used after the next
        // step.
        engine::Ref<engine::GameObject> ref = win;
        world.host.StepSeconds(0.5f);
        EXPECT_FALSE(ref) << "destroyed after the shrink";
    }
}

TEST_F(PopupTest, ButtonsActOnceEvenDuringTheClosingTween) {
    int oks = 0, cancels = 0;
    engine::GameObject* win = GameUtility::ShowPopup(
        "?", "", [&] { ++oks; }, [&] { ++cancels; });
    Popup* popup = win->GetComponent<Popup>();
    world.host.StepSeconds(0.5f);
    popup->m_button_ok->Press();
    // One frame leaves the shrink unfinished. The assert below makes sure the extra presses reach
    // a window that is still active, since otherwise they would prove nothing.
    world.host.Step(1); // mid-shrink
    ASSERT_TRUE(win->activeInHierarchy());
    popup->m_button_ok->Press();
    popup->m_button_cancel->Press();
    world.host.StepSeconds(0.5f);
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 0);
}

TEST_F(PopupTest, OneButtonMessageAndNamedTemplate) {
    // The last argument asks for the one-button window, whose cancel button is a null pointer. A
    // tutorial differs: it has both buttons and hides the one it doesn't need.
    engine::GameObject* msg = GameUtility::ShowPopup("お知らせ", "", nullptr, nullptr, true);
    ASSERT_TRUE(msg);
    EXPECT_FALSE(msg->GetComponent<Popup>()->m_button_cancel);
    int resumed = 0;
    engine::GameObject* tut = GameUtility::ShowPopupByName(
        "Prefab/UI/Tutorial_HP", "hoge", "", [&] { ++resumed; }, nullptr, glm::vec3(0.0f, 30.0f, 0.0f), -1);
    ASSERT_TRUE(tut);
    EXPECT_NEAR(tut->transform()->localPosition().y, 30.0f, 1e-4f);
    EXPECT_EQ(tut->Find("Page")->GetComponent<engine::ui::Text>()->text.find("hoge"), std::string::npos)
        << "a tutorial shows its own page";
    world.host.StepSeconds(0.5f);
    tut->GetComponent<Popup>()->m_button_ok->Press();
    EXPECT_EQ(resumed, 1);
}

TEST_F(PopupTest, TutorialShowsOnlyTheButtonThatCarriesTheCallersAction) {
    // Closing a tutorial by a button without the caller's action would leave the game paused.
    struct Case {
        const char* path;
        bool withOk, withCancel;
    } cases[] = {{"Prefab/UI/Tutorial_HP", true, false}, {"Prefab/UI/Tutorial_go_home", false, true}};
    for (const Case& c : cases) {
        int acted = 0;
        // Typed as PopupAction so that the conditional expressions below can mix it with nullptr,
        // which becomes an empty action.
        GameUtility::PopupAction act = [&] { ++acted; };
        engine::GameObject* tut = GameUtility::ShowPopupByName(
            c.path, "hoge", "", c.withOk ? act : nullptr, c.withCancel ? act : nullptr, std::nullopt, -1);
        ASSERT_TRUE(tut) << c.path;
        Popup* p = tut->GetComponent<Popup>();
        // Both buttons exist in either case and only their active state differs, so neither
        // pointer is null here.
        EXPECT_EQ(p->m_button_ok->gameObject()->activeSelf(), c.withOk) << c.path;
        EXPECT_EQ(p->m_button_cancel->gameObject()->activeSelf(), c.withCancel) << c.path;
    }
}

TEST_F(PopupTest, TemplateThatIsNotLoadedShowsNothing) {
    EXPECT_FALSE(
        GameUtility::ShowPopupByName("Prefab/UI/NoSuchPopup", "x", "", nullptr, nullptr, std::nullopt, -1));
    // Pop-ups are built from the cache in the ResourceManager, so removing the entry is enough to
    // make ShowPopup return null. The fixture is rebuilt for each test, so the others still find
    // it.
    world.resources->m_objResources.erase("Prefab/UI/GeneralPopup");
    EXPECT_FALSE(GameUtility::ShowPopup("x", "", nullptr, nullptr));
    EXPECT_TRUE(Windows().empty());
}

TEST_F(PopupTest, NoticeTemplatesByColourIndex) {
    struct Case {
        int color;
        const char* name;
    };
    // All three notices name slot 4 with no time between them, and all appear. This call stores
    // the slot id on the window but doesn't refuse a taken slot; the ConstPos variant does that.
    for (const Case& c : {Case{0, "GeneralPopup_noBtn"}, Case{1, "GeneralPopup_noBtn_Red"},
                          Case{2, "GeneralPopup_noBtn_big"}}) {
        engine::GameObject* n =
            GameUtility::ShowPopupNoneBtn("通知", glm::vec2(10.0f, 20.0f), 1.0f, 0.0f, 4, c.color);
        ASSERT_TRUE(n) << c.color;
        EXPECT_EQ(n->name, c.name);
        EXPECT_NEAR(n->transform()->localPosition().x, 10.0f, 1e-4f);
        EXPECT_EQ(n->GetComponent<Popup>()->m_posID(), 4);
    }
    // The values just outside the valid range 0 to 2, one on each side, give null.
    EXPECT_FALSE(GameUtility::ShowPopupNoneBtn("通知", glm::vec2(0.0f), 1.0f, 0.0f, 4, 3));
    EXPECT_FALSE(GameUtility::ShowPopupNoneBtn("通知", glm::vec2(0.0f), 1.0f, 0.0f, 4, -1));
}

TEST_F(PopupTest, NoticeClosesItselfAfterTimePlusOffset) {
    // Shown for 3.0 s after an offset of 0.5 s, so the slot is due to be freed at 3.5 s. The
    // checks fall at 0.4 s, before the pop-in, at 3.6 s, just after the release, and at 3.9 s,
    // when the shrink is over too.
    GameUtility::ShowPopupNoneBtnAtConstPos(3, "備蓄肉はホームに送られました", 3.0f, 0.5f, 0);
    ASSERT_EQ(Notices(), 1);
    EXPECT_FALSE(world.slots->IsEmptyID(3));
    world.host.StepSeconds(0.4f);
    EXPECT_FALSE(Windows()[0]->gameObject()->activeSelf() && Windows()[0]->transform()->localScale().x > 0.0f)
        << "the offset delays the pop-in";
    world.host.StepSeconds(3.2f);
    EXPECT_TRUE(world.slots->IsEmptyID(3)) << "slot freed after 3.5 s";
    world.host.StepSeconds(0.3f);
    EXPECT_EQ(Notices(), 0);
}

TEST_F(PopupTest, SlotTableOfNotices) {
    struct Step {
        float at; // seconds after the first notice
        int slot;
        float time;
        int color;
        // An empty flag means no once-per-launch limit, so such notices can be repeated.
        const char* flag;
        bool shown;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // In the last case the notice flagged "lost" is dropped at 0.5 s because slot 8 is held until
    // 3 s. At 4 s the slot is free, yet nothing shows, because the first attempt already used the
    // flag.
    const Case cases[] = {
        {"second notice in a taken slot is dropped", {{0, 3, 3, 0, "", true}, {1, 3, 3, 0, "", false}}},
        {"the slot is free again after its time", {{0, 3, 1, 0, "", true}, {1.3f, 3, 1, 0, "", true}}},
        {"other slots are independent",
         {{0, 3, 3, 0, "", true}, {0, 4, 3, 1, "", true}, {0, 12, 3, 2, "", true}}},
        {"a bad colour shows nothing and leaves the slot free",
         {{0, 6, 3, 7, "", false}, {0, 6, 3, 0, "", true}}},
        {"a flag shows once per launch", {{0, 7, 1, 0, "once", true}, {2, 7, 1, 0, "once", false}}},
        {"a flag is used up even when the slot is taken",
         {{0, 8, 3, 0, "", true}, {0.5f, 8, 1, 0, "lost", false}, {4, 8, 1, 0, "lost", false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the shared scene between cases. Five seconds is longer than any notice time in
        // the table, so a release timer left from one case can't free a slot in the next. Flags
        // are not reset, so each case needs flag names of its own.
        GameUtility::DestroyAllPopup();
        world.host.StepSeconds(5.0f);
        for (auto& slot : world.slots->m_usingList())
            slot = nullptr;
        float now = 0.0f;
        for (const Step& s : c.steps) {
            // Steps only the difference to the previous time, so entries with the same time happen
            // in the same frame.
            if (s.at > now) world.host.StepSeconds(s.at - now);
            now = std::max(now, s.at);
            const int before = Notices();
            GameUtility::ShowPopupNoneBtnAtConstPos(s.slot, "通知", s.time, 0.0f, s.color, s.flag);
            // Compares the change in the count and not the total, because notices from earlier
            // steps may still be on screen.
            EXPECT_EQ(Notices() - before, s.shown ? 1 : 0) << "at " << s.at << " slot " << s.slot;
        }
    }
}

TEST_F(PopupTest, FlagsComeBackAfterARestart) {
    // The first call for a key returns true and marks it; later calls return false until the
    // statics are reset.
    EXPECT_TRUE(FlgManager::InputFlg("Prefab/UI/Tutorial_go_home"));
    EXPECT_FALSE(FlgManager::InputFlg("Prefab/UI/Tutorial_go_home"));
    engine::Statics::ResetAll(); // a new launch builds a new main scene
    EXPECT_TRUE(FlgManager::InputFlg("Prefab/UI/Tutorial_go_home"));
}

TEST_F(PopupTest, DestroyAllPopupLeavesQuestions) {
    engine::GameObject* question = GameUtility::ShowPopup("?", "", nullptr, nullptr);
    // Ten seconds is far longer than this test runs, so neither notice can disappear by timing
    // out.
    GameUtility::ShowPopupNoneBtnAtConstPos(1, "a", 10.0f, 0.0f, 0);
    GameUtility::ShowPopupNoneBtnAtConstPos(9, "b", 10.0f, 0.0f, 1);
    ASSERT_EQ(Notices(), 2);
    GameUtility::DestroyAllPopup();
    world.host.Step(1);
    EXPECT_EQ(Notices(), 0);
    EXPECT_TRUE(world.slots->IsEmptyID(1));
    EXPECT_TRUE(world.slots->IsEmptyID(9));
    // Also guards the index below, which needs at least one window.
    ASSERT_EQ(Windows().size(), 1u);
    EXPECT_EQ(Windows()[0]->gameObject(), question);
}

TEST_F(PopupTest, ClearedNoticesTimerStillFreesItsSlotLater) {
    GameUtility::ShowPopupNoneBtnAtConstPos(3, "a", 2.0f, 0.0f, 0);
    world.host.StepSeconds(0.5f);
    GameUtility::DestroyAllPopup();
    // Works without a frame in between, because clearing the notices empties their slots at once.
    // The first notice's timer is not cancelled by that.
    GameUtility::ShowPopupNoneBtnAtConstPos(3, "b", 10.0f, 0.0f, 0);
    EXPECT_FALSE(world.slots->IsEmptyID(3));
    // Time is now 0.5 + 1.7 = 2.2 s, past the 2.0 s of the first notice but well before the second
    // one's own end at about 10.5 s.
    world.host.StepSeconds(1.7f);
    EXPECT_TRUE(world.slots->IsEmptyID(3)) << "the first notice's release timer frees the slot";
}

TEST_F(PopupTest, CanvasObjectFadeRestartsWithTheSameId) {
    // The group starts at alpha 0, so any visibility measured below comes from the call under
    // test.
    engine::GameObject* banner = engine::ui::Node(world.canvas, "Banner").Size(300, 80).Group(0.0f);
    auto* group = banner->GetComponent<engine::ui::CanvasGroup>();
    GameUtility::ShowCanvasObjAndFadeOut(banner, 2.0f, "AgeText");
    world.host.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    world.host.StepSeconds(1.6f);
    EXPECT_LT(group->alpha, 0.5f) << "fading out";
    // Called in the middle of the fade-out with the same id. If the old sequence kept running
    // beside the new one, it would pull the alpha down and the check for 1.0 would fail.
    GameUtility::ShowCanvasObjAndFadeOut(banner, 2.0f, "AgeText");
    world.host.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f) << "faded in again and holding";
    world.host.StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_TRUE(banner->activeSelf()) << "never deactivated";
}

TEST_F(PopupTest, ReviewRequestOkOpensTheStorePageAndCancelDoesNot) {
    TempSaveStore save;
    // The test keeps its own pointer to the fake page so it can read which pages were opened after
    // handing it to the services.
    auto store = std::make_shared<engine::FakeStorePage>();
    engine::Services::Get().storePage = store;
    engine::Settings::Set("store_url_android", "https://store.example/app");
    // Cancel has to come first: the fake page adds up its openings over both rounds, so 0 is
    // expected after cancelling and 1 after accepting.
    for (bool accept : {false, true}) {
        SaveLoad::Save(SaveLoad::SAVE_KEY::REQUEST_REVIEW, false);
        GameUtility::ShowRequestReview();
        ASSERT_EQ(Windows().size(), 1u);
        world.host.StepSeconds(0.5f);
        Popup* p = Windows()[0];
        (accept ? p->m_button_ok : p->m_button_cancel)->Press();
        // Lets the window shrink and go away, so the next round again finds exactly one.
        world.host.StepSeconds(0.5f);
        EXPECT_EQ(store->Opened().size(), accept ? 1u : 0u);
    }
    EXPECT_EQ(store->Opened().back(), "https://store.example/app");
    // Settings and services are global, so both are put back; later tests would otherwise see this
    // page and this fake.
    engine::Settings::Reload();
    engine::Services::ResetToDoubles();
}

TEST_F(PopupTest, ReviewRequestIsAskedAtMostOnceEver) {
    TempSaveStore save;
    for (bool accept : {true, false}) {
        // Puts the stored flag back to "not asked", so the second answer starts from the same
        // state as the first.
        SaveLoad::Save(SaveLoad::SAVE_KEY::REQUEST_REVIEW, false);
        GameUtility::ShowRequestReview();
        ASSERT_EQ(Windows().size(), 1u);
        EXPECT_EQ(Windows()[0]->m_title->text, "レビューのお願い");
        EXPECT_EQ(
            Windows()[0]->m_text->text,
            "Tarnwickは、ほぼ1人で開発しています。今後も開発を継続する為に、レビューをして応援して頂けないで"
            "しょうか？");
        // Read while the window is still open and unanswered. Quitting the game at this point
        // therefore counts as having been asked.
        EXPECT_TRUE(SaveLoad::Load<bool>(SaveLoad::SAVE_KEY::REQUEST_REVIEW)) << "stored before asking";
        world.host.StepSeconds(0.5f);
        Popup* p = Windows()[0];
        (accept ? p->m_button_ok : p->m_button_cancel)->Press();
        world.host.StepSeconds(0.5f);
        // Reopens the store so that the flag must come from what was saved. Either answer, ok or
        // cancel, has to keep the request from showing again.
        save.Reopen();
        GameUtility::ShowRequestReview();
        EXPECT_TRUE(Windows().empty()) << "not again after a restart";
    }
}

} // namespace
