/*
 * Gives the tween tests a scene whose frames they step by hand, with the time of each frame chosen
 * by the test.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/headless/HeadlessHost.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "support/ScopedScene.h"

// A bare scene stepped the way the app loop steps it; tweens run in the Tweens phase.
struct TweenFixture : ::testing::Test {
    engine::HeadlessHost host{"", 0.1f};
    ScopedScene scene{"tween"};

    void SetUp() override { engine::Tweens::defaultEase = engine::Ease::OutQuad; }
    void TearDown() override {
        // Both settings are shared by the whole program, so a changed value would leak into the
        // next test.
        engine::Tweens::defaultEase = engine::Ease::OutQuad;
        engine::Time::timeScale = 1.0f;
    }
    void Frame(float dt) {
        // The clock moves first, so the phases below see this frame's dt.
        engine::Time::Advance(dt);
        scene->RunStarts();
        scene->RunUpdates();
        scene->Routines().Tick();
        scene->Invokes().Tick();
        scene->RunPhase(engine::FramePhase::Tweens);
        scene->RunLateUpdates();
        scene->EndOfFrame();
    }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i)
            Frame(dt);
    }
};
