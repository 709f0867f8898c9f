#pragma once
// The in-game button panel.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class ButtonManager : public engine::Component {
public:
    void OnClick_exitHome();
    // The plant-sword button at full alpha and enabled.
    void ActiveSwordBtn();

    engine::Ref<engine::GameObject> m_itemButtonGroup;
    // The plant-sword button that the island poll shows and hides.
    engine::Ref<engine::GameObject> m_swordInButton;
};
