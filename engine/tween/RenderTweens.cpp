/*
 * Builds tweens that drive a single value of a light, a material or an audio source. Each function
 * refuses a null object, then gives Tweens::To a getter, a setter, the end value and the duration.
 * Lights and audio sources are held by raw pointer and set as the tween's target, while materials
 * are held weakly and get no target here.
 */
#include "engine/tween/RenderTweens.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace {
// Callers still get a Tween object back, a default-built one, along with a warning that names the
// shortcut.
Tween Missing(const char* what) {
    Log::Warn(std::string(what) + ": nothing to tween");
    return Tween();
}
} // namespace

Tween DOColor(Light* light, const Color& endValue, float duration) {
    if (!light) return Missing("DOColor");
    // The lambdas use the raw pointer unchecked, so the tween must not outlive the light; naming
    // it as target is what links the two.
    return Tweens::To([light] { return light->color; }, [light](const Color& c) { light->color = c; },
                      endValue, duration)
        .SetTarget(light);
}

Tween DOIntensity(Light* light, float endValue, float duration) {
    if (!light) return Missing("DOIntensity");
    return Tweens::To([light] { return light->intensity; }, [light](float v) { light->intensity = v; },
                      endValue, duration)
        .SetTarget(light);
}

Tween DOColor(const std::shared_ptr<Material>& material, const Color& endValue, float duration) {
    if (!material) return Missing("DOColor");
    // Capturing the shared pointer itself would keep the material alive for as long as the tween
    // exists.
    std::weak_ptr<Material> weak = material;
    return Tweens::To(
        [weak] {
            auto m = weak.lock();
            // The fallback only gives the getter something to return; the setter writes nothing
            // once the material is gone.
            return m ? m->color : Color(0.0f);
        },
        [weak](const Color& c) {
            if (auto m = weak.lock()) m->color = c;
        },
        endValue, duration);
}

Tween DOColor(const std::shared_ptr<Material>& material, const Color& endValue, const std::string& property,
              float duration) {
    if (!material) return Missing("DOColor");
    std::weak_ptr<Material> weak = material;
    // The property name is copied into both lambdas, because they run after the caller's string
    // may have gone.
    return Tweens::To(
        [weak, property] {
            auto m = weak.lock();
            return m ? m->GetColor(property) : Color(0.0f);
        },
        [weak, property](const Color& c) {
            if (auto m = weak.lock()) m->SetColor(property, c);
        },
        endValue, duration);
}

Tween DOFade(const std::shared_ptr<Material>& material, float endAlpha, float duration) {
    if (!material) return Missing("DOFade");
    std::weak_ptr<Material> weak = material;
    // Only alpha is read and written, so red, green and blue stay as they are.
    return Tweens::To(
        [weak] {
            auto m = weak.lock();
            return m ? m->color.a : 0.0f;
        },
        [weak](float a) {
            if (auto m = weak.lock()) m->color.a = a;
        },
        endAlpha, duration);
}

Tween DOFloat(const std::shared_ptr<Material>& material, float endValue, const std::string& property,
              float duration) {
    if (!material) return Missing("DOFloat");
    std::weak_ptr<Material> weak = material;
    return Tweens::To(
        [weak, property] {
            auto m = weak.lock();
            return m ? m->GetFloat(property) : 0.0f;
        },
        [weak, property](float v) {
            if (auto m = weak.lock()) m->SetFloat(property, v);
        },
        endValue, duration);
}

Tween DOFade(AudioSource* source, float endVolume, float duration) {
    if (!source) return Missing("DOFade");
    // Same raw pointer and target pairing as for lights.
    return Tweens::To([source] { return source->volume; }, [source](float v) { source->volume = v; },
                      endVolume, duration)
        .SetTarget(source);
}

} // namespace engine
