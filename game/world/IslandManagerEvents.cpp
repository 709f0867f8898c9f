// The island poll every 0.5 s: the den and apple-island events on the player's island and the
// plant-sword button near a pedestal.
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/records/Item.h"
#include "game/core/util/GameUtility.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/ItemPopManager.h"
#include "game/screens/ButtonManager.h"
#include "game/world/IslandManager.h"

namespace {
const char* const TEXT_MONSTER_HOUSE = "ケモノの巣だ！！";
const char* const TEXT_APPLE_LAND = "アップルアイランドだ！！";

// Gives sounds a position even when there is no main camera, by falling back to the world origin.
glm::vec3 CameraPos() {
    engine::Camera* cam = engine::Camera::main();
    return cam ? cam->transform()->position() : glm::vec3(0.0f);
}
} // namespace

void IslandManager::Update() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    // A paused game (tutorials, screens, sleep) must not fire events or pop the button behind them.
    if (hub->IsGameOver() || hub->IsGamePause() || hub->m_nowScene == GameCommonManager::NOW_SCENE::BOSS)
        return;
    // Time is counted after the guard above, so pauses and boss fights do not bring the next poll
    // closer. Setting the counter to zero drops any overshoot, so two polls are at least POLL_TIME
    // apart.
    m_cntTime += engine::Time::deltaTime;
    if (m_cntTime < POLL_TIME) return;
    m_cntTime = 0.0f;
    PollIsland(GetPlayerIsland());
}

// A null island is allowed: the event test skips it, and the button update still runs so that the
// button can be hidden.
void IslandManager::PollIsland(Island* _island) {
    if (_island && _island->IsNearCenterObject() == 1 && !_island->m_islandInfo->m_isDoneSpecial &&
        _island->m_islandInfo->m_isLandID != HOME_ISLAND_ID) {
        // Set before the event starts, so the next poll cannot start it again while the player
        // still stands at the centre. Island types without an event are marked too and fall
        // through to the default case.
        _island->m_islandInfo->m_isDoneSpecial = true;
        StartSpecialEvent(_island);
    }
    UpdateSwordButton(_island);
}

void IslandManager::StartSpecialEvent(Island* _island) {
    AudioManager* audio = GameCommonManager::GetInstance()->m_audioManager.Get();
    switch (_island->m_islandInfo->m_islandType) {
    case IslandInfo::IslandType::MONSTER_HOUSE:
        GameUtility::ShowFlavorText(TEXT_MONSTER_HOUSE, 3.0f);
        audio->PlaySE(CameraPos(), AudioManager::ID_SE::WIND, 1.0f, 0.5f);
        GameUtility::CallEnemiesSeqByNum(DEN_CALL_TIME, DEN_CALL_NUM);
        audio->PlayBGMwithFadeOut(AudioManager::ID_BGM::BGM8, 0.5f, 0.3f);
        break;
    case IslandInfo::IslandType::APPLE_LAND:
        audio->PlaySE(CameraPos(), AudioManager::ID_SE::HOLY, 1.0f, 0.5f);
        GameUtility::ShowFlavorText(TEXT_APPLE_LAND, 3.0f);
        // The island is handed over as a Ref because the drops go on long after this call, when a
        // raw pointer could dangle.
        StartCoroutine(AppleCol(_island));
        break;
    default:
        break;
    }
}

// Waits before each apple, the first included, and checks the island again after every wait.
engine::Routine IslandManager::AppleCol(engine::Ref<Island> _island) {
    for (int i = 0; i < APPLE_NUM; ++i) {
        co_await engine::Wait(APPLE_WAIT);
        // The island went with the day: nothing left to drop on.
        if (!_island) co_return;
        GameCommonManager::GetInstance()->m_ItemPopManager->PopObj(
            _island.Get(), Item::TYPE_ITEM::FRUIT, Item::TYPE_WEAPON::NONE, true, false, std::nullopt,
            std::nullopt, true, true, -1);
    }
}

// Acts on changes only: activeSelf is compared first, so polls in an unchanged state do not replay
// the pop-up. With no island near is 0, which hides the button.
void IslandManager::UpdateSwordButton(Island* _island) {
    ButtonManager* buttons = GameCommonManager::GetInstance()->GetButtonManager();
    engine::GameObject* button = buttons->m_swordInButton.Get();
    const int near = _island ? _island->IsNearSwordStone() : 0;
    if (near == 2 && !button->activeSelf()) {
        buttons->ActiveSwordBtn();
        button->SetActive(true);
        GameUtility::Boyon(button, 0.2f, 1.1f, 1.0f, 0.0f, 1.0f);
    } else if (near != 2 && button->activeSelf()) {
        // The button stays active until the 0.2 s shrink has ended. The callback holds a Ref and
        // tests it, since the button may be gone by then.
        engine::Ref<engine::GameObject> buttonRef = button;
        m_swordBtnSequence = engine::Tweens::NewSequence()
                                 .Append(engine::DOScale(button->transform(), glm::vec3(0.0f), 0.2f))
                                 .AppendCallback([buttonRef] {
                                     if (buttonRef) buttonRef->SetActive(false);
                                 });
    }
}
