#pragma once
// The ranking screen: the days ranking ("HighScore" records) and the sword ranking ("Weapon"
// records), each a page of rows with competition ranks and medals, a detail pane of the chosen
// sword rebuilt from its weapon-info string, and a jump to the player's own row. Each tab fetches
// its page once per opening.
//
// Tabs, the detail pane and the own-rank jump: RankingLayer.cpp; the list routines: RankingLayerList.cpp.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/records/Item.h"
#include "game/screens/Network.h"

class ItemUIInfo;

class RankingLayer : public engine::Component {
public:
    static constexpr int PAGE_NUM = 100;
    static constexpr float NODE_HEIGHT = 68.8f;
    static constexpr const char* NODE_TEMPLATE = "Prefab/UI/RankingNode";
    // Medals of ranks 1 to 3 are m_objects 0 to 2 of a row; index 3 is the plate behind a plain rank.
    static constexpr int NODE_PLATE_INDEX = 3;
    enum class TAB : int { SCORE = 0, WEAPON = 1 };

    void OnClick_score();
    void OnClick_weapon();
    void CloseLayer();
    void ClearData();
    void ClearItemDetail();
    void ShowItemDetail(const Item& _item, const std::string& _creatorName);
    bool ShowItemDetailByObjId(const std::string& _objID, const std::string& _creatorName);
    void OnClick_toMyRank();

    engine::Routine ShowRankingListCol(int _startNum);
    engine::Routine ShowWeaponListCol(int _startNum);

    // Competition ranks of a page's rows (ties share a rank, the next rank skips), from each row's
    // value and its record's place in the whole ranking (page start + index in the page). The first
    // row's rank is _firstRank: on a page that does not start at the top, the count of records
    // strictly above it + 1, so a tie that began on the page before keeps its rank; every row after
    // a tie takes its place + 1, so the ranks agree with the player's own counted rank.
    static std::vector<int> CompetitionRanks(const std::vector<double>& _values,
                                             const std::vector<int>& _places, int _firstRank);
    // Where a page starts that shows the player's row three rows down.
    static int MyRankPageStart(int _myRank) { return _myRank - 4 < 0 ? 0 : _myRank - 4; }
    // "-" for no rank yet.
    static std::string RankText(int _rank);
    // The value column of the days ranking: whole days, rounded.
    static std::string DaysText(double _days);

    // ---- Editor references ----
    engine::Ref<engine::GameObject> m_itemNodeParent_score;
    engine::Ref<engine::GameObject> m_itemNodeParent_weapon;
    engine::Ref<engine::ui::Text> m_myRankText;
    engine::Ref<engine::GameObject> m_headerImgScore;
    engine::Ref<engine::GameObject> m_headerImgWeapon;
    engine::Ref<engine::ui::CanvasGroup> m_scoreBtnCanvasGroup;
    engine::Ref<engine::ui::CanvasGroup> m_weaponBtnCanvasGroup;
    engine::Ref<engine::ui::ScrollRect> m_scrollRect;
    engine::Ref<engine::GameObject> m_itemDetailObj;
    engine::Ref<engine::ui::Text> m_nameText;
    engine::Ref<engine::ui::Text> m_levelText;
    engine::Ref<engine::ui::Image> m_weaponImage;
    engine::Ref<engine::ui::Text> m_potentialText;
    engine::Ref<ItemUIInfo> m_itemUIInfo;
    engine::Ref<engine::ui::Text> m_expText;
    engine::Ref<engine::GameObject> m_normalBG;

    // ---- State ----
    // The rows of each tab; none means the tab must fetch its page.
    std::optional<std::vector<engine::Ref<engine::GameObject>>> m_addScoreNodeList;
    std::optional<std::vector<engine::Ref<engine::GameObject>>> m_addWeaponNodeList;
    std::vector<BackendRecord> m_scoreServerObjList;
    std::vector<BackendRecord> m_weaponServerObjList;
    Item m_selectItem_score;
    Item m_selectItem_weapon;
    std::string m_creatorName_score;
    std::string m_creatorName_weapon;
    TAB m_whitchShow = TAB::SCORE;
    // The record id behind each row, in row order.
    std::vector<std::string> m_scoreRowIds;
    std::vector<std::string> m_weaponRowIds;

protected:
    void Start() override;

private:
    void ShowTab(TAB _tab);
    void StartList(TAB _tab, int _startNum);
    engine::GameObject* Content(TAB _tab) const;
    // One row of a page; _value is the text of the value column.
    engine::GameObject* AddRow(TAB _tab, const BackendRecord& _record, const std::string& _name,
                               const std::string& _value, int _rank, const std::string& _weaponStr,
                               const std::string& _creator);
    // The tab's remembered sword; shown in the detail pane when that tab is the one shown.
    void Select(TAB _tab, const Item& _item, const std::string& _creator);
    void SetContentHeight(TAB _tab, size_t _records);

    engine::RoutineHandle m_scoreRoutine;
    engine::RoutineHandle m_weaponRoutine;
};
