/*
 * Decides whether a run has reached an ending, from the day, the equipped weapon's score, the
 * sword count and the position judged at. JudgeEnding and JudgeEndingSwordLevel each have one
 * overload that collects the live values and one that applies the thresholds to values passed in.
 * The static flags are shared with EndingManager, which sets them as endings start; they hold back
 * later judgements until ResetRunFlags.
 */
#include "game/world/EndingFlgManager.h"

#include "engine/core/Statics.h"
#include "game/core/save/SaveLoad.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/ItemManager.h"

bool EndingFlgManager::m_isShowEnding = false;
bool EndingFlgManager::m_endTrueEnding = false;
bool EndingFlgManager::m_isTrueRouteStarted = false;

void EndingFlgManager::ResetRunFlags() {
    m_isShowEnding = false;
    m_endTrueEnding = false;
    m_isTrueRouteStarted = false;
}

ENGINE_RESET_STATICS([] { EndingFlgManager::ResetRunFlags(); });

namespace {
int EquippedScore() {
    const Item* equip = GameCommonManager::GetInstance()->m_itemManager->GetPlayerEquipItem();
    // No equipped weapon scores 0, which falls under both score limits.
    return equip ? equip->GetTotalScore() : 0;
}

int PassDay() {
    return GameCommonManager::GetInstance()->m_passDay;
}
} // namespace

EndingFlgManager::ENDING_PATTERN EndingFlgManager::JudgeEnding(int _judgePos) {
    return JudgeEnding(_judgePos, PassDay(), EquippedScore(), SaveLoad::CalcWeaponNum());
}

// Day 5 gives ISLAND_OUT at night with a score up to 35, and days 6 to 10 give nothing. From day
// 11, a score of 61 with 5 swords gives TRUE on arrival, while a score of 60 or only 4 swords
// gives MONSTER at night.
EndingFlgManager::ENDING_PATTERN EndingFlgManager::JudgeEnding(int _judgePos, int _day, int _score,
                                                               int _swordNum) {
    if (m_isShowEnding) return ENDING_PATTERN::NONE;
    if (_day < JUDGE_ISLANDOUT_DAY) return ENDING_PATTERN::NONE;
    if (_day == JUDGE_ISLANDOUT_DAY) {
        if (_score <= JUDGE_ISLANDOUT_SWORD_SCORE && _judgePos == POS_NIGHT) return ENDING_PATTERN::ISLAND_OUT;
        return ENDING_PATTERN::NONE;
    }
    if (m_endTrueEnding || _day < JUDGE_TRUE_DAY) return ENDING_PATTERN::NONE;
    if (_score <= JUDGE_TRUE_SWORD_SCORE || _swordNum < JUDGE_TRUE_SWORD_NUM)
        return _judgePos == POS_NIGHT ? ENDING_PATTERN::MONSTER : ENDING_PATTERN::NONE;
    if (_judgePos != POS_ARRIVAL || m_isTrueRouteStarted) return ENDING_PATTERN::NONE;
    return ENDING_PATTERN::TRUE;
}

EndingFlgManager::ENDING_PATTERN EndingFlgManager::JudgeEndingSwordLevel(int /*_judgePos*/) {
    return JudgeEndingSwordLevel(EquippedScore(), SaveLoad::CalcWeaponNum());
}

EndingFlgManager::ENDING_PATTERN EndingFlgManager::JudgeEndingSwordLevel(int _score, int _swordNum) {
    if (_score > JUDGE_TRUE_SWORD_SCORE && _swordNum >= JUDGE_TRUE_SWORD_NUM) return ENDING_PATTERN::TRUE;
    if (_score <= JUDGE_ISLANDOUT_SWORD_SCORE) return ENDING_PATTERN::ISLAND_OUT;
    return ENDING_PATTERN::NONE;
}

// Goes by the day alone, and gives TRUE on day 11 exactly, where JudgeEnding goes on judging on
// later days.
EndingFlgManager::ENDING_PATTERN EndingFlgManager::JudgeEndingDay(int _judgePos) {
    const int day = PassDay();
    if (m_isShowEnding || day < JUDGE_ISLANDOUT_DAY) return ENDING_PATTERN::NONE;
    if (day == JUDGE_ISLANDOUT_DAY && _judgePos == POS_NIGHT) return ENDING_PATTERN::ISLAND_OUT;
    if (day == JUDGE_TRUE_DAY && _judgePos == POS_ARRIVAL) return ENDING_PATTERN::TRUE;
    return ENDING_PATTERN::NONE;
}
