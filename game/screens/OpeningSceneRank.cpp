// The title's upload of the player's bests and the rank queries that follow it.
#include <cmath>
#include <memory>

#include "engine/time/Time.h"
#include "game/core/save/SaveLoad.h"
#include "game/screens/Network.h"
#include "game/screens/OpeningScene.h"

namespace {

// Rounds to the nearest whole number, so 12.5 becomes "13"; std::to_string on the float itself
// would print six decimals.
std::string Whole(float _value) {
    return std::to_string(static_cast<long long>(std::lround(_value)));
}
} // namespace

// Returns without waiting a frame when no request is running, and does not tell the caller whether
// it ended by an answer or by the timeout.
engine::Routine OpeningScene::WaitNetwork(float _timeout) {
    float waited = 0.0f;
    while (Network::IsWaitingNetwork() && waited < _timeout) {
        co_await engine::NextFrame();
        waited += engine::Time::deltaTime;
    }
}

engine::Routine OpeningScene::SendRankScoreAndSetScore(engine::Component* _mono) {
    const float days = SaveLoad::Load<float>(SaveLoad::SAVE_KEY::DAYS);
    const int score = SaveLoad::Load<int>(SaveLoad::SAVE_KEY::HIGH_SCORE);
    const int bestId = SaveLoad::Load<int>(SaveLoad::SAVE_KEY::MY_BEST_WEAPON_ID);
    m_highScoreText->text = Whole(days);
    int bestTotal = 0;
    std::string bestStr;
    // Each flag stays true when nothing needed sending.
    auto weaponSent = std::make_shared<bool>(true);
    // Shared with the callback because an answer may come after WaitNetwork has timed out and this
    // routine has ended; such a late result no longer reaches m_daysSent or m_weaponSent.
    auto daysSent = std::make_shared<bool>(true);
    if (bestId > 0) {
        bestTotal = SaveLoad::GetTotalPoint(bestId);
        bestStr = SaveLoad::GetWeaponInfoStr(bestId);
        if (m_pastSendWeaponScore < static_cast<float>(bestTotal)) {
            *weaponSent = false;
            Network::SendWeaponInfo(bestTotal, SaveLoad::CreateItemInfo(bestStr),
                                    [weaponSent](bool _ok) { *weaponSent = _ok; });
        }
    }
    co_await WaitNetwork();
    // The user record carries the days and the best sword together, so growth in either sends it.
    // m_pastSendWeaponScore is still the old value here: a total going from 300 to 350 passes both
    // this test and the one above.
    if (m_pastSendDaysScore < days || m_pastSendWeaponScore < static_cast<float>(bestTotal)) {
        *daysSent = false;
        Network::SendUserData(days, score, bestStr, std::nullopt, [daysSent](bool _ok) { *daysSent = _ok; });
    }
    co_await WaitNetwork();
    m_daysSent = *daysSent;
    m_weaponSent = *weaponSent;
    _mono->StartCoroutine(GetMyRankCol(days, bestTotal));
}

engine::Routine OpeningScene::GetMyRankCol(float _days, int _weaponTotalScore) {
    // Copied before the first wait, since another upload could overwrite the members while this
    // routine is suspended.
    const bool daysSent = m_daysSent;
    const bool weaponSent = m_weaponSent;
    Network::GetMyRank(_days);
    // A failed upload is tried again at the next call.
    if (daysSent) m_pastSendDaysScore = _days;
    co_await WaitNetwork();
    Network::GetWeaponRank(_weaponTotalScore);
    if (weaponSent) m_pastSendWeaponScore = static_cast<float>(_weaponTotalScore);
    co_await WaitNetwork();
    m_rankText->text = Network::s_myRank_score > 0 ? std::to_string(Network::s_myRank_score) : "-";
}
