#pragma once
// Tween shortcuts on render data and sound: light colour and intensity, material colours, source volume.
#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class AudioSource;
class Light;
class Material;

Tween DOColor(Light* light, const Color& endValue, float duration);
Tween DOIntensity(Light* light, float endValue, float duration);

// A material is no scene object: the tween holds it weakly and stops changing it once it is gone.
// Set a target (its renderer, say) to have the tween end with that object.
Tween DOColor(const std::shared_ptr<Material>& material, const Color& endValue, float duration);
Tween DOColor(const std::shared_ptr<Material>& material, const Color& endValue, const std::string& property,
              float duration);
Tween DOFade(const std::shared_ptr<Material>& material, float endAlpha, float duration);
Tween DOFloat(const std::shared_ptr<Material>& material, float endValue, const std::string& property,
              float duration);

Tween DOFade(AudioSource* source, float endVolume, float duration);

} // namespace engine
