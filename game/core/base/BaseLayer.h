#pragma once
// A screen layer that reports its result to the routine that opened it.
#include "engine/scene/Component.h"

class BaseLayer : public engine::Component {
public:
    enum class STATE_LAYER : int { NONE = 0, CANCEL = 1, SHOW = 2, DONE = 3 };

    STATE_LAYER m_state = STATE_LAYER::NONE;

protected:
    void Start() override { m_state = STATE_LAYER::NONE; }
};
