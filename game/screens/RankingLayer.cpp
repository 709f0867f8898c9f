/*
 * Drives the ranking screen's two tabs, the detail pane they share and the jump to the player's
 * own row. A tab click records the shown tab, swaps the tab's objects and starts its list routine,
 * which shows the rows it already has or fetches a page and hands a sword back through Select.
 * m_whitchShow decides whose remembered sword, creator and records the pane works with. A tab with
 * rows ignores a new page start, so ClearData has to run before another page can load.
 */
#include "game/screens/RankingLayer.h"

#include <cmath>

#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/save/SaveLoad.h"
#include "game/core/ui/ItemUIInfo.h"
#include "game/core/util/GameUtility.h"
#include "game/hub/GameCommonManager.h"

namespace {
void SetActive(engine::Component* _c, bool _on) {
    _c->gameObject()->SetActive(_on);
}

std::string Lines(const std::vector<std::string>& _parts) {
    std::string text;
    for (const std::string& part : _parts)
        text += part + "\n";
    return text;
}

std::string WithoutBreaks(std::string _text) {
    std::erase(_text, '\n');
    return _text;
}
} // namespace

// Expects the values in descending order and a place for each value. A strictly lower value takes
// its place + 1, and an equal one copies the rank before it. Values 50, 50, 40 at places 10, 11,
// 12 with a first rank of 9 give 9, 9, 13.
std::vector<int> RankingLayer::CompetitionRanks(const std::vector<double>& _values,
                                                const std::vector<int>& _places, int _firstRank) {
    std::vector<int> ranks;
    ranks.reserve(_values.size());
    for (size_t i = 0; i < _values.size(); ++i) {
        if (i == 0)
            ranks.push_back(_firstRank);
        else if (_values[i] < _values[i - 1])
            ranks.push_back(_places[i] + 1);
        else
            ranks.push_back(ranks.back());
    }
    return ranks;
}

std::string RankingLayer::RankText(int _rank) {
    return _rank > 0 ? std::to_string(_rank) : "-";
}

std::string RankingLayer::DaysText(double _days) {
    return std::to_string(static_cast<long long>(std::llround(_days))) + " days";
}

void RankingLayer::Start() {
    ClearItemDetail();
}

engine::GameObject* RankingLayer::Content(TAB _tab) const {
    return _tab == TAB::SCORE ? m_itemNodeParent_score.Get() : m_itemNodeParent_weapon.Get();
}

void RankingLayer::OnClick_score() {
    ShowTab(TAB::SCORE);
}

void RankingLayer::OnClick_weapon() {
    ShowTab(TAB::WEAPON);
}

void RankingLayer::ShowTab(TAB _tab) {
    const bool score = _tab == TAB::SCORE;
    // Set before the list and the pane are touched: ShowItemDetail, Select and the days routine
    // compare against it to decide what to store and show.
    m_whitchShow = _tab;
    m_itemNodeParent_score->SetActive(score);
    m_itemNodeParent_weapon->SetActive(!score);
    m_scrollRect->content = Content(_tab)->rectTransform();
    m_headerImgScore->SetActive(score);
    m_headerImgWeapon->SetActive(!score);
    m_scoreBtnCanvasGroup->alpha = score ? 0.5f : 1.0f;
    m_weaponBtnCanvasGroup->alpha = score ? 1.0f : 0.5f;
    StartList(_tab, 0);
    m_myRankText->text = RankText(score ? Network::s_myRank_score : Network::s_myRank_weapon);
    if (score)
        ShowItemDetail(m_selectItem_score, m_creatorName_score);
    else
        ShowItemDetail(m_selectItem_weapon, m_creatorName_weapon);
    m_normalBG->SetActive(true);
}

void RankingLayer::StartList(TAB _tab, int _startNum) {
    // A page being fetched is the one this showing waits for: one fetch per tab and opening.
    engine::RoutineHandle& running = _tab == TAB::SCORE ? m_scoreRoutine : m_weaponRoutine;
    // _startNum is dropped while a fetch of this tab runs. Each tab has its own handle, so one
    // tab's fetch does not keep the other's routine from starting.
    if (running.IsRunning()) return;
    running =
        StartCoroutine(_tab == TAB::SCORE ? ShowRankingListCol(_startNum) : ShowWeaponListCol(_startNum));
}

void RankingLayer::Select(TAB _tab, const Item& _item, const std::string& _creator) {
    // The shown tab goes through ShowItemDetail, which stores the sword itself. A hidden tab only
    // remembers it, so a page that arrives after a tab switch does not overwrite the pane.
    if (_tab == m_whitchShow) {
        ShowItemDetail(_item, _creator);
        return;
    }
    (_tab == TAB::SCORE ? m_selectItem_score : m_selectItem_weapon) = _item;
    (_tab == TAB::SCORE ? m_creatorName_score : m_creatorName_weapon) = _creator;
}

void RankingLayer::CloseLayer() {
    m_itemNodeParent_score->SetActive(true);
    m_itemNodeParent_weapon->SetActive(false);
    ClearData();
}

void RankingLayer::ClearData() {
    // A page still being fetched would otherwise fill the rows back in.
    if (m_scoreRoutine.IsRunning()) StopCoroutine(m_scoreRoutine);
    if (m_weaponRoutine.IsRunning()) StopCoroutine(m_weaponRoutine);
    for (auto* rows : {&m_addScoreNodeList, &m_addWeaponNodeList}) {
        if (*rows)
            for (const auto& row : **rows)
                if (row) engine::Destroy(row.Get());
        // reset() leaves no list at all, where clear() would leave an empty one that the list
        // routines take for a loaded page.
        rows->reset();
    }
    m_scoreRowIds.clear();
    m_weaponRowIds.clear();
    m_selectItem_score = Item();
    m_selectItem_weapon = Item();
    m_creatorName_score.clear();
    m_creatorName_weapon.clear();
    ClearItemDetail();
}

void RankingLayer::ClearItemDetail() {
    ItemUIInfo& card = *m_itemUIInfo;
    m_potentialText->text.clear();
    card.m_creatorNameText->text.clear();
    m_levelText->text.clear();
    m_nameText->text.clear();
    m_expText->text.clear();
    card.m_potentialTextValue->text.clear();
    card.m_potentialTextValue->alignment = engine::TextAnchor::UpperCenter;
    card.m_creatorNamePlate->SetActive(false);
    card.m_weaponTotalScore->gameObject()->ParentObject()->SetActive(false);
    SetActive(m_weaponImage.Get(), false);
    card.m_holyTitleMark->SetActive(false);
    card.m_particle->SetActive(false);
}

void RankingLayer::ShowItemDetail(const Item& _item, const std::string& _creatorName) {
    // An item without a weapon type changes nothing: no sound, nothing remembered, and the pane
    // keeps what it shows.
    if (_item.m_weaponType == Item::TYPE_WEAPON::NONE) return;
    AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_OK);
    Item item = _item;
    if (m_whitchShow == TAB::SCORE) {
        m_selectItem_score = item;
        m_creatorName_score = _creatorName;
    } else {
        m_selectItem_weapon = item;
        m_creatorName_weapon = _creatorName;
    }
    // Blanks what the last sword left before the new one is filled in. It must not clear the
    // remembered sword or creator: ShowTab passes those very fields, and _creatorName is read
    // again below.
    ClearItemDetail();
    ItemUIInfo& card = *m_itemUIInfo;
    std::vector<std::string> labels;
    std::vector<std::string> values;
    SaveLoad::SplitSaveWeaponPotentialStr(item.m_potentialTextBySave, labels, values);
    m_potentialText->text = Lines(labels);
    card.m_potentialTextValue->text = Lines(values);

    engine::GameObject* scorePlate = card.m_weaponTotalScore->gameObject()->ParentObject();
    card.m_weaponTotalScore->text = std::to_string(item.GetTotalScore());
    scorePlate->SetActive(true);
    card.m_creatorNameText->text = _creatorName;
    card.m_creatorNamePlate->SetActive(true);

    if (!GameUtility::UpdateItemTexAndName(m_itemDetailObj.Get(), item, m_nameText.Get(), m_levelText.Get(),
                                           m_weaponImage.Get(), false)) {
        SetActive(m_weaponImage.Get(), false);
        if (item.m_potentialTextBySave.empty()) card.m_lvText->text.clear();
        scorePlate->SetActive(false);
    }
    const bool holy = item.CheckHoly();
    card.m_holyTitleMark->SetActive(holy);
    card.m_particle->SetActive(holy);
    m_expText->text = WithoutBreaks(item.m_swordExplainText);
}

// Looks only in the fetched page of the shown tab. False means the record is not in it, which
// OnClick_toMyRank answers by loading another page.
bool RankingLayer::ShowItemDetailByObjId(const std::string& _objID, const std::string& _creatorName) {
    const std::vector<BackendRecord>& page =
        m_whitchShow == TAB::SCORE ? m_scoreServerObjList : m_weaponServerObjList;
    const BackendRecord* found = nullptr;
    for (const BackendRecord& record : page)
        if (record.objectId == _objID) found = &record;
    if (!found) return false;
    ShowItemDetail(SaveLoad::CreateItemInfo(found->WeaponStr("WeaponInfoStr")), _creatorName);
    return true;
}

void RankingLayer::OnClick_toMyRank() {
    const bool score = m_whitchShow == TAB::SCORE;
    const int myRank = score ? Network::s_myRank_score : Network::s_myRank_weapon;
    if (myRank <= 0) return;
    const std::string& myId = score ? Network::s_userInfo_obj_id : Network::s_weaponScore_obj_id;
    if (ShowItemDetailByObjId(myId, Network::s_userName)) {
        // The row itself, not the rank: tied ranks share a number but not a row.
        const std::vector<std::string>& ids = score ? m_scoreRowIds : m_weaponRowIds;
        size_t row = 0;
        for (size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == myId) row = i;
        engine::RectTransform* content = Content(m_whitchShow)->rectTransform();
        // A second click during the scroll would leave two tweens moving the same content, so the
        // old one goes first. Row 7 scrolls to 7 * 68.8 = 481.6.
        engine::Tweens::KillByTarget(content);
        engine::DOAnchorPosY(content, static_cast<float>(row) * NODE_HEIGHT, 0.4f);
        return;
    }
    // Clearing comes first: with rows present or a fetch running, StartList would not load the new
    // page. Rank 50 starts the page at 46, so place 49, the fiftieth, is the row at index 3.
    ClearData();
    StartList(m_whitchShow, MyRankPageStart(myRank));
}
