#pragma once
// The in-game button panel.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

class ButtonManager : public engine::Component {
public:
    // The house buttons: eat a ration, sleep, leave.
    void OnClick_homeMeats();
    void OnClick_sleep();
    void OnClick_exitHome();
    void ShowNextDayLayer();
    void ActiveHomeButtons();
    void DeactiveHomeButtons();
    void DeactiveDashBtn(int _id);

    engine::Ref<engine::GameObject> m_itemButtonGroup;
    // The ration count under the meat button.
    engine::Ref<engine::ui::Text> m_remainMeatsTextUnder;
    // The plant-sword button at full alpha and enabled.
    void ActiveSwordBtn();
    // The plant-sword button that the island poll shows and hides.
    engine::Ref<engine::GameObject> m_swordInButton;
};
