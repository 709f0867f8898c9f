#pragma once
// The house on the home island: sleeping and the meat rations.
#include "engine/scene/Component.h"

class HomeManager : public engine::Component {
public:
    // Run start: outside the house, no rations, the game resumed.
    void Init();

    bool m_isInHouse = false;
    int m_remainHomeMeats = 0;
    bool m_canSleep = false;
};
