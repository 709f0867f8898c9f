/*
 * Works out what changes in an island's record with time and points: the age in days, the sword
 * score that falls by one for each day, and the level gained from experience.
 */
#include "game/world/IslandInfo.h"

#include <chrono>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/log/Log.h"
#include "game/core/records/Item.h"

// The members are listed by hand, so a new one has to be added here or copies will carry its
// default.
IslandInfo::IslandInfo(const IslandInfo& _info)
    : m_isLandID(_info.m_isLandID), m_modelType(_info.m_modelType), m_exp(_info.m_exp),
      m_level(_info.m_level), m_maxEnemyNum(_info.m_maxEnemyNum), m_nowEnemyNum(_info.m_nowEnemyNum),
      m_islandMasterName(_info.m_islandMasterName), m_islandMasterObjID(_info.m_islandMasterObjID),
      m_holySword(_info.m_holySword), m_islandType(_info.m_islandType), m_isDoneSpecial(false),
      m_updateTime(_info.m_updateTime), m_itemMaxNum(_info.m_itemMaxNum) {}

int IslandInfo::GetPassDays() const {
    if (m_updateTime.empty()) return 0;
    std::tm tm{};
    std::istringstream in(m_updateTime);
    in >> std::get_time(&tm, UPDATE_TIME_FORMAT);
    if (in.fail()) {
        engine::Log::Warn("島の更新日時が読めません " + m_updateTime);
        return 0;
    }
    // Lets mktime decide whether daylight saving applied on that date.
    tm.tm_isdst = -1;
    const std::time_t then = std::mktime(&tm);
    if (then == static_cast<std::time_t>(-1)) return 0;
    const auto passed = std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(then);
    // Part days are dropped: 47 hours count as 1 day.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::hours>(passed).count() / 24);
}

int IslandInfo::GetTotalScoreWithPassDays() const {
    // A missing sword scores 0. A score of 10 after 12 days gives 0, not -2.
    const int score = (m_holySword ? m_holySword->GetTotalScore() : 0) - GetPassDays();
    return score < 0 ? 0 : score;
}

int IslandInfo::AddExp(int _points) {
    m_exp += _points;
    // Level 1 needs 140 points: 150 points lead to level 2 with 10 left over. The next step then
    // needs 180.
    const int threshold = 100 + 40 * m_level;
    if (m_exp >= threshold) {
        m_exp -= threshold;
        ++m_level;
    }
    return m_level;
}
