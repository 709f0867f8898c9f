// The gem shop on the real main scene, opened as the title opens it, driven by taps on its buttons:
// the group tabs, the questions, purchases of tablets and cats with their limits, the refusals, and
// closing through the back-key path. No backend is reachable: uploads fail quietly, the wallet and
// its saved copy hold every change.
#include <gtest/gtest.h>

#include "MainSceneRun.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/characters/EnemyManager.h"
#include "game/core/save/SaveLoad.h"
#include "game/screens/Network.h"
#include "game/screens/OpeningScene.h"
#include "game/screens/PurchaseManager.h"
#include "unit/net/TestHttpServer.h"

namespace {
// Ends in a slash so that child paths can be appended directly, as in kShop + "GemPanel/GemText".
const std::string kShop = "Canvas/PurchaseLayer/";

// A missing pop-up or one without a text gives "(none)", so a comparison fails with a readable
// value instead of dereferencing null.
std::string PopupText(MainSceneRun& _run, const std::string& _path) {
    Popup* popup = _run.PopupAt(_path);
    return popup && popup->m_text ? popup->m_text->text : std::string("(none)");
}

class ShopScenario : public ::testing::Test {
protected:
    // The settings go in before the two frames stepped here, so whatever those frames request
    // already meets the closed port. The pointers are taken only after the frames have run; they
    // belong to the scene held by run and are not to be freed.
    void SetUp() override {
        engine::Settings::Set("backend_url",
                              "http://127.0.0.1:" + std::to_string(testutil::TestHttpServer::ClosedPort()) +
                                  "/parse");
        // Caps each wait on a request at half a second, so an upload that cannot succeed does not
        // hold the wallet up for long.
        Network::s_requestTimeout = 0.5;
        run.host.Step(2);
        wallet = run.hub->m_purchaseManger.Get();
        opening = run.hub->GetOpeningLayer();
        ASSERT_TRUE(opening);
    }
    // Answers the open question with OK and lets the purchase land.
    void Buy(const std::string& _row) {
        // This tap only raises the question; each test then taps OK or Cancel itself. A failed
        // ASSERT here leaves just this helper, so the calling test still runs on to its next
        // check.
        ASSERT_TRUE(run.host.Tap(kShop + _row + "/BuyButton"));
        run.host.Step(8);
    }

    MainSceneRun run;
    PurchaseManager* wallet = nullptr;
    OpeningScene* opening = nullptr;
};

TEST_F(ShopScenario, QuestionsPurchasesAndLimits) {
    // 499 gems is one short of the 500 that ten tablets cost, and 13 cats leave room for exactly
    // two more under the limit of 15.
    ASSERT_TRUE(wallet->CreatePurchaseInfo("Video=0@Purchase=0@Gem=499@Cat=13@"));
    opening->OnClick_Purchase();
    run.host.Step(10);
    ASSERT_TRUE(run.host.Find("Canvas/PurchaseLayer")->activeInHierarchy());
    EXPECT_EQ(opening->m_openLayerIDStack, std::vector<int>{OpeningScene::ID_LAYER_PURCHASE});
    EXPECT_EQ(run.host.Find(kShop + "GemPanel/GemText")->GetComponent<engine::ui::Text>()->text, "499");
    // The pointer is used again after the shop closes, which works because the dimmer is switched
    // off rather than destroyed.
    engine::GameObject* dim = run.host.Find("Canvas/BlackBG_purchase");
    ASSERT_TRUE(dim->activeInHierarchy());
    EXPECT_FLOAT_EQ(dim->GetComponent<engine::ui::Graphic>()->color.a, 0.5f)
        << "the title dims behind the shop";

    // The question comes up even though the gems do not suffice: the balance is checked after OK,
    // so the refusal arrives as a second pop-up.
    Buy("PurchaseList0/Stone10");
    EXPECT_EQ(PopupText(run, "Canvas/GeneralPopup"), "ジェム500個を使用して石板10個追加しますか？");
    ASSERT_TRUE(run.host.Tap("Canvas/GeneralPopup/OK"));
    run.host.Step(8);
    EXPECT_EQ(PopupText(run, "Canvas/GeneralPopup_oneBtn"), "ジェムが不足しています。");
    ASSERT_TRUE(run.host.Tap("Canvas/GeneralPopup_oneBtn/OK"));
    run.host.Step(8);

    // The amount is added to the balance: 499 + 4501 = 5000, and the 500 spent on tablets leaves
    // 4500 for the cat tab.
    wallet->UpdatePurchaseInfo(PurchaseManager::PURCHASE_INFO::GEM_NUM, 1 + 3000 + 1500, 0);
    Buy("PurchaseList0/Stone10");
    ASSERT_TRUE(run.host.Tap("Canvas/GeneralPopup/OK"));
    run.host.Step(8);
    EXPECT_EQ(wallet->GetPurchaseInfo()->gem_num, 4500);
    EXPECT_EQ(wallet->GetStoneNumSum(), 10);
    EXPECT_EQ(run.host.Find(kShop + "GemPanel/GemText")->GetComponent<engine::ui::Text>()->text, "4500");

    // The cat tab: three more would make 16.
    ASSERT_TRUE(run.host.Tap(kShop + "GroupButton1"));
    run.host.Step(2);
    EXPECT_FALSE(run.host.Find(kShop + "PurchaseList0")->activeSelf());
    ASSERT_TRUE(run.host.Find(kShop + "PurchaseList1")->activeSelf());
    // 4500 gems cover the price of 3000, so the refusal that follows can only come from the cat
    // limit: 13 + 3 = 16.
    Buy("PurchaseList1/Cat3");
    EXPECT_EQ(PopupText(run, "Canvas/GeneralPopup"), "ジェム3000個を使用して猫3匹追加しますか？");
    ASSERT_TRUE(run.host.Tap("Canvas/GeneralPopup/OK"));
    run.host.Step(8);
    EXPECT_EQ(PopupText(run, "Canvas/GeneralPopup_oneBtn"),
              "申し訳ございません。\n猫は15匹までしか飼えません");
    ASSERT_TRUE(run.host.Tap("Canvas/GeneralPopup_oneBtn/OK"));
    run.host.Step(8);
    // Two single cats bring 13 to 15, which is still allowed. The first is paid from the 4500 gems
    // left by the refused purchase; the second round adds 1500 first.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        wallet->UpdatePurchaseInfo(PurchaseManager::PURCHASE_INFO::GEM_NUM, i == 0 ? 0 : 1500, 0);
        Buy("PurchaseList1/Cat1");
        ASSERT_TRUE(run.host.Tap("Canvas/GeneralPopup/OK"));
        run.host.Step(8);
    }
    EXPECT_EQ(wallet->GetPurchaseInfo()->cat_num, 15);
    // A question cancelled spends nothing.
    const int gems = wallet->GetPurchaseInfo()->gem_num;
    // The wallet already holds 15 cats here, yet the question still opens, since the limit too is
    // checked only after OK.
    Buy("PurchaseList1/Cat1");
    ASSERT_TRUE(run.host.Tap("Canvas/GeneralPopup/Cancel"));
    run.host.Step(8);
    EXPECT_EQ(wallet->GetPurchaseInfo()->gem_num, gems);
    // Both sides are in the wallet's string form, so a difference in any field written there fails
    // the check, not just one in gems or cats.
    EXPECT_EQ(SaveLoad::Load<std::string>(SaveLoad::SAVE_KEY::PURCHASE_ALL_INFO),
              PurchaseManager::CreatePurchaseString(*wallet->GetPurchaseInfo()))
        << "the saved copy holds every change though no upload went through";

    ASSERT_TRUE(run.host.Tap(kShop + "CloseButton"));
    run.host.Step(10);
    EXPECT_FALSE(run.host.Find("Canvas/PurchaseLayer")->activeSelf());
    EXPECT_FALSE(dim->activeSelf());
    EXPECT_TRUE(opening->m_openLayerIDStack.empty());
    EXPECT_FALSE(Network::IsWaitingNetwork());
}

TEST_F(ShopScenario, OfflineTheShopRefusesAndOpensNothing) {
    // Must be set before the click, because the refusal is decided when the shop is asked to open;
    // no layer id reaches the stack.
    Network::s_isOnline = false;
    opening->OnClick_Purchase();
    run.host.Step(8);
    EXPECT_EQ(PopupText(run, "Canvas/GeneralPopup_oneBtn"), "オフラインでは使用できません");
    EXPECT_TRUE(opening->m_openLayerIDStack.empty());
    EXPECT_FALSE(run.host.Find("Canvas/PurchaseLayer")->activeSelf());
}

// A run that starts before the title loaded the wallet plays with the saved one.
TEST(WalletScenario, ARunBeforeTheFirstLoadReleasesTheSavedCats) {
    // Builds its own scene instead of using the fixture, because the saved wallet must be in place
    // before the run starts.
    MainSceneRun run;
    run.host.Step(2);
    SaveLoad::Save(SaveLoad::SAVE_KEY::PURCHASE_ALL_INFO, std::string("Video=0@Purchase=0@Gem=10@Cat=3@"));
    // Guards the premise: had the wallet been loaded already, the cats below would not prove that
    // the saved copy was read.
    ASSERT_FALSE(run.hub->m_purchaseManger->IsGettedPurchaseInfo());
    run.hub->StartGame();
    ASSERT_TRUE(run.RunToStep(13));
    // The cats are listed for clearing at step 10 of the run start, so all three are present by
    // step 13.
    EXPECT_EQ(run.hub->m_enemyManager->m_noneEnemyAnimlList.size(), 3u);
    EXPECT_EQ(run.hub->m_purchaseManger->GetPurchaseInfo()->gem_num, 10);
}

} // namespace
