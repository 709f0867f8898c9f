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
constexpr int DAY_PATTERN_FROM = 9;

void SetAlpha(engine::ui::Text* _text, float _alpha) {
    if (!_text) return;
    engine::Color c = _text->color;
    c.a = _alpha;
    _text->color = c;
}
} // namespace

void NextDayInfoLayer::Init() {
    if (textRoll) textRoll->Init();
    if (GameCommonManager* hub = GameCommonManager::GetInstance()) {
        if (m_changeDayRoutine.IsRunning()) hub->StopCoroutine(m_changeDayRoutine);
        if (m_showRoutine.IsRunning()) hub->StopCoroutine(m_showRoutine);
    }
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
    if (!hub) return;
    if (AudioManager* audio = AudioManager::Instance())
        audio->PlayBGMwithFadeOut(AudioManager::ID_BGM::BGM5, 0.5f, 0.3f);
    m_isChangeDay = true;
    m_isShowLayer = true;
    m_isClosed = false;
    m_changeDayRoutine = hub->StartCoroutine(ChangeDayCol());
    m_showRoutine = hub->StartCoroutine(ShowLayerCol());
}

engine::Routine NextDayInfoLayer::ChangeDayCol() {
    engine::Ref<NextDayInfoLayer> self = this;
    GameCommonManager* hub = GameCommonManager::GetInstance();
    ++hub->m_passDay;
    if (hub->m_enemyPopManager) hub->m_enemyPopManager->m_monster_field_level = hub->m_passDay / 2;
    if (hub->m_homeManager) hub->m_homeManager->m_canSleep = false;

    IslandManager* islands = hub->m_islandManager.Get();
    if (hub->m_ItemPopManager && islands)
        for (const auto& ref : std::vector(islands->m_createIslandList))
            if (ref && ref->m_islandInfo)
                hub->m_ItemPopManager->DeleteIslandAllItems(ref->m_islandInfo->m_isLandID);
    if (islands) islands->DestroyAllIsland();
    if (hub->m_enemyManager) hub->m_enemyManager->ClearAllEnemy();

    if (islands) {
        co_await islands->StartCoroutine(islands->CreateIslandByRand());
        while (islands && !islands->IsLoadedAllIsland())
            co_await engine::NextFrame();
    }
    hub = GameCommonManager::GetInstance();
    if (!hub || !self) co_return;
    if (hub->m_enemyPopManager)
        co_await hub->m_enemyPopManager->StartCoroutine(hub->m_enemyPopManager->PopAllEnemyCol(true));
    hub = GameCommonManager::GetInstance();
    if (!hub || !self) co_return;
    if (hub->m_ItemPopManager) hub->m_ItemPopManager->PopAllItems();

    PlayerController* controller = hub->GetPlayerController();
    if (hub->m_miniWorldMap) {
        hub->m_miniWorldMap->UpdateIslandInfoSymple(controller ? controller->islandID_now
                                                               : IslandManager::HOME_ISLAND_ID);
        hub->m_miniWorldMap->UpdateIslandArrowIcon(IslandManager::HOME_ISLAND_ID);
    }
    if (hub->m_text_age) hub->m_text_age->text = std::to_string(hub->m_passDay);

    if (CharaBase* body = hub->GetPlayer())
        if (CharaStatus* status = body->GetCharaStatus()) status->AddTired(-999.0f);
    if (GageManager* gages = hub->m_gageManager.Get()) {
        if (GageCtrl* tired = gages->GetTiredGage())
            if (!gages->IsNeedRedFlash()) tired->StopRedImageFlash();
    }
    m_isChangeDay = false;
    // A close that came while the day was still being built runs now, on the finished day.
    if (m_closeAfterChange) {
        m_closeAfterChange = false;
        CloseNow();
    }
}

engine::Routine NextDayInfoLayer::ShowLayerCol() {
    engine::Ref<NextDayInfoLayer> self = this;
    GameCommonManager* hub = GameCommonManager::GetInstance();
    engine::Log::Info("pass Day = " + std::to_string(hub->m_passDay));
    SetInfo();
    engine::Log::Info("setted main text = " + (m_mainText ? m_mainText->text : std::string()));
    co_await engine::Wait(1.0f);
    engine::Resources::UnloadUnusedAssets();
    co_await engine::Wait(1.5f);
    if (!self) co_return;
    hub = GameCommonManager::GetInstance();
    if (!hub) co_return;

    if (PlayerController* controller = hub->GetPlayerController()) controller->SubSTA(NIGHT_STA_COST);
    if (m_staSlider)
        engine::DOValue(m_staSlider.Get(), hub->GetPlayer()->GetCharaStatus()->GetSTAPer(), 1.0f);
    GameUtility::ShowPopupNoneBtnAtConstPos(3, TEXT_NIGHT_HUNGER, 3.0f, 0.0f, 0);
    if (m_textScript) {
        m_textScript->m_cannotEndFlg(true);
        engine::Ref<TextScript> script = m_textScript;
        engine::Tweens::NewSequence().AppendInterval(1.0f).AppendCallback([script] {
            if (script) script->m_cannotEndFlg(false);
        });
    }
    if (textRoll) textRoll->StartRoll(1.5f, hub->m_passDay);
    if (AudioManager* audio = AudioManager::Instance()) {
        engine::Camera* cam = hub->GetMainCamera();
        audio->PlaySE(cam ? cam->transform()->position() : glm::vec3(0.0f), AudioManager::ID_SE::TOKEI, 1.4f,
                      0.5f);
    }
    co_await engine::Wait(1.0f);
    if (!self) co_return;

    if (m_mainText) engine::DOFade(m_mainText.Get(), 1.0f, 1.0f);
    if (m_textScript) {
        m_textScript->SetCallBack([self] {
            engine::Log::Info("会話テキスト全終わり");
            if (self) self->Close();
        });
        m_textScript->SetTextFieldSize(6, 13);
        m_textScript->StartTalk(DayMessage(), false);
    }
    m_isShowLayer = false;
}

std::string NextDayInfoLayer::DayMessage() const {
    if (EndingFlgManager::m_isShowEnding) return "\u3000";
    GameCommonManager* hub = GameCommonManager::GetInstance();
    int pattern = 0;
    if (hub->m_passDay >= DAY_PATTERN_FROM)
        pattern =
            EndingFlgManager::JudgeEndingSwordLevel(0) == EndingFlgManager::ENDING_PATTERN::TRUE ? 1 : 2;
    return hub->m_textLoader ? hub->m_textLoader->SearchText(hub->m_passDay, pattern) : std::string();
}

void NextDayInfoLayer::ClearUIInfo() {
    if (ItemUIInfo* card = m_itemUIInfo.Get()) {
        for (engine::ui::Text* text :
             {card->m_itemNameText.Get(), card->m_lvText.Get(), card->m_potentialTextValue.Get(),
              card->m_potentialText.Get(), card->m_weaponTotalScore.Get()})
            if (text) text->text.clear();
        for (engine::GameObject* obj :
             {card->m_image ? card->m_image->gameObject() : nullptr, card->m_holyTitleMark.Get(),
              card->m_objects.empty() ? nullptr : card->m_objects[0].Get(), card->m_particle.Get()})
            if (obj) obj->SetActive(false);
        // A mark left from yesterday's sword would point at a row of today's.
        for (const auto& mark : card->m_holyRateMark)
            if (mark) mark->SetActive(false);
    }
    if (m_swordExplainText) m_swordExplainText->text.clear();
    if (m_mainText) {
        m_mainText->text.clear();
        SetAlpha(m_mainText.Get(), 0.0f);
    }
}

void NextDayInfoLayer::SetInfo() {
    ClearUIInfo();
    GameCommonManager* hub = GameCommonManager::GetInstance();
    ItemManager* items = hub ? hub->m_itemManager.Get() : nullptr;
    Item* equip = items ? items->GetPlayerEquipItem() : nullptr;
    if (ItemUIInfo* card = m_itemUIInfo.Get(); equip && card) {
        if (!card->m_objects.empty() && card->m_objects[0]) card->m_objects[0]->SetActive(true);
        GameUtility::UpdateItemTexAndName(card, *equip, false, false);
        if (card->m_potentialText) card->m_potentialText->text = equip->GetPotentialText(true, false);
        if (card->m_weaponTotalScore) card->m_weaponTotalScore->text = std::to_string(equip->GetTotalScore());
        // On the equipped record itself, so the sword's holy index is current everywhere it is read.
        equip->CheckHoly();
        const int rank = equip->CheckHolyIdxWithoutZero(true);
        if (rank >= 0 && equip->m_weaponType == Item::TYPE_WEAPON::SWORD_HOLY_001) {
            card->ActiveHolyRateMark(rank);
            if (card->m_holyTitleMark) card->m_holyTitleMark->SetActive(true);
            if (card->m_particle) card->m_particle->SetActive(true);
            if (m_swordExplainText) m_swordExplainText->text = equip->m_swordExplainText;
        }
    }
    if (m_staSlider && hub)
        if (CharaBase* body = hub->GetPlayer())
            if (CharaStatus* status = body->GetCharaStatus()) m_staSlider->SetValue(status->GetSTAPer());
    if (m_mainText) m_mainText->text.clear();
}

void NextDayInfoLayer::Close() {
    if (m_isClosed || (m_textScript && m_textScript->m_cannotEndFlg())) return;
    if (m_isChangeDay) {
        m_closeAfterChange = true;
        return;
    }
    CloseNow();
}

void NextDayInfoLayer::CloseNow() {
    if (m_isClosed) return;
    m_isClosed = true;
    GameUtility::Shun(gameObject(), 0.2f, 0.0f, true);
    GameUtility::CloseBlackBG(BG_2000);
    GameCommonManager* hub = GameCommonManager::GetInstance();
    if (!hub) return;
    const bool starved = hub->GetPlayer()->GetCharaStatus()->GetSTAPer() <= 0.0f;
    if (starved) {
        if (CharaBase* body = hub->GetPlayer()) body->Die();
        hub->Resume();
        if (hub->m_buttonManager) hub->m_buttonManager->DeactiveHomeButtons();
        if (engine::GameObject* bg = hub->GetBlockBG(GameCommonManager::ID_BLOCK_BG::BLOCK_BG_1000))
            bg->SetActive(false);
        hub->m_deathReason = GameCommonManager::DEATH_REASON::GASHI_NIGHT;
        return;
    }
    hub->ResetDayLight();
    engine::Log::Info("エンディングチェック");
    const auto pattern = EndingFlgManager::JudgeEnding(0);
    if (pattern == EndingFlgManager::ENDING_PATTERN::NONE) {
        hub->AddDayEffect();
        hub->PlayBGMbyDay(AudioManager::ID_BGM::NUM);
        return;
    }
    engine::Ref<GameCommonManager> hubRef = hub;
    engine::Tweens::NewSequence()
        .AppendCallback([hubRef] {
            if (hubRef && hubRef->m_homeManager) hubRef->m_homeManager->ExitHome();
        })
        .AppendInterval(1.0f)
        .AppendCallback([hubRef, pattern] {
            if (!hubRef) return;
            if (CharaBase* body = hubRef->GetPlayer()) body->ResetJump();
            if (hubRef->m_endingManager) hubRef->m_endingManager->StartEnding(pattern);
        });
}
