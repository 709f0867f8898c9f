// The player on the real main scene: a run starts fed and rested, hunger ends it through the hub's
// game-over sequence.
#include <gtest/gtest.h>

#include "MainSceneRun.h"
#include "game/characters/CharaBase.h"
#include "game/characters/CharaStatus.h"
#include "game/characters/FoodManager.h"
#include "game/characters/GageManager.h"
#include "game/characters/PlayerController.h"

namespace {

TEST(PlayerScenario, ARunStartsWithAFullMeterAndPointEightInStock) {
    MainSceneRun run;
    GameCommonManager* hub = run.hub;
    run.host.Step(2);
    ASSERT_TRUE(run.StartRunAndAnswerTutorial());
    const CharaStatus* status = hub->GetPlayer()->GetCharaStatus();
    GageManager* gauges = hub->m_gageManager.Get();
    FoodManager* food = hub->m_foodManager.Get();
    EXPECT_FLOAT_EQ(status->STA, status->MaxSTA) << "the stock pays first: the meter is still full";
    EXPECT_FLOAT_EQ(gauges->GetSTAGage()->GetGageRate(), 1.0f);
    EXPECT_NEAR(food->m_stockNumFloat, 0.8f, 0.02f);
    EXPECT_FLOAT_EQ(gauges->GetTiredGage()->GetGageRate(), 0.0f);
    EXPECT_FALSE(hub->GetPlayer()->m_isDeath);

    // Ten seconds of a rested first day cost the stock 10 x 1.5 x STA_SUB_RATE x 1.1.
    const float stock = food->m_stockNumFloat;
    run.host.StepSeconds(10.0f);
    EXPECT_NEAR(stock - food->m_stockNumFloat, 10.0f * 1.5f * gauges->STA_SUB_RATE * 1.1f,
                0.1f * 10.0f * 1.5f * gauges->STA_SUB_RATE * 1.1f);
    EXPECT_FLOAT_EQ(status->STA, status->MaxSTA);
}

TEST(PlayerScenario, StarvationEndsTheRunThroughGameOver) {
    MainSceneRun run;
    GameCommonManager* hub = run.hub;
    run.host.Step(2);
    ASSERT_TRUE(run.StartRunAndAnswerTutorial());
    run.host.StepSeconds(1.0f);
    CharaBase* body = hub->GetPlayer();
    CharaStatus* status = body->GetCharaStatus();
    hub->m_foodManager->ClearFoodStock();
    status->STA = 0.02f * status->MaxSTA;
    hub->m_gageManager->GetSTAGage()->SetGageRate(0.02f);

    ASSERT_TRUE(run.host.RunUntil([body] { return body->m_isDeath; }, 200)) << "two percent lasts about a second";
    EXPECT_FLOAT_EQ(status->STA, 0.0f);
    EXPECT_EQ(body->nowAnimState, CharaBase::STATE_PLAYER::DIE);
    EXPECT_EQ(hub->m_deathReason, GameCommonManager::DEATH_REASON::GASHI);
    EXPECT_EQ(hub->GetDeathReason(), "飢え");
    ASSERT_TRUE(run.host.RunUntil([hub] { return hub->m_gameOverLayer->activeSelf(); }, 200));
    EXPECT_TRUE(hub->IsGameOver());

    // The dead player's loop stands still: no more drain, no second death.
    const float tired = status->TRD;
    run.host.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(status->TRD, tired);
    EXPECT_EQ(body->nowAnimState, CharaBase::STATE_PLAYER::DIE);
}

} // namespace
