/*
 * Takes the player from the house trigger into a paused indoor state and back out again. The
 * trigger starts a routine that moves the player, waits, pauses the game and shows the buttons;
 * ExitHome takes the screens down and resumes the game at the end of a short tween. The indoor
 * flag, the routine handle and the exit sequence together bar a second entry. The ration count is
 * separate, and its changes go straight to the texts.
 */
#include "game/world/HomeManager.h"

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/characters/CharaBase.h"
#include "game/characters/PlayerController.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/ui/FlgManager.h"
#include "game/core/util/GameUtility.h"
#include "game/hub/GameCommonManager.h"
#include "game/screens/ButtonManager.h"
#include "game/world/MiniWorldMap.h"

namespace {
constexpr int BG_1000 = static_cast<int>(GameCommonManager::ID_BLOCK_BG::BLOCK_BG_1000);
constexpr int BG_2000 = static_cast<int>(GameCommonManager::ID_BLOCK_BG::BLOCK_BG_2000);

void PlayCancel() {
    AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_CANCEL);
}
} // namespace

void HomeManager::Start() {
    Init();
}

void HomeManager::Init() {
    m_isInHouse = false;
    m_remainHomeMeats = 0;
    UpdateHomeMeatusNumText();
    GameUtility::CloseBlackBG(BG_1000);
    GameCommonManager* hub = GameCommonManager::GetInstance();
    hub->m_buttonManager->DeactiveHomeButtons();
    hub->Resume();
    hub->m_miniWorldMap->ActiveArrows(true);
}

void HomeManager::OnTriggerEnter(engine::Collider* _other) {
    if (!_other || _other->gameObject()->tag != "PLAYER") return;
    GameCommonManager* hub = GameCommonManager::GetInstance();
    if (hub->IsGameOver() || hub->IsGamePause()) return;
    // Sleeping would clear the boss with the beasts: the house stays shut during the fight.
    if (hub->m_nowScene == GameCommonManager::NOW_SCENE::BOSS) return;
    // The flag alone is not enough: ExitHome clears it at once, while the player is still beside
    // the house, so the running exit sequence has to refuse the trigger as well.
    if (m_isInHouse || m_enterRoutine.IsRunning() || m_exitSequence.IsActive()) return;
    m_enterRoutine = StartCoroutine(EnterHomeCol());
}

engine::Routine HomeManager::EnterHomeCol() {
    engine::Log::Info("家入った");
    m_isInHouse = true;
    GameCommonManager* hub = GameCommonManager::GetInstance();
    engine::DOMove(hub->Player->transform(), transform()->position(), ENTER_MOVE_TIME);
    hub->m_miniWorldMap->ActiveArrows(false);
    GameUtility::DestroyAllPopup();
    GameUtility::ShowBlackBG(BG_1000, 0.0f);
    // The wait of 0.5 s outlasts the 0.2 s move, so the player has arrived before the game pauses.
    co_await engine::Wait(ENTER_WAIT);
    hub->Pause();
    if (FlgManager::InputFlg(TUTORIAL_HOME)) {
        // The popup is kept so that ExitHome can destroy it; on entries without one the reference
        // stays empty.
        m_helpObject = GameUtility::ShowPopupByName(TUTORIAL_HOME, "hoge", "", PlayCancel, PlayCancel,
                                                    glm::vec3(0.0f, 30.0f, 0.0f), BG_2000);
    }
    hub->GetPlayerController()->SetFollowUI();
    hub->m_buttonManager->ActiveHomeButtons();
}

void HomeManager::ExitHome() {
    engine::Log::Info("家出た");
    GameUtility::CloseBlackBG(BG_1000);
    if (m_helpObject) engine::Destroy(m_helpObject.Get());
    m_helpObject.Reset();
    GameCommonManager* hub = GameCommonManager::GetInstance();
    hub->m_miniWorldMap->ActiveArrows(true);
    hub->m_buttonManager->DeactiveHomeButtons();
    GameUtility::DestroyAllPopup();
    m_isInHouse = false;
    engine::Transform* t = hub->Player->transform();
    // The sequence lives in the main scene's tweens, which end with the hub.
    engine::Ref<GameCommonManager> hubRef = hub;
    // The turn and the sidestep share the first 0.2 s, then the jump starts, and Resume follows
    // 0.1 s later, 0.3 s in all. SetRelative makes 1.5 a distance from the current x, not a
    // target.
    m_exitSequence = engine::Tweens::NewSequence()
                         .Append(engine::DOLocalRotate(t, glm::vec3(0.0f, -180.0f, 0.0f), 0.2f))
                         .Join(engine::DOLocalMoveX(t, 1.5f, 0.2f).SetRelative())
                         .AppendCallback([hubRef] {
                             CharaBase* body = hubRef->GetPlayer();
                             body->ResetJump();
                             body->LongJump();
                         })
                         .AppendInterval(0.1f)
                         .AppendCallback([hubRef] { hubRef->Resume(); });
}

void HomeManager::IncHomeMeats(int _num) {
    m_remainHomeMeats += _num;
    UpdateHomeMeatusNumText();
}

// Stops at zero: taking 5 from 2 leaves 0, and the caller is not told of the shortfall.
void HomeManager::DecHomeMeats(int _num) {
    m_remainHomeMeats = std::max(m_remainHomeMeats - _num, 0);
    UpdateHomeMeatusNumText();
}

void HomeManager::UpdateHomeMeatusNumText() {
    const std::string text = std::to_string(m_remainHomeMeats);
    // The house template carries no count of its own; the panel's count under the meat button shows it.
    if (m_remainHomeMeatsText) m_remainHomeMeatsText->text = text;
    // Unlike the house text this one is not checked, so the hub, its button manager and the text
    // must exist before Init runs.
    GameCommonManager::GetInstance()->m_buttonManager->m_remainMeatsTextUnder->text = text;
}
