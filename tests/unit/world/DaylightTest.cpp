// Daylight: every tween of a light change carries the change's id, so a new day's change stops the
// old one instead of fighting it.
#include <gtest/gtest.h>

#include "engine/render/Light.h"
#include "engine/tween/Tweens.h"
#include "game/world/SkyboxManager.h"
#include "unit/core/PopupTestScene.h"

namespace {

TEST(Daylight, TheColourTweenCarriesTheLightId) {
    PopupTestScene w;
    engine::Scene& s = w.host.scene();
    auto* light = s.CreateGameObject("Light")->AddComponent<engine::Light>();
    light->color = engine::Color(0.0f, 0.0f, 1.0f, 1.0f);
    auto* sky = s.CreateGameObject("Sky")->AddComponent<SkyboxManager>();
    sky->m_light = light;
    w.host.Step();

    sky->ChangeLight(1, false);
    w.host.StepSeconds(1.0f);
    // The next change kills everything under the id: the old colour tween must be among it.
    engine::Tweens::KillById(SkyboxManager::TWEEN_ID);
    const engine::Color held = light->color;
    w.host.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(light->color.r, held.r);
    EXPECT_FLOAT_EQ(light->color.g, held.g);
    EXPECT_FLOAT_EQ(light->color.b, held.b);

    // A change runs to its colour when left alone.
    sky->ChangeLight(0, false);
    w.host.StepSeconds(5.5f);
    EXPECT_NEAR(light->color.g, 0.9568627f, 1e-3f);
    EXPECT_NEAR(light->color.b, 0.8392157f, 1e-3f);
}

} // namespace
