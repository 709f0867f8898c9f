#pragma once
// The in-game button panel: attack, roll, make meat at a pitfall, the frame-rate toggle, the item and
// craft screens with equip and recipe, the gate buttons, the house buttons, the plant-sword button and
// the item tutorials. Handlers are bound to the buttons by the layout; other parts show and hide the
// buttons through it.
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

class CharaBase;
class GameCommonManager;

class ButtonManager : public engine::Component {
public:
    static constexpr float POLL_TIME = 0.5f;
    static constexpr float NEAR_SWORD_STONE_SQR = 20.0f;
    static constexpr int FPS_LOW = 30;
    static constexpr int FPS_HIGH = 60;
    static constexpr const char* TEXT_CANT_ESCAPE = "知らなかったのか…？　神からは逃げられない…";
    static constexpr const char* TEXT_LAST_CRAFT = "これが最後のクラフトです\n実施してよろしいですか？";
    static constexpr const char* TUTORIAL_ITEM = "Prefab/UI/Tutorial_item";
    static constexpr const char* TUTORIAL_ITEM_1 = "Prefab/UI/Tutorial_item_1";

    // ---- Handlers ----
    void OnClick_attack();
    void OnClick_attack_002();
    void OnClick_rolling();
    void OnClick_createMeets();
    void OnClickChangeFPS();
    void OnClickOpenItemLayer();
    void OnClickSwordStoneItemButton();
    void OnClickCloseItemLayer();
    void OnClickEquip();
    void OnClickDashButton();
    void OnClick_sleep();
    void OnClick_homeMeats();
    void OnClick_exitHome();
    void OnClick_god();
    void OnClickOpenItemTutorial();
    void OnClickOpenRecipeLayer();
    void OnClickCloseRecipeLayer();

    // ---- For other parts ----
    void ActiveSwordBtn();
    void DeactiveSwordBtn();
    void ActiveHomeButtons();
    void DeactiveHomeButtons();
    void ActiveHomeExitButtonOnly();
    void ActiveDashBtn(int _id);
    void DeactiveDashBtn(int _id);
    // Pop-in (0.3 s, x1.2) and take-away (0.2 s to nothing, then switched off); each ends the
    // other's motion first, so a button taken away and shown again at once stays shown.
    static void ActiveButtons(engine::GameObject* _button);
    static void DeactiveButtons(engine::GameObject* _button);
    void ShowNextDayLayer();
    void ActiveMeetsBtn();
    void DeactiveMeetsBtn();
    engine::GameObject* GetAttackButton() const { return m_attackBtnObj.Get(); }

    engine::Ref<CharaBase> m_player;
    int m_FPS = 30;
    engine::Ref<engine::GameObject> m_attackBtnObj;
    engine::Ref<engine::ui::Button> m_itemButton;
    // The group on the item button's parent; the hub fades the item buttons through it.
    engine::Ref<engine::ui::CanvasGroup> m_itemButtonGroup;
    engine::Ref<engine::GameObject> m_swordInButton;
    engine::Ref<engine::GameObject> m_createMeetsButton;
    engine::Ref<engine::GameObject> m_sleepButton;
    engine::Ref<engine::GameObject> m_meetAlert;
    engine::Ref<engine::GameObject> m_meatButton;
    engine::Ref<engine::GameObject> m_exitButton;
    engine::Ref<engine::GameObject> m_dashButton;
    engine::Ref<engine::GameObject> m_dashHomeButton;
    engine::Ref<engine::GameObject> m_godButton;
    engine::Ref<engine::ui::Text> m_remainMeatsTextUnder;
    float m_cntTime = 0.0f;

protected:
    void Awake() override;
    void Update() override;

private:
    void OpenIsSwordSetPopup();
    void SwordSetAndOpenWeaponMenu();
    bool IsNearSprungPitfall() const;

    // The item screen paused the game when it opened (or the planting did, just before it); only
    // then does closing it resume.
    bool m_isItemLayerPause = false;
};
