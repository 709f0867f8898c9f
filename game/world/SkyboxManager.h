#pragma once
// Daylight: the colour and intensity of the scene's directional light through the day.
#include "engine/core/Ref.h"
#include "engine/render/Light.h"
#include "engine/scene/Component.h"

class SkyboxManager : public engine::Component {
public:
    static constexpr const char* TWEEN_ID = "changeLight";

    // 0 morning, 1 evening, 2 night, anything else black; the morning flash starts bright.
    void ChangeLight(int _index, bool _isMorningFlash);

    engine::Ref<engine::Light> m_light;
    // The index of the last change (-1 before any).
    int m_nowLightIdx = -1;
};
