// Showing and hiding the panel's buttons for the other parts, and the make-meat poll.
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/core/util/GameUtility.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/PitfallsManager.h"
#include "game/screens/ButtonManager.h"
#include "game/world/HomeManager.h"

namespace {
void SetSwordButton(engine::GameObject* _button, float _alpha, bool _interactable) {
    if (auto* group = _button->GetComponent<engine::ui::CanvasGroup>()) group->alpha = _alpha;
    if (auto* button = _button->GetComponent<engine::ui::Button>()) button->interactable = _interactable;
}

// The make-meat button's own, shorter pop-in.
void PopSmall(engine::GameObject* _button) {
    engine::Tweens::KillByTarget(_button);
    _button->SetActive(true);
    GameUtility::Boyon(_button, 0.2f, 1.1f, 1.0f, 0.0f, 1.0f).SetTarget(_button);
}
} // namespace

void ButtonManager::ActiveButtons(engine::GameObject* _button) {
    engine::Tweens::KillByTarget(_button);
    // Shown at once, not by the pop's first step: a pause that freezes the tweens (the back key
    // in the house) must still leave the button there to be tapped.
    _button->SetActive(true);
    GameUtility::Boyon(_button, 0.3f, 1.2f, 1.0f, 0.0f, 1.0f).SetTarget(_button);
}

void ButtonManager::DeactiveButtons(engine::GameObject* _button) {
    engine::Tweens::KillByTarget(_button);
    GameUtility::Shun(_button, 0.2f, 0.0f, true).SetTarget(_button);
}

void ButtonManager::ActiveSwordBtn() {
    SetSwordButton(m_swordInButton.Get(), 1.0f, true);
}

void ButtonManager::DeactiveSwordBtn() {
    SetSwordButton(m_swordInButton.Get(), 0.5f, false);
}

void ButtonManager::ActiveHomeButtons() {
    for (engine::GameObject* button : {m_meatButton.Get(), m_sleepButton.Get(), m_exitButton.Get()})
        ActiveButtons(button);
    HomeManager* home = GameCommonManager::GetInstance()->m_homeManager.Get();
    m_meetAlert->SetActive(!(home && home->m_canSleep));
}

void ButtonManager::DeactiveHomeButtons() {
    for (engine::GameObject* button : {m_meatButton.Get(), m_sleepButton.Get(), m_exitButton.Get()})
        if (button->activeSelf()) DeactiveButtons(button);
}

void ButtonManager::ActiveHomeExitButtonOnly() {
    ActiveButtons(m_exitButton.Get());
}

void ButtonManager::ActiveDashBtn(int _id) {
    engine::GameObject* button = _id == 0 ? m_dashButton.Get() : m_dashHomeButton.Get();
    if (!button->activeSelf()) ActiveButtons(button);
}

void ButtonManager::DeactiveDashBtn(int _id) {
    engine::GameObject* button = _id == 0 ? m_dashButton.Get() : m_dashHomeButton.Get();
    if (button->activeSelf()) DeactiveButtons(button);
}

void ButtonManager::ActiveMeetsBtn() {
    m_createMeetsButton->SetActive(true);
}

void ButtonManager::DeactiveMeetsBtn() {
    m_createMeetsButton->SetActive(false);
}

bool ButtonManager::IsNearSprungPitfall() const {
    float sqr = 0.0f;
    const PitfallsManager* pits = GameCommonManager::GetInstance()->m_pitfallsManager.Get();
    return pits->SearchNearPitfalls(sqr) && sqr < PitfallsManager::DIR_PIT_FALL_BUTTON;
}

void ButtonManager::Update() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    // The roulette prototype is a developer's tool: its button shows with the developer panel only.
    const bool developer = hub->m_debugCanvasObj->activeSelf();
    if (m_godButton->activeSelf() != developer) m_godButton->SetActive(developer);

    // Polled while paused as well; only the end of a run stops it.
    if (hub->IsGameOver()) return;
    m_cntTime += engine::Time::deltaTime;
    if (m_cntTime < POLL_TIME) return;
    m_cntTime = 0.0f;
    engine::GameObject* button = m_createMeetsButton.Get();
    const bool near = IsNearSprungPitfall();
    if (near && !button->activeSelf()) {
        PopSmall(button);
    } else if (!near && button->activeSelf()) {
        engine::Tweens::KillByTarget(button);
        engine::Ref<engine::GameObject> ref = button;
        engine::Tweens::NewSequence()
            .Append(engine::DOScale(button->transform(), glm::vec3(0.0f), 0.2f))
            .AppendCallback([ref] {
                if (ref) ref->SetActive(false);
            })
            .SetTarget(button);
    }
}
