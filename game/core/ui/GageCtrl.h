#pragma once
// One 0..100 gauge: a slider with a red overlay that can pulse. A gauge keeps no meter of its own:
// bound to a record (ShowRateOf), it shows that record's value every frame after the rules ran.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

class GageCtrl : public engine::Component {
public:
    // point = clamp(point + rate x 100, 0, 100); returns point / 100.
    float AddGageRate(float _rate);
    // point = rate x 100, unclamped; returns rate.
    float SetGageRate(float _rate);
    float GetGageRate() const { return point / 100.0f; }
    // The share this gauge shows from now on, read once a frame.
    void ShowRateOf(std::function<float()> _rate) { m_rateOf = std::move(_rate); }
    void FlashRedImage();
    void StopRedImageFlash() { m_isFlashing = false; }
    void ShowRedImage();

    // The shown value; rules read the record behind it.
    float point = 100.0f;
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Image> m_redImage;
    bool m_isFlashing = false;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Routine FlashCol();
    std::function<float()> m_rateOf;
    bool m_flashRunning = false;
};
