#pragma once
// A hint that pulses three times and then shrinks away while sliding off.
#include "engine/scene/Component.h"

class FuwaFuwaShun : public engine::Component {
public:
    void StartFuwafuwa();
};
