/*
 * Turns a judged ending into what happens on screen: StartEnding checks the pattern and starts the
 * routine for it. The routines hand over to the hub's EndingLayer, through ShowEndingLayer with
 * the game paused or, on the true route, through ShowEndingLayerNoneBG without a pause. The true
 * route clears the world down to the player's island, waits for the text and brings in the boss;
 * TRUE_AFTER is a separate start that shows its screen from a tween sequence. The flags set here
 * in EndingFlgManager are read when endings are judged.
 */
#include "game/world/EndingManager.h"

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "game/characters/EnemyManager.h"
#include "game/characters/EnemyPopManager.h"
#include "game/characters/PlayerController.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/GameUtility.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/ItemPopManager.h"
#include "game/items/SwordStone.h"
#include "game/screens/ButtonManager.h"
#include "game/world/EndingLayer.h"
#include "game/world/IslandManager.h"
#include "game/world/MiniWorldMap.h"

using Pattern = EndingFlgManager::ENDING_PATTERN;

void EndingManager::StartEnding(Pattern _pattern) {
    GameUtility::DestroyAllPopup();
    if (_pattern == Pattern::NONE || static_cast<int>(_pattern) > static_cast<int>(Pattern::DAY_MAX_END)) return;
    // One ending at a time: a second start would open a second screen over the first.
    if (m_endingRoutine.IsRunning()) {
        engine::Log::Info("EndingManager.StartEnding: エンディング中なので無視します");
        return;
    }
    switch (_pattern) {
    case Pattern::ISLAND_OUT:
        m_endingRoutine = StartCoroutine(IslandOutCol());
        break;
    case Pattern::MONSTER:
        m_endingRoutine = StartCoroutine(MonsterCol());
        break;
    case Pattern::TRUE:
        // JudgeEnding tests this flag too, but JudgeEndingDay and JudgeEndingSwordLevel can give
        // TRUE without it, so it is tested again here. It lasts until ResetRunFlags, not just
        // until the routine ends.
        if (EndingFlgManager::m_isTrueRouteStarted) return;
        EndingFlgManager::m_isTrueRouteStarted = true;
        m_endingRoutine = StartCoroutine(TrueEndingCol());
        break;
    case Pattern::TRUE_AFTER:
        m_endingRoutine = StartCoroutine(TrueAfterCol());
        break;
    case Pattern::DAY_MAX_END:
        m_endingRoutine = StartCoroutine(DayMaxEndCol());
        break;
    default:
        break;
    }
}

void EndingManager::ShowEndingLayer(int _layerID) {
    // From here JudgeEnding and JudgeEndingDay give NONE until ResetRunFlags, even if the player
    // chooses to continue.
    EndingFlgManager::m_isShowEnding = true;
    GameCommonManager* hub = GameCommonManager::GetInstance();
    hub->Pause();
    hub->m_endingLayer->ShowLayer(_layerID);
    GameUtility::ShowObjAfterBlackFade(hub->m_endingLayer->gameObject());
}

// Neither pauses the game nor sets m_isShowEnding: after this text the true route still brings in
// its boss, and its ending screen comes later, from TrueAfterCol.
void EndingManager::ShowEndingLayerNoneBG() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    hub->m_endingLayer->ShowLayerNoneBG();
    GameUtility::ShowObjAfterBlackFade(hub->m_endingLayer->gameObject());
}

engine::Routine EndingManager::IslandOutCol() {
    engine::Log::Info("飛行機が来た");
    GameCommonManager* hub = GameCommonManager::GetInstance();
    for (auto* g : hub->m_ageTextObj->GetComponentsInChildren<engine::ui::Graphic>(true)) {
        engine::Color c = g->color;
        c.a = 0.0f;
        g->color = c;
    }
    // Layer ids pick the picture and the text and are not ENDING_PATTERN values: ISLAND_OUT is 1
    // but shows layer 0, and TRUE_AFTER is 4 but shows layer 1.
    ShowEndingLayer(0);
    co_return;
}

engine::Routine EndingManager::MonsterCol() {
    engine::Log::Info("獣エンド");
    ShowEndingLayer(2);
    co_return;
}

engine::Routine EndingManager::TrueEndingCol() {
    engine::Ref<EndingManager> self = this;
    GameCommonManager* hub = GameCommonManager::GetInstance();
    hub->m_buttonManager->DeactiveDashBtn(0);
    ShowEndingLayerNoneBG();

    IslandManager* islands = hub->m_islandManager.Get();
    const int playerIsland = hub->GetPlayerController()->islandID_now;
    // Works on a copy, so a change to the island list during the loop cannot upset it. Items go
    // before the islands do, while each island can still tell its id; the player's own island
    // loses its items too.
    for (const auto& ref : std::vector(islands->m_createIslandList))
        if (ref && ref->m_islandInfo)
            hub->m_ItemPopManager->DeleteIslandAllItems(ref->m_islandInfo->m_isLandID);
    islands->DestroyAllIslandWithout(playerIsland);
    hub->m_enemyManager->ClearAllEnemy();
    hub->m_miniWorldMap->UpdateIslandInfoSymple(playerIsland);
    hub->m_miniWorldMap->UpdateIslandArrowIcon(playerIsland);

    co_await engine::Wait(1.0f);
    if (!self) co_return;
    // The pedestal is an optional part of an island.
    if (Island* island = islands->GetIsland(playerIsland))
        if (island->m_swordStone) island->m_swordStone->gameObject()->SetActive(false);

    // ShowLayerNoneBG has already set the flag, so this holds until the text script's callback
    // drops it.
    while (hub->m_endingLayer->m_isShowLayer)
        co_await engine::NextFrame();
    if (!self) co_return;
    hub->m_endingLayer->gameObject()->SetActive(false);
    hub->m_nowScene = GameCommonManager::NOW_SCENE::BOSS;
    hub->m_audioManager->PlayBGMwithFadeOut(AudioManager::ID_BGM::BGM9, 0.5f, 0.3f);
    // The dinosaur drops in above the player; its roar entrance belongs to the boss's own brain.
    hub->m_enemyPopManager->PopEnemyByPos(EnemyAI::TYPE_ENEMY::TREX, hub->Player->transform()->position() +
                                                                         glm::vec3(0.0f, 40.0f, 10.0f));
    engine::Log::Info("BossEnemyDinosaur.SetAnim: not built yet");
}

engine::Routine EndingManager::TrueAfterCol() {
    // Stops JudgeEnding from giving TRUE or MONSTER for the rest of the run.
    EndingFlgManager::m_endTrueEnding = true;
    GameCommonManager* hub = GameCommonManager::GetInstance();
    if (Island* home = hub->m_islandManager->GetIsland(IslandManager::HOME_ISLAND_ID))
        home->gameObject()->SetActive(true);
    engine::Ref<EndingManager> self = this;
    engine::Ref<engine::GameObject> alert = hub->m_AlertRedImage;
    // The time scale falls to 0.3 at the start and returns to 1 after the interval of 1.0; the
    // ending screen is placed at 3.0 on the sequence. timeScale is global, so the second callback
    // must stay paired with the first or the whole game keeps running slowly.
    m_afterSequence = engine::Tweens::NewSequence()
                          .AppendCallback([alert] {
                              engine::Time::timeScale = 0.3f;
                              GameUtility::ShowRedFlash(alert.Get(), 0.3f, 2);
                          })
                          .AppendInterval(1.0f)
                          .AppendCallback([] { engine::Time::timeScale = 1.0f; })
                          .InsertCallback(3.0f, [self] {
                              if (self) self->ShowEndingLayer(1);
                          });
    co_return;
}

engine::Routine EndingManager::DayMaxEndCol() {
    // Only a days-limited run ends this way, and no run is one; the pedestal's fall show is
    // the pedestal's to play.
    co_await engine::Wait(0.5f);
    engine::Log::Info("SwordStone.StartSwordFallAnim: not built yet");
    ShowEndingLayer(4);
}
