/*
 * Runs the night between two days as two coroutines on the hub, started together by ShowLayer. One
 * rebuilds the world for the next day, while the other shows the equipped item, takes the hunger
 * cost and starts the day's talk. The end of the talk calls Close, which ends the night at once
 * or, if the world is still being built, leaves a note for the day change to do it. CloseNow then
 * decides between death by hunger, an ordinary morning and an ending. The state flags tie the two
 * routines together and keep a second night from starting.
 */
#include "game/world/NextDayInfoLayer.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "game/characters/CharaBase.h"
#include "game/characters/CharaStatus.h"
#include "game/characters/EnemyManager.h"
#include "game/characters/EnemyPopManager.h"
#include "game/characters/GageManager.h"
#include "game/characters/PlayerController.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/GameUtility.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/ItemManager.h"
#include "game/items/ItemPopManager.h"
#include "game/screens/ButtonManager.h"
#include "game/world/EndingFlgManager.h"
#include "game/world/EndingManager.h"
#include "game/world/HomeManager.h"
#include "game/world/IslandManager.h"
#include "game/world/MiniWorldMap.h"

namespace {
constexpr int BG_1000 = static_cast<int>(GameCommonManager::ID_BLOCK_BG::BLOCK_BG_1000);
constexpr int BG_2000 = static_cast<int>(GameCommonManager::ID_BLOCK_BG::BLOCK_BG_2000);
// From this day on, the message depends on the state of the sword as well as on the day.
constexpr int DAY_PATTERN_FROM = 9;
} // namespace

// The routines were started on the hub, so they must be stopped there. A stopped routine does not
// reach the lines that lower its flags, so they are all reset by hand; otherwise IsRunning would
// stay true and ShowLayer would refuse each later night.
void NextDayInfoLayer::Init() {
    textRoll->Init();
    GameCommonManager* hub = GameCommonManager::GetInstance();
    if (m_changeDayRoutine.IsRunning()) hub->StopCoroutine(m_changeDayRoutine);
    if (m_showRoutine.IsRunning()) hub->StopCoroutine(m_showRoutine);
    m_isShowLayer = false;
    m_isChangeDay = false;
    m_closeAfterChange = false;
    m_isClosed = true;
}

void NextDayInfoLayer::ShowLayer() {
    // One night at a time: a second tap would build a second day over the first.
    if (IsRunning()) {
        engine::Log::Info("NextDayInfoLayer.ShowLayer: 前の夜がまだ終わっていません");
        return;
    }
    GameCommonManager* hub = GameCommonManager::GetInstance();
    hub->m_audioManager->PlayBGMwithFadeOut(AudioManager::ID_BGM::BGM5, 0.5f, 0.3f);
    // The flags go up before the routines start, because the routines are what lower them again.
    m_isChangeDay = true;
    m_isShowLayer = true;
    m_isClosed = false;
    // Started first because it raises m_passDay, the day number that the other routine rolls in
    // and looks up the message by.
    m_changeDayRoutine = hub->StartCoroutine(ChangeDayCol());
    m_showRoutine = hub->StartCoroutine(ShowLayerCol());
}

// The order matters: the old items, islands and enemies go first, then the islands are built, and
// enemies and items are placed only once all islands have loaded. The minimap and the day label
// follow last.
engine::Routine NextDayInfoLayer::ChangeDayCol() {
    engine::Ref<NextDayInfoLayer> self = this;
    GameCommonManager* hub = GameCommonManager::GetInstance();
    ++hub->m_passDay;
    // Whole-number division: the level rises every second day, so days 4 and 5 both give 2.
    hub->m_enemyPopManager->m_monster_field_level = hub->m_passDay / 2;
    // The house is registered by the island service when it builds the start island, not by the wiring.
    if (hub->m_homeManager) hub->m_homeManager->m_canSleep = false;

    IslandManager* islands = hub->m_islandManager.Get();
    // Walks a copy of the list, so the loop stays valid if the original changes meanwhile. It must
    // run before the islands are destroyed, because the ids are read from them.
    for (const auto& ref : std::vector(islands->m_createIslandList))
        if (ref && ref->m_islandInfo)
            hub->m_ItemPopManager->DeleteIslandAllItems(ref->m_islandInfo->m_isLandID);
    islands->DestroyAllIsland();
    hub->m_enemyManager->ClearAllEnemy();

    co_await islands->StartCoroutine(islands->CreateIslandByRand());
    while (!islands->IsLoadedAllIsland())
        co_await engine::NextFrame();
    // The layer may have been destroyed during the waits, so it is checked after them and before
    // work goes on.
    if (!self) co_return;
    co_await hub->m_enemyPopManager->StartCoroutine(hub->m_enemyPopManager->PopAllEnemyCol(true));
    if (!self) co_return;
    hub->m_ItemPopManager->PopAllItems();

    hub->m_miniWorldMap->UpdateIslandInfoSymple(hub->GetPlayerController()->islandID_now);
    hub->m_miniWorldMap->UpdateIslandArrowIcon(IslandManager::HOME_ISLAND_ID);
    hub->m_text_age->text = std::to_string(hub->m_passDay);

    hub->GetPlayer()->GetCharaStatus()->AddTired(-999.0f);
    GageManager* gages = hub->m_gageManager.Get();
    // The flashing stops only if the gauges no longer call for it, asked after the tiredness has
    // been lowered.
    if (GageCtrl* tired = gages->GetTiredGage())
        if (!gages->IsNeedRedFlash()) tired->StopRedImageFlash();
    // Lowered once the new day is complete. Until then Close only sets m_closeAfterChange.
    m_isChangeDay = false;
    // A close that came while the day was still being built runs now, on the finished day.
    if (m_closeAfterChange) {
        m_closeAfterChange = false;
        CloseNow();
    }
}

// The screen's timetable: the card is filled at once, the hunger cost and the day roll come after
// 2.5 s, and the message starts a second later.
engine::Routine NextDayInfoLayer::ShowLayerCol() {
    engine::Ref<NextDayInfoLayer> self = this;
    GameCommonManager* hub = GameCommonManager::GetInstance();
    engine::Log::Info("pass Day = " + std::to_string(hub->m_passDay));
    SetInfo();
    engine::Log::Info("setted main text = " + m_mainText->text);
    co_await engine::Wait(1.0f);
    engine::Resources::UnloadUnusedAssets();
    co_await engine::Wait(1.5f);
    if (!self) co_return;

    // SetInfo put the slider at the value before this cost, so the tween below visibly drains it
    // from the old value to the new one.
    hub->GetPlayerController()->SubSTA(NIGHT_STA_COST);
    engine::DOValue(m_staSlider.Get(), hub->GetPlayer()->GetCharaStatus()->GetSTAPer(), 1.0f);
    GameUtility::ShowPopupNoneBtnAtConstPos(3, TEXT_NIGHT_HUNGER, 3.0f, 0.0f, 0);
    // While this flag is set, Close returns without doing anything. It is lifted after a second by
    // a callback that holds its own Ref to the script, as the layer may be gone by then.
    m_textScript->m_cannotEndFlg(true);
    engine::Ref<TextScript> script = m_textScript;
    engine::Tweens::NewSequence().AppendInterval(1.0f).AppendCallback([script] {
        if (script) script->m_cannotEndFlg(false);
    });
    textRoll->StartRoll(1.5f, hub->m_passDay);
    engine::Camera* cam = hub->GetMainCamera();
    hub->m_audioManager->PlaySE(cam ? cam->transform()->position() : glm::vec3(0.0f),
                                AudioManager::ID_SE::TOKEI, 1.4f, 0.5f);
    co_await engine::Wait(1.0f);
    if (!self) co_return;

    engine::DOFade(m_mainText.Get(), 1.0f, 1.0f);
    // The end of the talk is what closes the night. The Ref is tested because the talk can outlast
    // the layer.
    m_textScript->SetCallBack([self] {
        engine::Log::Info("会話テキスト全終わり");
        if (self) self->Close();
    });
    m_textScript->SetTextFieldSize(6, 13);
    m_textScript->StartTalk(DayMessage(), false);
    // Only this routine is done here; the talk goes on, and IsRunning stays true through
    // m_isClosed.
    m_isShowLayer = false;
}

// Days before DAY_PATTERN_FROM use pattern 0. From day 9 on it is 1 if the sword judgement is TRUE
// and 2 otherwise. While an ending is shown the text is a single full-width space.
std::string NextDayInfoLayer::DayMessage() const {
    if (EndingFlgManager::m_isShowEnding) return "\u3000";
    GameCommonManager* hub = GameCommonManager::GetInstance();
    int pattern = 0;
    if (hub->m_passDay >= DAY_PATTERN_FROM)
        pattern =
            EndingFlgManager::JudgeEndingSwordLevel(0) == EndingFlgManager::ENDING_PATTERN::TRUE ? 1 : 2;
    // The table is read at run start; a night comes only during a run.
    return hub->m_textLoader->SearchText(hub->m_passDay, pattern);
}

void NextDayInfoLayer::ClearUIInfo() {
    // A card's parts differ from screen to screen (this one shows no separate potential values).
    ItemUIInfo* card = m_itemUIInfo.Get();
    for (engine::ui::Text* text :
         {card->m_itemNameText.Get(), card->m_lvText.Get(), card->m_potentialTextValue.Get(),
          card->m_potentialText.Get(), card->m_weaponTotalScore.Get()})
        if (text) text->text.clear();
    // The object list may be empty, so its first entry is tested before it is read; null entries
    // are skipped in the loop.
    for (engine::GameObject* obj :
         {card->m_image ? card->m_image->gameObject() : nullptr, card->m_holyTitleMark.Get(),
          card->m_objects.empty() ? nullptr : card->m_objects[0].Get(), card->m_particle.Get()})
        if (obj) obj->SetActive(false);
    // A mark left from yesterday's sword would point at a row of today's.
    for (const auto& mark : card->m_holyRateMark)
        if (mark) mark->SetActive(false);
    m_swordExplainText->text.clear();
    m_mainText->text.clear();
    // Starts invisible because ShowLayerCol fades the text in to full alpha later.
    GameUtility::SetAlpha(*m_mainText, 0.0f);
}

// Clears first and then fills, so with nothing equipped the card simply stays empty and its first
// extra object hidden.
void NextDayInfoLayer::SetInfo() {
    ClearUIInfo();
    GameCommonManager* hub = GameCommonManager::GetInstance();
    if (Item* equip = hub->m_itemManager->GetPlayerEquipItem()) {
        ItemUIInfo* card = m_itemUIInfo.Get();
        card->m_objects[0]->SetActive(true);
        GameUtility::UpdateItemTexAndName(card, *equip, false, false);
        card->m_potentialText->text = equip->GetPotentialText(true, false);
        card->m_weaponTotalScore->text = std::to_string(equip->GetTotalScore());
        // On the equipped record itself, so the sword's holy index is current everywhere it is read.
        equip->CheckHoly();
        // The rank picks the row to mark. A negative rank, or a weapon other than the holy sword,
        // shows no mark, title, particles or explanation.
        const int rank = equip->CheckHolyIdxWithoutZero(true);
        if (rank >= 0 && equip->m_weaponType == Item::TYPE_WEAPON::SWORD_HOLY_001) {
            card->ActiveHolyRateMark(rank);
            card->m_holyTitleMark->SetActive(true);
            card->m_particle->SetActive(true);
            m_swordExplainText->text = equip->m_swordExplainText;
        }
    }
    m_staSlider->SetValue(hub->GetPlayer()->GetCharaStatus()->GetSTAPer());
    m_mainText->text.clear();
}

// Ignored when the night is already closed or the talk is still held. During the day change the
// request is only remembered, and ChangeDayCol carries it out.
void NextDayInfoLayer::Close() {
    if (m_isClosed || m_textScript->m_cannotEndFlg()) return;
    if (m_isChangeDay) {
        m_closeAfterChange = true;
        return;
    }
    CloseNow();
}

void NextDayInfoLayer::CloseNow() {
    if (m_isClosed) return;
    // Set before anything else, so a repeated call cannot bring a second death, morning or ending.
    m_isClosed = true;
    GameUtility::Shun(gameObject(), 0.2f, 0.0f, true);
    GameUtility::CloseBlackBG(BG_2000);
    GameCommonManager* hub = GameCommonManager::GetInstance();
    // Read after the night's cost has been taken, so a meter that the night itself emptied counts
    // as starved. Death returns early: no daylight reset and no ending check follow.
    const bool starved = hub->GetPlayer()->GetCharaStatus()->GetSTAPer() <= 0.0f;
    if (starved) {
        hub->GetPlayer()->Die();
        hub->Resume();
        hub->m_buttonManager->DeactiveHomeButtons();
        hub->GetBlockBG(GameCommonManager::ID_BLOCK_BG::BLOCK_BG_1000)->SetActive(false);
        hub->m_deathReason = GameCommonManager::DEATH_REASON::GASHI_NIGHT;
        return;
    }
    hub->ResetDayLight();
    engine::Log::Info("エンディングチェック");
    const auto pattern = EndingFlgManager::JudgeEnding(0);
    // No ending due means an ordinary morning, with the day effect and the day's music.
    if (pattern == EndingFlgManager::ENDING_PATTERN::NONE) {
        hub->AddDayEffect();
        hub->PlayBGMbyDay(AudioManager::ID_BGM::NUM);
        return;
    }
    // The sequence lives in the main scene's tweens, which end with the hub.
    engine::Ref<GameCommonManager> hubRef = hub;
    // The player leaves the house first, and the ending starts one second later. The pattern is
    // copied into the callback because this function has returned by then.
    engine::Tweens::NewSequence()
        .AppendCallback([hubRef] {
            if (hubRef->m_homeManager) hubRef->m_homeManager->ExitHome(); // set by the island service
        })
        .AppendInterval(1.0f)
        .AppendCallback([hubRef, pattern] {
            hubRef->GetPlayer()->ResetJump();
            hubRef->m_endingManager->StartEnding(pattern);
        });
}
