#pragma once
// The in-game button panel.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class ButtonManager : public engine::Component {
public:
    void OnClick_exitHome();

    engine::Ref<engine::GameObject> m_itemButtonGroup;
};
