/*
 * Fills the result screen from the run's state on the hub and takes the player on from it. Init is
 * the entry: it clears what the previous result left, picks the item, lets that item's total score
 * decide the gems, writes the texts and, when online, starts the record upload and the payment.
 * The gem count goes through s_addedGemNum to the video reward, and m_isHighScoreAnd50 waits there
 * until the home button hands it to the title. Retry and home both put the sword list away first.
 */
#include "game/screens/GameOverScene.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Statics.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/services/Services.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/save/SaveLoad.h"
#include "game/core/ui/ItemUIInfo.h"
#include "game/core/util/GameUtility.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/ItemManager.h"
#include "game/screens/Network.h"
#include "game/screens/OpeningScene.h"

// Init overwrites this on each game over. Comp_video pays it again and then zeroes it, so a second
// reward for the same run finds 0 and pays nothing.
int GameOverScene::s_addedGemNum = 0;

ENGINE_RESET_STATICS([] { GameOverScene::s_addedGemNum = 0; });

namespace {
void Notice(int _slot, const std::string& _text) {
    GameUtility::ShowPopupNoneBtnAtConstPos(_slot, _text, 5.0f, 0.0f, 0);
}

// Runs on the hub and may outlive the screen, hence the reference is tested again after the wait.
// The title opens even if the screen has gone by then.
engine::Routine BackToOpening(engine::Ref<GameOverScene> _screen, bool _isHighScoreAnd50) {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    AudioManager::PlayScreenSE(AudioManager::ID_SE::START_OK);
    engine::GameObject* fade = _screen->m_fadeObj.Get();
    fade->SetActive(true);
    GameUtility::ShowCanvasObjAndFadeOut(fade, 0.7f, "whiteFade");
    co_await engine::Wait(0.5f);
    if (_screen) GameUtility::FadeOutInImage(_screen->m_blackBGObj.Get(), 0.2f, false, 0.0f, 0.5f);
    hub->OpenOpenignLayer(_isHighScoreAnd50);
}
} // namespace

// Awake logs just what this list names, so a newly wired reference has to be added here by hand.
std::vector<std::string> GameOverScene::MissingReferences() const {
    std::vector<std::string> missing;
    auto need = [&missing](bool _present, const char* _name) {
        if (!_present) missing.emplace_back(_name);
    };
    need(bool(m_gameOverTitle_clear), "m_gameOverTitle_clear");
    need(bool(itemInfo), "itemInfo");
    need(bool(m_scoreText), "m_scoreText");
    need(bool(m_ageText), "m_ageText");
    need(bool(m_swordScoreText), "m_swordScoreText");
    need(bool(m_deathReasonText), "m_deathReasonText");
    need(bool(m_fadeObj), "m_fadeObj");
    need(bool(m_blackBGObj), "m_blackBGObj");
    need(bool(m_CMButton), "m_CMButton");
    need(bool(m_newMark1), "m_newMark1");
    need(bool(m_newMark2), "m_newMark2");
    need(bool(m_weaponList), "m_weaponList");
    need(bool(m_weaponListBG), "m_weaponListBG");
    return missing;
}

void GameOverScene::Awake() {
    for (const std::string& name : MissingReferences())
        engine::Log::Error("GameOverScene: missing reference " + name);
    // Read before Init first pops the heading in; that pop-in ends at this scale, which keeps the
    // size set in the layout.
    m_titleScale = m_gameOverTitle_clear->transform()->localScale().x;
    // A video ready for the first offer; the video service of its own will take this over.
    engine::Services::Get().rewardedVideo->Load();
}

// 1234.0 gives "1234" and 12.5 gives "12.5". The 1e9 limit keeps the integer cast in range; from
// there on %g writes six significant digits, such as "1e+09".
std::string GameOverScene::ScoreText(float _score) {
    if (std::floor(_score) == _score && std::abs(_score) < 1e9f)
        return std::to_string(static_cast<long long>(_score));
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%g", static_cast<double>(_score));
    return buffer;
}

// The saved string wins over the carried weapon. The carried item is copied, so the card works on
// its own Item and not on the player's.
std::optional<Item> GameOverScene::ResultItem() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    const std::string weaponStr = SaveLoad::GetWeaponInfoStr(hub->m_weaponScoreWeaponID);
    if (!weaponStr.empty()) return SaveLoad::CreateItemInfo(weaponStr);
    if (const Item* carried = hub->m_itemManager->GetPlayerEquipItem()) return *carried;
    return std::nullopt;
}

void GameOverScene::ResetCard() {
    ItemUIInfo& card = *itemInfo;
    for (const auto& mark : card.m_holyRateMark)
        mark->SetActive(false);
    card.m_holyTitleMark->SetActive(false);
    card.m_particle->SetActive(false);
}

void GameOverScene::ShowCard(Item& _item) {
    ItemUIInfo& card = *itemInfo;
    card.gameObject()->SetActive(true);
    GameUtility::UpdateItemTexAndName(&card, _item, false, false);
    card.m_potentialText->text = _item.GetPotentialText(true, false);
    card.m_weaponTotalScore->text = std::to_string(_item.GetTotalScore());
    if (_item.m_weaponType != Item::TYPE_WEAPON::SWORD_HOLY_001) {
        Notice(NOTICE_SLOT_HOLY,
               TEXT_MAKE_HOLY_HEAD + std::to_string(ItemManager::VALUE_HOLY) + TEXT_MAKE_HOLY_TAIL);
        return;
    }
    // A holy sword is never told to become one, even when its best potential has no mark.
    const int holyIdx = _item.CheckHolyIdxWithoutZero(true);
    // A negative index leaves the marks, the title mark and the particles off, which holds only
    // because Init ran ResetCard before.
    if (holyIdx < 0) return;
    card.ActiveHolyRateMark(holyIdx);
    card.m_holyTitleMark->SetActive(true);
    card.m_particle->SetActive(true);
}

void GameOverScene::Init(bool _isNewDayHighScore, bool _isNewWeaponHighScore, float _offsetTime) {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    hub->m_nowScene = GameCommonManager::NOW_SCENE::GAMEOVER;
    // Further down this is only ever set to true, so without the reset an earlier record would
    // still reach the title.
    m_isHighScoreAnd50 = false;
    m_lastNewDayHighScore = _isNewDayHighScore;
    m_lastNewWeaponHighScore = _isNewWeaponHighScore;
    // Shown now (the hub's pop-in shows it a step later), so the routines below may start on it.
    gameObject()->SetActive(true);
    // What the last game over showed goes first.
    m_newMark1->SetActive(false);
    m_newMark2->SetActive(false);
    m_CMButton->SetActive(false);
    ResetCard();

    const bool online = Network::GetNetworkState() != Network::MODE_ONLINE::OFFLINE;
    if (online) StartCoroutine(SendInfoToServerCol(_offsetTime));
    // Must come before the notices and the tablet check below, or it would remove the popups they
    // raise for this run.
    GameUtility::DestroyAllPopup();
    GameUtility::FadeOutInImage(m_blackBGObj.Get(), 0.2f, true, 0.0f, 0.5f);
    GameUtility::Boyon(m_gameOverTitle_clear.Get(), 0.4f, 1.5f, 1.0f, 0.0f, m_titleScale);

    std::optional<Item> item = ResultItem();
    int gems = 0;
    // A missing item and type NONE count alike. Here and for the spear gems stays 0, so the sword
    // score reads 0 and neither payment nor video offer follows.
    if (!item || item->m_weaponType == Item::TYPE_WEAPON::NONE) {
        itemInfo->gameObject()->SetActive(false);
        Notice(NOTICE_SLOT_HINT, TEXT_MAKE_WEAPON);
    } else if (item->m_weaponType == Item::TYPE_WEAPON::SPEAR_001) {
        itemInfo->gameObject()->SetActive(false);
        Notice(NOTICE_SLOT_HINT, TEXT_MAKE_SWORD);
    } else {
        ShowCard(*item);
        gems = item->GetTotalScore();
    }
    s_addedGemNum = gems;
    const bool fits = CheckStoneNum();

    m_scoreText->text = ScoreText(hub->m_score);
    m_ageText->text = std::to_string(hub->m_passDay);
    m_swordScoreText->text = std::to_string(gems);
    m_deathReasonText->text = hub->GetDeathReason();

    if (!online) {
        Notice(NOTICE_SLOT_HINT, TEXT_OFFLINE_GEMS);
    } else if (gems >= 1) {
        // Too few tablets suppress only the flying icons; the gems are still paid. For 57 gems
        // that fit, 57 / 10 + 1 = 6 icons fly.
        AddGems(gems, fits);
        ShowCMButton();
    }
    if (_isNewWeaponHighScore) {
        GameUtility::Boyon(m_newMark1.Get(), 0.3f, 1.2f, 1.0f, 0.0f, 1.0f);
        // Needs both a new weapon record and more than 50 gems: 50 leaves it false, 51 sets it.
        if (gems > 50) m_isHighScoreAnd50 = true;
    }
    if (_isNewDayHighScore) GameUtility::Boyon(m_newMark2.Get(), 0.3f, 1.2f, 1.0f, 0.0f, 1.0f);
}

// The offset, in seconds, delays the upload; the routine then stays suspended until the title
// layer's send has finished.
engine::Routine GameOverScene::SendInfoToServerCol(float _offsetTime) {
    co_await engine::Wait(_offsetTime);
    co_await GameCommonManager::GetInstance()->GetOpeningLayer()->SendRankScoreAndSetScore(this);
}

void GameOverScene::OnClick_retry() {
    HideWeaponList();
    AudioManager::PlayScreenSE(AudioManager::ID_SE::START_OK);
    GameCommonManager::GetInstance()->StartGame();
    GameUtility::FadeOutInImage(m_blackBGObj.Get(), 0.2f, false, 0.0f, 0.5f);
}

void GameOverScene::OnClick_home() {
    // Also the way home from the back-to-title question, which the list does not cover.
    HideWeaponList();
    GameUtility::DestroyAllPopup();
    // Run on the hub so that hiding this layer does not stop it.
    GameCommonManager::GetInstance()->StartCoroutine(BackToOpening(this, m_isHighScoreAnd50));
}
