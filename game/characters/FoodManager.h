#pragma once
// The food stock: a reserve of hunger in whole meters.
#include "engine/scene/Component.h"

class FoodManager : public engine::Component {
public:
    void ClearFoodStock() { m_stockNumFloat = 0.0f; }

    float m_stockNumFloat = 0.0f;
};
