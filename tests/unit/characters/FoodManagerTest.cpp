// The food stock: what it pays, what it refuses, its cap and its number.
#include <gtest/gtest.h>

#include <string>

#include "game/core/ui/Popup.h"
#include "unit/hub/MainSceneWorld.h"

namespace {

// A refused payment must leave the stock untouched, so rows with paid false have after equal to
// stock.
struct StockCase {
    const char* name;
    float stock;
    float cost;
    bool paid;
    float after;
    const char* text;
};

class FoodStockPayTest : public ::testing::TestWithParam<StockCase> {};

TEST_P(FoodStockPayTest, PaysOnlyWhatItHolds) {
    const StockCase& c = GetParam();
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    // Written straight into the field, past AddStock, so the label checked below is the one
    // SubStockPer sets, even when it refuses.
    w.food->m_stockNumFloat = c.stock;
    EXPECT_EQ(w.food->SubStockPer(c.cost), c.paid);
    EXPECT_NEAR(w.food->m_stockNumFloat, c.after, 1e-6f);
    EXPECT_EQ(w.food->text_stockNum->text, c.text);
}

// The label can run ahead of the stock: 0.49 reads 0.6, yet 0.003 reads 0. Do not expect the text
// to equal the number.
INSTANTIATE_TEST_SUITE_P(Stock, FoodStockPayTest,
                         ::testing::Values(StockCase{"pays_from_plenty", 0.5f, 0.01f, true, 0.49f, "0.6"},
                                           StockCase{"refuses_more_than_it_holds", 0.003f, 0.004f, false, 0.003f, "0"},
                                           StockCase{"pays_exactly_all", 0.25f, 0.25f, true, 0.0f, "0"},
                                           StockCase{"empty_refuses", 0.0f, 0.001f, false, 0.0f, "0"}),
                         [](const auto& _info) { return std::string(_info.param.name); });

TEST(FoodStock, CapsAtTwoWithANotice) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    w.food->m_stockNumFloat = 1.95f;
    // 1.95 + 0.2 would be 2.15, and the excess over 2 is dropped.
    w.food->AddStock(0.2f);
    EXPECT_FLOAT_EQ(w.food->m_stockNumFloat, FoodManager::MAX_NUM_STOCK);
    EXPECT_EQ(w.food->text_stockNum->text, "2.0");
    // The slot may be empty, so it is tested before its component is fetched. The test then fails
    // at the assertion instead of crashing.
    Popup* notice = w.slots->m_usingList()[3] ? w.slots->m_usingList()[3]->GetComponent<Popup>() : nullptr;
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->m_text->text, FoodManager::TEXT_STOCK_MAX);
}

TEST(FoodStock, RunStartShowsPointNineAndARingAtPointEight) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    w.food->ClearFoodStock();
    w.body->HealAll(false);
    EXPECT_NEAR(w.food->m_stockNumFloat, 0.8f, 1e-5f);
    EXPECT_EQ(w.food->text_stockNum->text, "0.9");
    // The ring gets the real 0.8 while the label reads 0.9, so the two must be checked apart.
    EXPECT_NEAR(w.food->m_circleGage->GetRemainTime(), 0.8f, 1e-5f);
    EXPECT_FLOAT_EQ(w.status->STA, w.status->MaxSTA) << "the meter is full as well";
}

TEST(FoodStock, NearingAWholeMeterPopsOnceIn3Seconds) {
    MainSceneWorld w(MainSceneWorld::Start::InGame, 0.05f);
    w.controller->Pause(); // no drain meanwhile
    w.food->m_stockNumFloat = 0.8f;
    // Reaches 0.85, which is not yet enough for a pop.
    w.food->AddStock(0.05f);
    EXPECT_FALSE(w.food->effectFlg);
    w.food->AddStock(0.1f); // 0.95 reads 1.0
    EXPECT_TRUE(w.food->effectFlg);
    w.food->AddStock(0.1f);
    // The step above went to 1.05 and this one returns to 0.95, so the level of the first pop is
    // met again while effectFlg is still set.
    w.food->SubStockPer(0.1f); // 0.95 again within 3 s: no second pop
    EXPECT_TRUE(w.food->effectFlg);
    w.host.StepSeconds(3.1f);
    EXPECT_FALSE(w.food->effectFlg) << "the pop may come again after 3 s";
}

} // namespace
