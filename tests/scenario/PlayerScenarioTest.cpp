// The player on the real main scene: a run starts fed and rested, hunger ends it through the hub's
// game-over sequence.
#include <gtest/gtest.h>

#include <cmath>

#include "MainSceneRun.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Slider.h"
#include "game/characters/CharaBase.h"
#include "game/characters/CharaStatus.h"
#include "game/characters/FoodManager.h"
#include "game/characters/GageManager.h"
#include "game/characters/Joystick.h"
#include "game/characters/PlayerController.h"
#include "game/core/util/GameUtility.h"
#include "game/screens/OpeningScene.h"
#include "game/world/Island.h"
#include "game/world/IslandManager.h"

namespace {

// A run one second in, with an empty food stock so that the meter pays, the meter at that share.
CharaStatus* RunWithMeterAt(MainSceneRun& _run, float _staRate) {
    _run.host.Step(2);
    if (!_run.StartRunAndAnswerTutorial()) return nullptr;
    _run.host.StepSeconds(1.0f);
    _run.hub->m_foodManager->ClearFoodStock();
    CharaStatus* status = _run.hub->GetPlayer()->GetCharaStatus();
    status->SetMeterRate(CharaStatus::METER::STA, _staRate);
    return status;
}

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

TEST(PlayerScenario, EachGaugeShowsItsMeterOfThePlayersRecord) {
    MainSceneRun run;
    CharaStatus* status = RunWithMeterAt(run, 0.4f);
    ASSERT_TRUE(status);
    run.hub->GetPlayerController()->Pause(); // no drain or rest in between
    status->SetMeterRate(CharaStatus::METER::TRD, 0.3f);
    status->SetMeterRate(CharaStatus::METER::HP, 0.7f);
    run.host.Step();
    GageManager* gauges = run.hub->m_gageManager.Get();
    struct Case {
        const char* name;
        const GageCtrl* gauge;
        float shown;
    };
    for (const Case& c : {Case{"hp", gauges->GetHpGage(), 0.7f}, Case{"hunger", gauges->GetSTAGage(), 0.4f},
                          Case{"tiredness", gauges->GetTiredGage(), 0.3f}}) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.gauge->GetGageRate(), c.shown, 1e-5f);
        EXPECT_NEAR(c.gauge->slider->value(), c.shown, 1e-5f);
    }
    EXPECT_TRUE(gauges->IsNeedRedFlash()) << "the alarm reads the record, not a gauge";
}

TEST(PlayerScenario, StarvationEndsTheRunThroughGameOver) {
    MainSceneRun run;
    GameCommonManager* hub = run.hub;
    CharaStatus* status = RunWithMeterAt(run, 0.02f);
    ASSERT_TRUE(status);
    CharaBase* body = hub->GetPlayer();

    ASSERT_TRUE(run.host.RunUntil([body] { return body->m_isDeath; }, 200))
        << "two percent lasts about a second";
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

// A run started with the first tutorial answered and the player put at the home island's centre;
// null when either fails.
Island* StandAtHome(MainSceneRun& _run) {
    if (!_run.StartRunAndAnswerTutorial()) return nullptr;
    Island* home = _run.hub->m_islandManager->GetIsland(OpeningScene::IDX_START_ISLAND);
    if (home) _run.hub->Player->transform()->SetPosition(home->GetPosition() + glm::vec3(0.0f, 1.0f, 0.0f));
    return home;
}

TEST(PlayerScenario, WalksFromTheHomeCentreToTheShoreWithTheStickInTheCamerasView) {
    MainSceneRun run;
    GameCommonManager* hub = run.hub;
    Island* home = StandAtHome(run);
    ASSERT_TRUE(home);
    engine::Transform* player = hub->Player->transform();
    const glm::vec3 centre = home->GetPosition();
    run.host.StepSeconds(1.5f);
    const float groundAtCentre = GameUtility::GetUptoDownPos(player->position(), hub->Player.Get(), -10.0f);
    EXPECT_NEAR(player->position().y, groundAtCentre, CharaBase::SETTI_BAND) << "standing on the ground";

    // The stick pushed straight up, to its rim: north, toward world +z.
    const glm::vec2 press(250.0f, 400.0f);
    run.PushStick(0, press, glm::vec2(0.0f, 160.0f));
    engine::Camera* cam = hub->GetMainCamera();
    bool running = false;
    int frames = 0;
    for (; frames < 600 && home->IsInLand(player->position()); ++frames) {
        run.host.Step();
        const glm::vec3 p = player->position();
        const glm::vec3 v = cam->WorldToViewportPoint(p);
        ASSERT_TRUE(v.x > 0.1f && v.x < 0.9f && v.y > 0.1f && v.y < 0.9f && v.z > 0.0f)
            << "out of view at frame " << frames << ": " << v.x << ", " << v.y;
        running = running || hub->GetPlayer()->nowAnimState == CharaBase::STATE_PLAYER::RUN;
        const float ground = GameUtility::GetUptoDownPos(p, hub->Player.Get(), -10.0f);
        // Snapping follows the slope within its band plus one frame's step.
        EXPECT_NEAR(p.y, ground, CharaBase::SETTI_BAND + CharaBase::SETTI_SPEED * MainSceneRun::kFrame)
            << frames;
    }
    ASSERT_FALSE(home->IsInLand(player->position())) << "the shore was not reached in 30 s";
    EXPECT_TRUE(running);
    const glm::vec3 walked = player->position() - centre;
    EXPECT_GT(walked.z, 0.0f) << "north, as the stick points";
    EXPECT_LT(std::fabs(walked.x), 0.1f * walked.z);
    EXPECT_NEAR(player->forward().z, 1.0f, 0.05f) << "facing the way it walks";
    // About the island's inner radius at the controller's speed.
    const float seconds = static_cast<float>(frames) * MainSceneRun::kFrame;
    EXPECT_NEAR(seconds, std::sqrt(home->m_innterDistance) / hub->GetPlayer()->GetCharaStatus()->Speed, 1.0f);

    run.Release(0);
    run.host.Step(3);
    EXPECT_EQ(hub->GetPlayerController()->_joystick->Position(), glm::vec2(0.0f));
    const glm::vec3 stopped = player->position();
    run.host.StepSeconds(0.5f);
    EXPECT_LT(
        glm::distance(glm::vec2(stopped.x, stopped.z), glm::vec2(player->position().x, player->position().z)),
        1e-3f)
        << "the player stops with the stick";
}

// Between islands the player wades: low enough for the sea to tire them, high enough that the
// opaque sea plane does not swallow them.
TEST(PlayerScenario, WadesThroughTheSeaTiredButStillInSight) {
    MainSceneRun run;
    GameCommonManager* hub = run.hub;
    Island* home = StandAtHome(run);
    ASSERT_TRUE(home);
    engine::GameObject* sea = run.host.Find("Sea");
    ASSERT_TRUE(sea);
    const float seaHeight = sea->transform()->position().y;
    CharaBase* body = hub->GetPlayer();
    engine::Transform* player = hub->Player->transform();
    run.host.StepSeconds(1.0f);

    // South, toward the next island across the water.
    run.PushStick(0, glm::vec2(250.0f, 400.0f), glm::vec2(0.0f, -160.0f));
    ASSERT_TRUE(run.host.RunUntil([&] { return !home->IsInLand(player->position()); }, 600));
    int seaFrames = 0;
    float lowestTop = 1e9f;
    for (int i = 0; i < 200 && seaFrames < 50; ++i) {
        run.host.Step();
        if (player->position().y >= body->POS_Y_SEA_DAMAGE) continue;
        ++seaFrames;
        float top = -1e9f;
        for (engine::Renderer* r : hub->Player->GetComponentsInChildren<engine::Renderer>())
            top = std::max(top, r->bounds().max().y);
        lowestTop = std::min(lowestTop, top);
    }
    run.Release(0);
    ASSERT_EQ(seaFrames, 50) << "the walk never went into the sea";
    EXPECT_GT(lowestTop, seaHeight + 0.5f) << "the upper body stays above the water";
    EXPECT_GT(body->GetCharaStatus()->TRD, 0.0f) << "the sea tires";
    EXPECT_EQ(hub->m_deathReason, GameCommonManager::DEATH_REASON::WATER);
}

TEST(PlayerScenario, ASecondJumpPressCostsHungerOnceTheFirstHasLanded) {
    // A press in the first 0.6 s does nothing; between 0.6 and 0.9 s (back on the ground, the
    // jump not yet over) it costs 1 % of the meter and does not jump; later it jumps for 1 %.
    struct Case {
        const char* name;
        float wait; // seconds from the first jump to the second press
        float cost; // share of the meter the second press takes
        bool jumps;
    };
    const Case cases[] = {
        {.name = "in the air", .wait = 0.3f, .cost = 0.0f, .jumps = false},
        {.name = "landed, jump not over", .wait = 0.75f, .cost = 0.01f, .jumps = false},
        {.name = "jump over", .wait = 1.2f, .cost = 0.01f, .jumps = true},
    };
    const std::string roll = "Canvas/GameUI/Buttons/RollButton";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainSceneRun run;
        CharaStatus* status = RunWithMeterAt(run, 0.5f);
        ASSERT_TRUE(status);
        CharaBase* body = run.hub->GetPlayer();
        // Nothing else drains the meter.
        run.hub->GetPlayerController()->Pause();

        ASSERT_TRUE(run.host.Tap(roll));
        ASSERT_EQ(body->GetAnimState(), CharaBase::STATE_PLAYER::LONG_JUMP);
        EXPECT_NEAR(status->GetSTAPer(), 0.49f, 1e-5f) << "the first jump";
        // The tap's click lands on its second frame.
        run.host.StepSeconds(c.wait - 2.0f * MainSceneRun::kFrame);
        const float before = status->GetSTAPer();
        const glm::vec3 at = body->transform()->position();
        const bool wasJumping = body->m_isJumping;
        const CharaBase::STATE_PLAYER state = body->GetAnimState();
        ASSERT_TRUE(run.host.Tap(roll));
        EXPECT_NEAR(before - status->GetSTAPer(), c.cost, 1e-5f);
        if (c.jumps) {
            EXPECT_EQ(body->GetAnimState(), CharaBase::STATE_PLAYER::LONG_JUMP);
            EXPECT_GT(glm::distance(body->transform()->position(), at), 0.1f) << "on the way";
        } else {
            EXPECT_TRUE(wasJumping);
            EXPECT_EQ(body->GetAnimState(), state) << "no new jump";
            // Back on the ground after 0.6 s: a refused press leaves the player standing.
            EXPECT_EQ(state == CharaBase::STATE_PLAYER::LONG_JUMP, c.wait < 0.6f);
            if (c.wait >= 0.6f) {
                EXPECT_LT(glm::distance(body->transform()->position(), at), 1e-3f);
            }
        }
    }
}

} // namespace
