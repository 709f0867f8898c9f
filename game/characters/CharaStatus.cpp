/*
 * Every change to HP, STA or TRD outside Reset goes through Clamp, so an overlarge heal stops at
 * the maximum and a negative amount, used as a drain, stops at 0.
 */
#include "game/characters/CharaStatus.h"

#include <algorithm>

namespace {
// Upper bound first, then 0, so a negative maximum still ends at 0.
float Clamp(float _v, float _max) { return std::max(std::min(_v, _max), 0.0f); }
} // namespace

void CharaStatus::Heal(float _v) { HP = Clamp(HP + _v, MaxHP); }

float CharaStatus::HealPer(float _p) {
    HP = Clamp(HP + MaxHP * _p, MaxHP);
    return HP;
}

float CharaStatus::StaHeal(float _v) {
    // Must be worked out before STA changes. With STA 90, MaxSTA 100 and _v 30 it gives 0.2 and
    // STA ends at 100; with STA 50 it gives -0.2.
    const float overflow = (STA + _v - MaxSTA) / MaxSTA;
    STA = Clamp(STA + _v, MaxSTA);
    return overflow;
}

float CharaStatus::StaHealPer(float _p) {
    STA = Clamp(STA + MaxSTA * _p, MaxSTA);
    return STA;
}

float CharaStatus::AddTired(float _v) {
    TRD = Clamp(TRD + _v, MAX_TRD);
    return TRD / MAX_TRD;
}

// STA, TRD, their maxima and RunSpeed are left as they are.
void CharaStatus::Reset() {
    MaxHP = 0.0f;
    HP = 0.0f;
    Speed = 0.0f;
    Power = 0.0f;
    Score = 0;
    PartNum = 0;
}

float CharaStatus::GetMeterRate(METER _meter) const {
    switch (_meter) {
    case METER::HP:
        return GetHpPer();
    case METER::STA:
        return GetSTAPer();
    case METER::TRD:
        return TRD / MAX_TRD;
    }
    return 0.0f;
}

void CharaStatus::SetMeterRate(METER _meter, float _rate) {
    switch (_meter) {
    case METER::HP:
        HP = Clamp(MaxHP * _rate, MaxHP);
        break;
    case METER::STA:
        STA = Clamp(MaxSTA * _rate, MaxSTA);
        break;
    case METER::TRD:
        TRD = Clamp(MAX_TRD * _rate, MAX_TRD);
        break;
    }
}
