#pragma once
// A ring timer: the fill of an image shows count / maximum. It counts down by itself (unless
// manual) while the game runs; counting up is driven by the owner through UpdateValue.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CircleGage : public engine::Component {
public:
    void SetMax(float _maxTime);
    void UpdateValue(float _value);
    void SetAction(std::function<void()> _action) { m_settedAction = std::move(_action); }
    float GetRemainTime() const { return m_countTime; }
    void Reset();
    bool IsActive() const { return m_isActive; }

    engine::Ref<engine::ui::Image> circleImage;
    engine::Ref<engine::ui::Text> text;
    int digit = 1;
    bool isCountUp = false;
    bool isLoop = false;
    bool isManual = false;
    float m_countTime = 0.0f;
    float m_maxTime = 0.0f;
    std::function<void()> m_settedAction;
    bool m_isActive = false;

protected:
    void Start() override;
    void Update() override;
};
