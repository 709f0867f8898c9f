#pragma once
// The record of one island slot for one day: its slot and template, its kind, how many beasts and
// items it may hold, its master and the holy sword resting on it.
#include <memory>
#include <string>

class Item;

class IslandInfo {
public:
    enum class IslandType : int {
        ANIMAL_ISLAND = 0,
        ITEM_IDLAND = 1,
        MONSTER_HOUSE = 2,
        APPLE_LAND = 3,
        HOME = 4,
        NONE = 5,
    };

    // Date text of m_updateTime, in local time.
    static constexpr const char* UPDATE_TIME_FORMAT = "%Y/%m/%d %H:%M:%S";

    IslandInfo() = default;
    // Shares the holy sword with the source; the event flag starts clear.
    IslandInfo(const IslandInfo& _info);
    IslandInfo& operator=(const IslandInfo&) = delete;

    int GetIslandLevelWithPaddDay() const { return m_level; }
    int GetMaxEnemyNumWithPaddDay() const { return m_maxEnemyNum; }
    // Whole days since m_updateTime; 0 when it is empty or unreadable.
    int GetPassDays() const;
    // The holy sword's total score less the days passed, never below 0.
    int GetTotalScoreWithPassDays() const;
    // At most one level per call; returns the level.
    int AddExp(int _points);

    int m_isLandID = 0;
    int m_modelType = 0;
    int m_exp = 0;
    int m_level = 0;
    int m_maxEnemyNum = 5;
    int m_nowEnemyNum = 0;
    std::string m_islandMasterName = "名無し";
    std::string m_islandMasterObjID;
    std::shared_ptr<Item> m_holySword;
    IslandType m_islandType = IslandType::ANIMAL_ISLAND;
    bool m_isDoneSpecial = false;
    std::string m_updateTime;
    int m_itemMaxNum = 0;
};
