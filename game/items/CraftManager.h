#pragma once
// The two-slot crafting.
#include "engine/scene/Component.h"

class CraftManager : public engine::Component {
public:
    void ResetMargeItem();
};
