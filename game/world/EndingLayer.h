#pragma once
// The ending screen.
#include "engine/scene/Component.h"

class EndingLayer : public engine::Component {
public:
    void Init();
};
