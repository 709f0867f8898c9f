#include "game/screens/GameOverScene.h"

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/records/Item.h"
#include "game/core/util/GameUtility.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/WeaponListLayer.h"

namespace {
void PlaySE(AudioManager::ID_SE _id) {
    AudioManager* audio = AudioManager::Instance();
    GameCommonManager* hub = GameCommonManager::GetInstance();
    if (!audio || !hub || !hub->m_mainCanvas) return;
    audio->PlaySE(hub->m_mainCanvas->transform()->position(), _id, 1.0f, 0.5f);
}

void PlayStartOk() {
    PlaySE(AudioManager::ID_SE::START_OK);
}

engine::Routine OverStoneQuestion(engine::Ref<GameOverScene> _screen) {
    co_await engine::Wait(1.0f);
    if (!_screen) co_return;
    GameUtility::ShowPopup(
        GameOverScene::TEXT_OVER_STONE, "",
        [_screen] {
            PlaySE(AudioManager::ID_SE::MENU_OK);
            if (_screen) _screen->OpenWeaponList();
        },
        nullptr, true);
}

engine::Routine BackToOpening(bool _isHighScoreAnd50) {
    PlayStartOk();
    co_await engine::Wait(0.5f);
    if (GameCommonManager* hub = GameCommonManager::GetInstance()) hub->OpenOpenignLayer(_isHighScoreAnd50);
}
} // namespace

void GameOverScene::Init(bool _isNewDayHighScore, bool _isNewWeaponHighScore, float /*_offsetTime*/) {
    if (GameCommonManager* hub = GameCommonManager::GetInstance())
        hub->m_nowScene = GameCommonManager::NOW_SCENE::GAMEOVER;
    m_isHighScoreAnd50 = false;
    m_lastNewDayHighScore = _isNewDayHighScore;
    m_lastNewWeaponHighScore = _isNewWeaponHighScore;
    engine::Log::Info("GameOverScene.Init: the result display is not built yet");
    // The run's notices do not stay over the result and the sword list.
    GameUtility::DestroyAllPopup();
    CheckStoneNum();
}

bool GameOverScene::CheckStoneNum() {
    if (WeaponListLayer::GetStoneCapacity() >= Item::CountShowWeapon()) return true;
    // On the hub: Init runs before this layer has popped in and woken.
    if (GameCommonManager* hub = GameCommonManager::GetInstance())
        hub->StartCoroutine(OverStoneQuestion(this));
    return false;
}

void GameOverScene::OnClick_weaponList() {
    if (IsWeaponListOpen()) return;
    OpenWeaponList();
}

bool GameOverScene::IsWeaponListOpen() const {
    return m_weaponList && m_weaponList->gameObject()->activeSelf() && m_weaponList->m_isOpen;
}

void GameOverScene::OpenWeaponList() {
    PlaySE(AudioManager::ID_SE::MENU_OK);
    GameUtility::FadeOutInImage(m_weaponListBG.Get(), 0.2f, true, 0.0f, 0.5f);
    engine::GameObject* layer = m_weaponList->gameObject();
    engine::Tweens::KillByTarget(layer->transform());
    layer->transform()->SetAsLastSibling();
    layer->SetActive(true);
    m_weaponList->ShowWeaponList(true);
    // The list is laid out at its resting scale 1.
    GameUtility::Boyon(layer, 0.2f, 1.1f, 0.92f, 0.0f, 1.0f).SetTarget(layer->transform());
}

bool GameOverScene::CloseWeaponList() {
    if (!IsWeaponListOpen()) return false;
    if (Item::CountShowWeapon() > WeaponListLayer::GetStoneCapacity()) {
        GameUtility::ShowPopup(
            TEXT_CANT_CLOSE, "", [] { PlaySE(AudioManager::ID_SE::MENU_OK); }, nullptr, true);
        return false;
    }
    m_weaponList->DeleteAllNode();
    PlaySE(AudioManager::ID_SE::MENU_OK);
    GameUtility::FadeOutInImage(m_weaponListBG.Get(), 0.2f, false, 0.0f, 0.5f);
    engine::GameObject* layer = m_weaponList->gameObject();
    engine::Tweens::KillByTarget(layer->transform());
    GameUtility::Shun(layer, 0.2f, 0.0f, true).SetTarget(layer->transform());
    return true;
}

void GameOverScene::HideWeaponList() {
    if (!m_weaponList) return;
    m_weaponList->DeleteAllNode();
    m_weaponList->gameObject()->SetActive(false);
    if (m_weaponListBG) m_weaponListBG->SetActive(false);
}

void GameOverScene::OnClick_retry() {
    HideWeaponList();
    PlayStartOk();
    if (GameCommonManager* hub = GameCommonManager::GetInstance()) hub->StartGame();
}

void GameOverScene::OnClick_home() {
    // Also the way home from the back-to-title question, which the list does not cover.
    HideWeaponList();
    GameUtility::DestroyAllPopup();
    // Run on the hub so that hiding this layer does not stop it.
    if (GameCommonManager* hub = GameCommonManager::GetInstance())
        hub->StartCoroutine(BackToOpening(m_isHighScoreAnd50));
}
