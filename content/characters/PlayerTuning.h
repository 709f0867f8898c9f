#pragma once
// What the editor held for the player, one table per class, and the gauges' rates on the hub.
#include "game/characters/CharaBase.h"
#include "game/characters/CharaStatus.h"
#include "game/characters/GageManager.h"
#include "game/characters/PlayerController.h"

namespace content {

struct CharaStatusTuning {
    float MaxHP;
    float Speed;
    float MaxSTA;
    float settiPosY;
};
// Hits never lower the player's HP; a maximum of 100 keeps it above the "grave wounds" line of 20,
// which the stock 10 sat below on every hit.
inline constexpr CharaStatusTuning PLAYER_STATUS{.MaxHP = 100.0f, .Speed = 8.0f, .MaxSTA = 100.0f, .settiPosY = 0.0f};

struct CharaBaseTuning {
    float POS_Y_SEA_DAMAGE;
    float TIME_MUTEKI;
    bool m_isAnimTypeBool;
};
inline constexpr CharaBaseTuning PLAYER_BODY{.POS_Y_SEA_DAMAGE = -1.0f, .TIME_MUTEKI = 1.5f, .m_isAnimTypeBool = false};

struct PlayerControllerTuning {
    // Dead zone in canvas units of the stick's offset (its rim lies at 100).
    float minMove;
};
inline constexpr PlayerControllerTuning PLAYER_CONTROLLER{.minMove = 5.0f};

struct GageManagerTuning {
    float STA_SUB_RATE;
    float HP_SUB_RATE;
    float RATE_BASE_TIRED_SUB;
};
// A rested player on day 1 empties a full meter in about a minute (the drain figure then reads
// about 0.03); full tiredness makes it 6.3 times as fast.
inline constexpr GageManagerTuning PLAYER_GAUGES{.STA_SUB_RATE = 0.01f, .HP_SUB_RATE = 0.01f, .RATE_BASE_TIRED_SUB = 3.0f};

inline void Apply(const CharaStatusTuning& _t, CharaStatus& _s) {
    _s.MaxHP = _t.MaxHP;
    _s.HP = _t.MaxHP;
    _s.Speed = _t.Speed;
    _s.MaxSTA = _t.MaxSTA;
    _s.STA = _t.MaxSTA;
    _s.settiPosY = _t.settiPosY;
}
inline void Apply(const CharaBaseTuning& _t, CharaBase& _b) {
    _b.POS_Y_SEA_DAMAGE = _t.POS_Y_SEA_DAMAGE;
    _b.TIME_MUTEKI = _t.TIME_MUTEKI;
    _b.m_isAnimTypeBool = _t.m_isAnimTypeBool;
}
inline void Apply(const PlayerControllerTuning& _t, PlayerController& _c) { _c.minMove = _t.minMove; }
inline void Apply(const GageManagerTuning& _t, GageManager& _g) {
    _g.STA_SUB_RATE = _t.STA_SUB_RATE;
    _g.HP_SUB_RATE = _t.HP_SUB_RATE;
    _g.RATE_BASE_TIRED_SUB = _t.RATE_BASE_TIRED_SUB;
}

} // namespace content
