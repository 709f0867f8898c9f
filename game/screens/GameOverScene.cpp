/*
 * Takes the player out of a finished run, either straight into a new one or back to the title.
 * Init marks the hub's scene as game over and stores what the result display needs. Both exits
 * play the same start sound; the way home then waits half a second in a coroutine owned by the
 * hub.
 */
#include "game/screens/GameOverScene.h"

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/core/audio/AudioManager.h"
#include "game/hub/GameCommonManager.h"
#include "game/core/util/GameUtility.h"

namespace {
void PlayStartOk() {
    AudioManager* audio = AudioManager::Instance();
    GameCommonManager* hub = GameCommonManager::GetInstance();
    if (!audio || !hub || !hub->m_mainCanvas) return;
    audio->PlaySE(hub->m_mainCanvas->transform()->position(), AudioManager::ID_SE::START_OK, 1.0f, 0.5f);
}

engine::Routine BackToOpening(bool _isHighScoreAnd50) {
    PlayStartOk();
    co_await engine::Wait(0.5f);
    // The hub is fetched again because it may have gone during the wait.
    if (GameCommonManager* hub = GameCommonManager::GetInstance()) hub->OpenOpenignLayer(_isHighScoreAnd50);
}
} // namespace

void GameOverScene::Init(bool _isNewDayHighScore, bool _isNewWeaponHighScore, float /*_offsetTime*/) {
    if (GameCommonManager* hub = GameCommonManager::GetInstance())
        hub->m_nowScene = GameCommonManager::NOW_SCENE::GAMEOVER;
    // OnClick_home hands this flag to the title layer.
    m_isHighScoreAnd50 = false;
    m_lastNewDayHighScore = _isNewDayHighScore;
    m_lastNewWeaponHighScore = _isNewWeaponHighScore;
    engine::Log::Info("GameOverScene.Init: the result display is not built yet");
}

void GameOverScene::OnClick_retry() {
    PlayStartOk();
    if (GameCommonManager* hub = GameCommonManager::GetInstance()) hub->StartGame();
}

// EndingLayer::OnEnd calls this too, so it must also work without a button press.
void GameOverScene::OnClick_home() {
    GameUtility::DestroyAllPopup();
    // Run on the hub so that hiding this layer does not stop it.
    if (GameCommonManager* hub = GameCommonManager::GetInstance())
        hub->StartCoroutine(BackToOpening(m_isHighScoreAnd50));
}
