// The wallet string, its bounds, and the one way of changing the wallet.
#include <gtest/gtest.h>

#include <climits>

#include "engine/net/Http.h"
#include "game/core/save/SaveLoad.h"
#include "game/screens/Network.h"
#include "game/screens/PurchaseManager.h"
#include "support/ScopedScene.h"
#include "unit/core/TempSaveStore.h"

namespace {
using Info = PurchaseManager::PurchaseInfo;
using K = PurchaseManager::PURCHASE_INFO;

// Covers the wallet as text and as a component. ParsePurchaseString and CreatePurchaseString turn
// "Key=number@" parts into four bounded numbers and back. The WalletTest cases then use a
// PurchaseManager in a scene: it must be loaded, from a given text or from the save, before
// UpdatePurchaseInfo accepts a change, and an accepted purchase is written to the save at once.
// This helper compares field by field, so a failure names the number that differs.
void ExpectWallet(const Info& _got, const Info& _want) {
    EXPECT_EQ(_got.openStoneNum_video, _want.openStoneNum_video);
    EXPECT_EQ(_got.openStoneNum_purchase, _want.openStoneNum_purchase);
    EXPECT_EQ(_got.gem_num, _want.gem_num);
    EXPECT_EQ(_got.cat_num, _want.cat_num);
}

TEST(WalletString, ReadsKnownPartsAnywhereAndBoundsEachValue) {
    struct Case {
        const char* name;
        const char* text;
        Info want;
    };
    // Expected values are in the order video, purchase, gem, cat. A value counts only when an '@'
    // closes it and all of it is a number, so "Gem=12" at the end and "Gem=12a@" both give 0.
    // 4294967296 is 2 to the power 32, which would wrap to 0 in 32 bits; it has to reach the upper
    // bound instead.
    const Case cases[] = {
        {"full", "Video=2@Purchase=10@Gem=350@Cat=1@", {2, 10, 350, 1}},
        {"any order, missing parts", "Gem=40@Video=3@", {3, 0, 40, 0}},
        {"empty and letters", "Gem=@Cat=x@", {0, 0, 0, 0}},
        {"another key word between", "Video=1@Ids=5,6@Gem=7@", {1, 0, 7, 0}},
        {"no closing @", "Video=4@Gem=12", {4, 0, 0, 0}},
        {"new-user default", Network::NEW_USER_PURCHASE_STR, {0, 0, 0, 0}},
        {"trailing junk in a value", "Gem=12a@", {0, 0, 0, 0}},
        {"negative reads as 0", "Gem=-500@Cat=-1@", {0, 0, 0, 0}},
        {"beyond int range",
         "Gem=99999999999999999999@Video=4294967296@",
         {PurchaseManager::MAX_STONE, 0, PurchaseManager::MAX_GEM, 0}},
        {"more cats than a home holds", "Cat=40@", {0, 0, 0, PurchaseManager::MAX_CAT}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectWallet(PurchaseManager::ParsePurchaseString(c.text), c.want);
    }
    EXPECT_EQ(PurchaseManager::CreatePurchaseString({2, 10, 350, 1}), "Video=2@Purchase=10@Gem=350@Cat=1@");
    EXPECT_EQ(PurchaseManager::CreatePurchaseString(
                  PurchaseManager::ParsePurchaseString("Video=2@Purchase=10@Gem=350@Cat=1@")),
              "Video=2@Purchase=10@Gem=350@Cat=1@");
}

class WalletTest : public ::testing::Test {
protected:
    void SetUp() override { Network::s_isOnline = false; }
    void TearDown() override { Network::ResetStatics(); }
    TempSaveStore m_save;
    ScopedScene m_scene;
    // Initialised from m_scene, so it must be declared after it. The scene's object holds the
    // component; this is only a pointer to it.
    PurchaseManager* m_wallet = m_scene->CreateGameObject("Wallet")->AddComponent<PurchaseManager>();
};

TEST_F(WalletTest, NotLoadedRefusesChangesAndCountsNoTablets) {
    EXPECT_FALSE(m_wallet->IsGettedPurchaseInfo());
    EXPECT_EQ(m_wallet->GetStoneNumSum(), 0) << "0 here as everywhere else, not -1";
    EXPECT_FALSE(m_wallet->UpdatePurchaseInfo(K::GEM_NUM, 10, 0));
    // The refused change wrote nothing, so it cannot replace a stored wallet that has not been
    // read yet.
    EXPECT_FALSE(SaveLoad::HasKey(SaveLoad::SAVE_KEY::PURCHASE_ALL_INFO));
}

TEST_F(WalletTest, EnsureReadsTheSavedWalletBeforeTheFirstLoad) {
    SaveLoad::Save(SaveLoad::SAVE_KEY::PURCHASE_ALL_INFO, std::string("Video=1@Purchase=2@Gem=3@Cat=4@"));
    ExpectWallet(m_wallet->EnsurePurchaseInfo(), {1, 2, 3, 4});
    // Video and purchased tablets are added: 1 + 2 = 3.
    EXPECT_EQ(m_wallet->GetStoneNumSum(), 3);
}

TEST_F(WalletTest, ChangesAreSavedAtOnceAndStayInBounds) {
    ASSERT_TRUE(m_wallet->CreatePurchaseInfo("Video=0@Purchase=0@Gem=100@Cat=14@"));
    // The last argument is the price in gems: 100 - 60 leaves 40, and the purchased tablets go
    // from 0 to 10.
    EXPECT_TRUE(m_wallet->UpdatePurchaseInfo(K::NUM_STONE_PURCHASE, 10, 60));
    EXPECT_EQ(SaveLoad::Load<std::string>(SaveLoad::SAVE_KEY::PURCHASE_ALL_INFO),
              "Video=0@Purchase=10@Gem=40@Cat=14@");
    // 40 - 41 would be -1, so the whole change is refused: no gems are taken and no tablets added,
    // as the sum of 10 at the end confirms.
    EXPECT_FALSE(m_wallet->UpdatePurchaseInfo(K::NUM_STONE_PURCHASE, 10, 41)) << "never below 0 gems";
    EXPECT_EQ(m_wallet->GetPurchaseInfo()->gem_num, 40);
    // 40 + INT_MAX does not fit an int. The gain is cut to the maximum and still reported as a
    // success.
    EXPECT_TRUE(m_wallet->UpdatePurchaseInfo(K::GEM_NUM, INT_MAX, 0));
    EXPECT_EQ(m_wallet->GetPurchaseInfo()->gem_num, PurchaseManager::MAX_GEM) << "no overflow";
    EXPECT_TRUE(m_wallet->UpdatePurchaseInfo(K::CAT_NUM, 5, 0));
    EXPECT_EQ(m_wallet->GetPurchaseInfo()->cat_num, PurchaseManager::MAX_CAT);
    // The value 2 names no field. The call still returns true, so the result alone does not tell
    // that something was added.
    EXPECT_TRUE(m_wallet->UpdatePurchaseInfo(static_cast<K>(2), 5, 0)) << "an unknown field changes nothing";
    EXPECT_EQ(m_wallet->GetStoneNumSum(), 10);
}

TEST_F(WalletTest, EmptyTextGivesAnAllZeroWallet) {
    // False here does not mean unloaded: the wallet exists afterwards, with every number 0. The
    // ASSERT below guards the dereference that follows it.
    EXPECT_FALSE(m_wallet->CreatePurchaseInfo(""));
    ASSERT_TRUE(m_wallet->IsGettedPurchaseInfo());
    ExpectWallet(*m_wallet->GetPurchaseInfo(), {0, 0, 0, 0});
}

} // namespace
