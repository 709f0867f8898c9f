#pragma once
// One 0..100 gauge: a slider with a red overlay that can pulse.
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
    void FlashRedImage();
    void StopRedImageFlash() { m_isFlashing = false; }
    void ShowRedImage();

    float point = 100.0f;
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Image> m_redImage;
    bool m_isFlashing = false;

protected:
    void Start() override;

private:
    engine::Routine FlashCol();
    bool m_flashRunning = false;
};
