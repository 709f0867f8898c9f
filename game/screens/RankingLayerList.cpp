// The ranking screen's two list routines: fetch one page of 100, number its rows by competition
// rank (medals for 1 to 3) and show the page's first sword in the detail pane.
#include <charconv>
#include <memory>

#include "engine/scene/RectTransform.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/core/save/SaveLoad.h"
#include "game/core/ui/ItemUIInfo.h"
#include "game/core/util/GameUtility.h"
#include "game/core/util/ResourceManager.h"
#include "game/hub/GameCommonManager.h"
#include "game/screens/OpeningScene.h"
#include "game/screens/RankingLayer.h"

namespace {
// Reads the design number out of a weapon string; 0 stands for none, and AddRow then hides the
// picture. The whole text has to be one int: "12" gives 12, while "12a", an empty text or a number
// too large for int gives 0.
int DesignOf(const std::string& _weaponStr) {
    const std::string design = SaveLoad::GetWeaponInfo(_weaponStr, SaveLoad::WEAPON_STR_KEY::RESOURCE_ID);
    int value = 0;
    const auto [ptr, ec] = std::from_chars(design.data(), design.data() + design.size(), value);
    return ec == std::errc() && ptr == design.data() + design.size() ? value : 0;
}
} // namespace

void RankingLayer::SetContentHeight(TAB _tab, size_t _records) {
    engine::RectTransform* content = Content(_tab)->rectTransform();
    content->sizeDelta = glm::vec2(content->sizeDelta.x, static_cast<float>(_records + 1) * NODE_HEIGHT);
}

engine::GameObject* RankingLayer::AddRow(TAB _tab, const BackendRecord& _record, const std::string& _name,
                                         const std::string& _value, int _rank, const std::string& _weaponStr,
                                         const std::string& _creator) {
    auto tmpl = GameCommonManager::GetInstance()->m_resManager->GetResource<engine::Template>(NODE_TEMPLATE);
    std::vector<engine::Ref<engine::GameObject>>& rows =
        _tab == TAB::SCORE ? *m_addScoreNodeList : *m_addWeaponNodeList;
    engine::GameObject* row = engine::Instantiate(*tmpl, Content(_tab)->transform());
    row->name = "Row" + std::to_string(rows.size());
    engine::Transform* t = row->transform();
    t->SetLocalPosition(glm::vec3(0.0f));
    t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));

    ItemUIInfo& card = *row->GetComponent<ItemUIInfo>();
    card.m_itemNameText->text = _name;
    card.m_lvText->text = _value;
    card.m_potentialText->text = std::to_string(_rank);
    // The three medals go off first, then at most one comes on. Rank 2 shows m_objects[1] and
    // hides the number and its plate; rank 4 shows the number and its plate.
    for (int i = 0; i < 3; ++i)
        card.m_objects[static_cast<size_t>(i)]->SetActive(false);
    const bool medal = _rank >= 1 && _rank <= 3;
    card.m_potentialText->gameObject()->SetActive(!medal);
    card.m_objects[NODE_PLATE_INDEX]->SetActive(!medal);
    if (medal) card.m_objects[static_cast<size_t>(_rank - 1)]->SetActive(true);

    const int design = DesignOf(_weaponStr);
    card.m_image->gameObject()->SetActive(design >= 1);
    if (design >= 1) GameUtility::UpdateHolyWeaponImage(design, card.m_image.Get());

    // The listener keeps its own copies of the strings, since a later fetch replaces the page's
    // records, and goes through a Ref that it tests, so a click after the layer is gone does
    // nothing.
    engine::Ref<RankingLayer> self = this;
    row->Find("Button")->GetComponent<engine::ui::Button>()->onClick.AddListener(
        [self, _weaponStr, _creator] {
            if (self) self->ShowItemDetail(SaveLoad::CreateItemInfo(_weaponStr), _creator);
        });
    row->SetActive(true);
    rows.emplace_back(row);
    (_tab == TAB::SCORE ? m_scoreRowIds : m_weaponRowIds).push_back(_record.objectId);
    return row;
}

engine::Routine RankingLayer::ShowRankingListCol(int _startNum) {
    if (m_addScoreNodeList) {
        for (const auto& row : *m_addScoreNodeList)
            if (row) row->SetActive(true);
        co_return;
    }
    GameCommonManager* hub = GameCommonManager::GetInstance();
    co_await hub->GetOpeningLayer()->SendRankScoreAndSetScore(this);
    co_await OpeningScene::WaitNetwork();
    // ShowTab does not wait for the score to be sent, so the rank is written again here, but only
    // if the player has not changed tabs during the wait.
    if (m_whitchShow == TAB::SCORE) m_myRankText->text = RankText(Network::s_myRank_score);
    // From here the tab counts as loaded, even if the template is missing or the page comes back
    // empty; the next fetch needs ClearData first.
    m_addScoreNodeList.emplace();
    m_scoreRowIds.clear();
    if (!hub->m_resManager->GetResource<engine::Template>(NODE_TEMPLATE)) co_return;
    co_await OpeningScene::WaitNetwork();
    Network::SetScoreList(PAGE_NUM, _startNum);
    co_await OpeningScene::WaitNetwork();
    const std::vector<BackendRecord>* page = Network::GetHighScoreList();
    m_scoreServerObjList = page ? *page : std::vector<BackendRecord>();
    // These pointers lead into m_scoreServerObjList and are used after the wait below, so that
    // list must stay unchanged until the rows are built.
    std::vector<const BackendRecord*> shown;
    std::vector<double> days;
    std::vector<int> places;
    for (size_t i = 0; i < m_scoreServerObjList.size(); ++i) {
        const BackendRecord& record = m_scoreServerObjList[i];
        // A skipped record still uses up its place: with the second of three left out, the places
        // are 0 and 2, and a lower third value ranks 3.
        if (!record.Has("Name") || !record.Has("Score")) continue;
        shown.push_back(&record);
        days.push_back(record.Number("Days"));
        places.push_back(_startNum + static_cast<int>(i));
    }
    int firstRank = places.empty() ? 0 : places.front() + 1;
    if (_startNum > 0 && !days.empty()) {
        // Shared with the callback, which may still come after ClearData has stopped this routine
        // and its locals are gone.
        auto counted = std::make_shared<int>(0);
        Network::CountScoreRank(days.front(), [counted](int _rank) { *counted = _rank; });
        co_await OpeningScene::WaitNetwork();
        // Zero means no count came, and the place-based rank stays. On a page from 46 whose first
        // row ties with the two records before it, the count gives 45 instead of 47.
        if (*counted > 0) firstRank = *counted;
    }
    const std::vector<int> ranks = CompetitionRanks(days, places, firstRank);
    for (size_t i = 0; i < shown.size(); ++i) {
        const BackendRecord& record = *shown[i];
        const std::string weaponStr = record.WeaponStr("WeaponInfoStr");
        const std::string name = record.Text("Name");
        // Ranks compare the unrounded days: 12.4 and 12.2 both read "12 days" but rank apart.
        AddRow(TAB::SCORE, record, name, DaysText(days[i]), ranks[i], weaponStr, name);
        // Runs for each row tied at the first rank, so with ranks 1, 1, 3 the second row's sword
        // is the one handed over last.
        if (ranks[i] == firstRank) Select(TAB::SCORE, SaveLoad::CreateItemInfo(weaponStr), name);
    }
    SetContentHeight(TAB::SCORE, m_scoreServerObjList.size());
}

// Works as the days routine does, but sends nothing first and leaves no record out, so rows, ranks
// and records share one index.
engine::Routine RankingLayer::ShowWeaponListCol(int _startNum) {
    if (m_addWeaponNodeList) {
        for (const auto& row : *m_addWeaponNodeList)
            if (row) row->SetActive(true);
        co_return;
    }
    GameCommonManager* hub = GameCommonManager::GetInstance();
    co_await OpeningScene::WaitNetwork();
    m_addWeaponNodeList.emplace();
    m_weaponRowIds.clear();
    if (!hub->m_resManager->GetResource<engine::Template>(NODE_TEMPLATE)) co_return;
    co_await OpeningScene::WaitNetwork();
    Network::SetWeaponList(PAGE_NUM, _startNum);
    co_await OpeningScene::WaitNetwork();
    const std::vector<BackendRecord>* page = Network::GetWeaponList();
    m_weaponServerObjList = page ? *page : std::vector<BackendRecord>();
    std::vector<double> points;
    std::vector<int> places;
    for (size_t i = 0; i < m_weaponServerObjList.size(); ++i) {
        // A double holds every 32-bit int exactly, so equal points stay tied in CompetitionRanks
        // and the cast back below loses nothing.
        points.push_back(static_cast<double>(m_weaponServerObjList[i].Int("TotalPoint")));
        places.push_back(_startNum + static_cast<int>(i));
    }
    int firstRank = _startNum + 1;
    if (_startNum > 0 && !points.empty()) {
        auto counted = std::make_shared<int>(0);
        Network::CountWeaponRank(static_cast<int>(points.front()),
                                 [counted](int _rank) { *counted = _rank; });
        co_await OpeningScene::WaitNetwork();
        if (*counted > 0) firstRank = *counted;
    }
    const std::vector<int> ranks = CompetitionRanks(points, places, firstRank);
    for (size_t i = 0; i < m_weaponServerObjList.size(); ++i) {
        const BackendRecord& record = m_weaponServerObjList[i];
        const std::string weaponStr = record.WeaponStr("WeaponInfoStr");
        const std::string creator = record.Text("CreatorName");
        AddRow(TAB::WEAPON, record, record.Text("WeaponName"), std::to_string(record.Int("TotalPoint")),
               ranks[i], weaponStr, creator);
        if (ranks[i] == firstRank) Select(TAB::WEAPON, SaveLoad::CreateItemInfo(weaponStr), creator);
    }
    SetContentHeight(TAB::WEAPON, m_weaponServerObjList.size());
}
