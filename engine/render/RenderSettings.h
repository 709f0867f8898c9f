#pragma once
#include "engine/render/Color.h"

namespace engine {

// Scene-wide look: ambient light, fog and the sky colour (cameras clearing with Skybox use it).
class RenderSettings {
public:
    static Color ambientLight;
    static bool fog;
    static Color fogColor;
    static float fogStartDistance;
    static float fogEndDistance;
    static Color skyboxColor;    // sky at the horizon
    static Color skyboxTopColor; // sky overhead (same as skyboxColor for a flat sky)
    static void Reset();
};

} // namespace engine
