#pragma once
// The sleep and next-day screen.
#include "engine/scene/Component.h"

class NextDayInfoLayer : public engine::Component {
public:
    void Init();
};
