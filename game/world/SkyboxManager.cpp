/*
 * Moves the scene's light to the colour and strength of a part of the day. Each change first kills
 * the tweens of the one before, by their shared id, so two changes do not pull on the light
 * together.
 */
#include "game/world/SkyboxManager.h"

#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tweens.h"

namespace {
struct DayLight {
    engine::Color color;
    float intensity;
};

DayLight LightFor(int _index) {
    switch (_index) {
    case 0:
        return {engine::Color(1.0f, 0.9568627f, 0.8392157f, 1.0f), 1.1f};
    case 1:
        return {engine::Color(1.0f, 0.57f, 0.1933962f, 1.0f), 1.3f};
    case 2:
        return {engine::Color(1.0f, 0.9568627f, 0.3820755f, 1.0f), 0.0f};
    default:
        return {engine::Color(0.0f, 0.0f, 0.0f, 1.0f), 0.0f};
    }
}
} // namespace

void SkyboxManager::ChangeLight(int _index, bool _isMorningFlash) {
    m_nowLightIdx = _index;
    engine::Light* light = m_light.Get();
    engine::Tweens::KillById(TWEEN_ID);
    engine::Sequence seq = engine::Tweens::NewSequence().SetId(TWEEN_ID);
    const DayLight target = LightFor(_index);
    if (_index == 0 && _isMorningFlash) {
        // The flash jumps to 1.9 and sinks to the usual morning strength of 1.1 within 4 s, while
        // the colour takes 5 s.
        light->intensity = 1.9f;
        seq.Append(engine::DOIntensity(light, 1.1f, 4.0f));
    }
    // Under the same id, so the next change stops this one too instead of fighting it.
    engine::DOColor(light, target.color, 5.0f).SetId(TWEEN_ID);
    if (!_isMorningFlash) seq.Append(engine::DOIntensity(light, target.intensity, 5.0f));
}
