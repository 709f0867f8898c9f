// The sword list over the game-over screen: its button, its opening, and its close, which waits
// until the saved swords fit on the tablets.
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/records/Item.h"
#include "game/core/util/GameUtility.h"
#include "game/items/WeaponListLayer.h"
#include "game/screens/GameOverScene.h"

void GameOverScene::OnClick_weaponList() {
    if (IsWeaponListOpen()) return;
    OpenWeaponList();
}

// Both the layer object being active and its own m_isOpen flag must hold. If either is false, a
// click opens the list and CloseWeaponList returns false.
bool GameOverScene::IsWeaponListOpen() const {
    return m_weaponList->gameObject()->activeSelf() && m_weaponList->m_isOpen;
}

void GameOverScene::OpenWeaponList() {
    AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_OK);
    GameUtility::FadeOutInImage(m_weaponListBG.Get(), 0.2f, true, 0.0f, 0.5f);
    engine::GameObject* layer = m_weaponList->gameObject();
    // The opening and closing animations both take this transform as their target, so this ends a
    // closing tween that is still running before it can work against the opening one.
    engine::Tweens::KillByTarget(layer->transform());
    layer->transform()->SetAsLastSibling();
    layer->SetActive(true);
    m_weaponList->ShowWeaponList(true);
    // The list is laid out at its resting scale 1.
    GameUtility::Boyon(layer, 0.2f, 1.1f, 0.92f, 0.0f, 1.0f).SetTarget(layer->transform());
}

// Returns true only when closing has begun. False means either that the list was not open or that
// too many swords are held.
bool GameOverScene::CloseWeaponList() {
    if (!IsWeaponListOpen()) return false;
    // A count equal to the capacity still closes. With room for 10, 10 swords pass, while 11 bring
    // up the popup and leave the list open with its nodes untouched.
    if (Item::CountShowWeapon() > WeaponListLayer::GetStoneCapacity()) {
        GameUtility::ShowPopup(
            TEXT_CANT_CLOSE, "", [] { AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_OK); }, nullptr,
            true);
        return false;
    }
    m_weaponList->DeleteAllNode();
    AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_OK);
    GameUtility::FadeOutInImage(m_weaponListBG.Get(), 0.2f, false, 0.0f, 0.5f);
    engine::GameObject* layer = m_weaponList->gameObject();
    engine::Tweens::KillByTarget(layer->transform());
    GameUtility::Shun(layer, 0.2f, 0.0f, true).SetTarget(layer->transform());
    return true;
}

// Hides the list at once, without the capacity check, sound or tween of CloseWeaponList, so it
// works even while too many swords are held.
void GameOverScene::HideWeaponList() {
    m_weaponList->DeleteAllNode();
    m_weaponList->gameObject()->SetActive(false);
    m_weaponListBG->SetActive(false);
}
