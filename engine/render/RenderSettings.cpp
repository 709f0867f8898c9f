/*
 * Defines the static ambient, fog and sky values and hands ENGINE_RESET_STATICS a callback that
 * restores their defaults.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Statics.h"

namespace engine {

Color RenderSettings::ambientLight{0.4f, 0.4f, 0.45f, 1.0f};
bool RenderSettings::fog = false;
Color RenderSettings::fogColor{0.5f, 0.5f, 0.5f, 1.0f};
float RenderSettings::fogStartDistance = 0.0f;
float RenderSettings::fogEndDistance = 300.0f;
Color RenderSettings::skyboxColor{0.62f, 0.80f, 0.95f, 1.0f};
Color RenderSettings::skyboxTopColor{0.35f, 0.60f, 0.92f, 1.0f};

// The values repeat the initialisers above; a default changed in one place only would differ
// between startup and a reset.
void RenderSettings::Reset() {
    ambientLight = {0.4f, 0.4f, 0.45f, 1.0f};
    fog = false;
    fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
    fogStartDistance = 0.0f;
    fogEndDistance = 300.0f;
    skyboxColor = {0.62f, 0.80f, 0.95f, 1.0f};
    skyboxTopColor = {0.35f, 0.60f, 0.92f, 1.0f};
}

ENGINE_RESET_STATICS([] { RenderSettings::Reset(); });

} // namespace engine
