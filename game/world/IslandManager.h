#pragma once
// The 5x5 island grid and its daily layouts: the island templates, the island copies of the day
// and their records, the den and apple-island events and the plant-sword button near a pedestal.
//
// Slot id 0..24: column = id % 5, row = id / 5, home in 12. The editor values put slot id + 5 toward
// world +z and slot id + 1 toward world -x (the pitch ISLAND_SIZE + size offset is negative), the
// directions the gates dash in.
//
// Layout and records: IslandManager.cpp; the poll and its events: IslandManagerEvents.cpp; the head-up
// panels and the texts nothing in a run writes: IslandManagerUI.cpp.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/resources/ResourceRequest.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/world/Island.h"
#include "game/world/IslandInfo.h"

class IslandManager : public engine::Component {
public:
    static constexpr int HOME_ISLAND_ID = 12;
    static constexpr int GRID_SIDE = 5;
    static constexpr int MODEL_TYPE_NUM = 4;
    static constexpr int MODEL_TYPE_HOME = -1;
    static constexpr int LAYOUT_NUM = 5;
    static constexpr int LAYOUT_ISLAND_NUM = 6;
    // Slot ids per daily layout; index 0 is always home.
    static const std::array<std::array<int, LAYOUT_ISLAND_NUM>, LAYOUT_NUM> ISLAND_LAYOUTS;
    // Template path per model type 0..3, and the home template.
    static const std::array<const char*, MODEL_TYPE_NUM> ISLAND_TEMPLATE_PATHS;
    static constexpr const char* HOME_TEMPLATE_PATH = "Prefab/Island/IslandNew001_home";
    static constexpr const char* HOUSE_NAME = "House_01";
    static constexpr float POLL_TIME = 0.5f;
    static constexpr float CREATE_WAIT = 0.3f;
    static constexpr int APPLE_NUM = 8;
    static constexpr float APPLE_WAIT = 0.2f;
    static constexpr float DEN_CALL_TIME = 10.0f;
    static constexpr int DEN_CALL_NUM = 8;

    // Base maximum of beasts per island.
    static int NUM_DEFAULT_ENEMY;

    // ---- Layout ----
    void LoadIslandTemplate();
    // Reloads the saved sword lists, clears every island but home and lays out a new day.
    void ReCreateIslands();
    void DestroyAllIsland();
    void DestroyAllIslandWithout(int _keepID);
    engine::Routine CreateIslandByRand();
    engine::Routine CreateIsland(std::shared_ptr<IslandInfo> _info);
    std::vector<std::shared_ptr<IslandInfo>> CreateIslandInfo(const std::vector<int>& _ids, int _level,
                                                              bool _isLastDay);
    // True once the templates are loaded and no layout routine is running or waiting.
    bool IsLoadedAllIsland() const;

    // ---- Queries ----
    Island* GetIsland(int _id) const;
    Island* GetPlayerIsland() const;
    Island* GetIslandRandom() const;
    // The created island whose centre is nearest by squared distance (the first wins a tie); -1 for none.
    int SearchInIslandID(const glm::vec3& _pos) const;
    void ResetAllIslandEnemyNum();
    Island* GetDemoIsland() const { return m_demoIsland.Get(); }
    // "3C" for 12: row + 1, then 'A' + column.
    static std::string CreatePosWord(int _id);
    // World position of a copy in slot _id by the position rule, from a template's offsets.
    glm::vec3 CalcIslandPos(int _id, const glm::vec2& _posOffset, const glm::vec2& _sizeOffset) const;

    // ---- Head-up panels ----
    void UpdateIslandUIInfo(Island* _island);
    void UpdateHolySwordInfoUI();

    // ---- Kept for the island texts; nothing in a run calls them ----
    void AddExp(int _value);
    void UpdateIslandLevelText(int _level);
    void UpdateIslandEnemyNumText(int _num);
    void UpdateIslandName(const std::string& _name);
    int GetNowIslandLevel() const;
    void UpdateIslandEnemyNum(int _num);
    bool IsInIsland(int _id, const glm::vec3& _pos) const;
    static std::string CreateRobbedWord(const IslandInfo& _info);
    static std::string CutIslandLogStr(const std::string& _text);

    // ---- Editor values ----
    glm::vec2 OFFSET_ISLANDPOS{0.0f, 0.0f};
    int ISLAND_SIZE = 100;
    int ISLAND_POS_Y = 0;
    // Filled by LoadIslandTemplate.
    std::array<engine::AssetPtr<engine::Template>, MODEL_TYPE_NUM> m_islandTemplate{};
    engine::Ref<Island> m_demoIsland;
    engine::AssetPtr<engine::Template> m_homeIsland;
    engine::Ref<engine::ui::Text> m_islandLevelText;
    engine::Ref<engine::ui::Text> m_islandEnemyNum;
    engine::Ref<engine::ui::Text> m_islandMasterText;
    engine::Ref<engine::ui::Text> m_islandSwrodNameText;
    engine::Ref<engine::ui::Text> m_holyText;
    engine::Ref<engine::ui::Image> m_swordImage;
    engine::Ref<engine::ui::Text> m_islandInfoTotalScoreText;
    engine::Ref<engine::GameObject> m_itemLandUI;
    engine::Ref<engine::GameObject> m_monsterLandUI;

    // ---- State ----
    bool m_isHolyCraftMode = false;
    // Copies in creation order, home first.
    std::vector<engine::Ref<Island>> m_createIslandList;
    // Records of the current layout in layout order, home first.
    std::vector<std::shared_ptr<IslandInfo>> m_createIslandInfoList;
    float m_cntTime = 0.0f;
    int oldLevel = 0;
    bool creating = false;

protected:
    void Update() override;

private:
    bool m_isTemplateLoaded = false;
    // Layout routines started and not yet ended (one may wait for another).
    int m_layoutRuns = 0;
    engine::RoutineHandle m_reCreateRoutine;
    engine::Sequence m_swordBtnSequence;

    void PollIsland(Island* _island);
    void StartSpecialEvent(Island* _island);
    void UpdateSwordButton(Island* _island);
    engine::Routine AppleCol(engine::Ref<Island> _island);
};
