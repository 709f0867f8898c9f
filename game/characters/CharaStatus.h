#pragma once
// The stats record beside every body: HP, the hunger meter STA and tiredness TRD, each kept within
// 0..its maximum. On the player hits never lower HP; STA empty means death. The record is the one
// owner of the meters: the gauges on screen only show them, and every rule reads them here.
#include "engine/scene/Component.h"

class CharaStatus : public engine::Component {
public:
    enum class METER : int { HP = 0, STA = 1, TRD = 2 };

    void Heal(float _v);
    float HealPer(float _p);
    float GetHpHealRate(float _v) const { return _v / MaxHP; }
    float GetHpPer() const { return HP / MaxHP; }
    // The overflow as a share of a full meter, taken before clamping: negative when it all fitted.
    float StaHeal(float _v);
    float StaHealPer(float _p);
    float GetStaHealRate(float _v) const { return _v / MaxSTA; }
    float GetSTAPer() const { return STA / MaxSTA; }
    // Returns the new TRD / MAX_TRD.
    float AddTired(float _v);
    void Damage(float /*_v*/) {}
    void Reset();
    // A meter as a share of its maximum: what its gauge shows.
    float GetMeterRate(METER _meter) const;
    // Sets a meter to a share of its maximum, clamped like every change: where a test puts a meter.
    void SetMeterRate(METER _meter, float _rate);

    float MaxHP = 10.0f;
    float HP = 10.0f;
    float Speed = 1.0f;
    float RunSpeed = 0.0f;
    float RotateSpeed = 3.0f;
    float Power = 4.0f;
    int Score = 0;
    int PartNum = 0;
    float MaxSTA = 100.0f;
    float STA = 100.0f;
    int MeatsNum = 0;
    float m_nockBackDir = 0.0f;
    float settiPosY = 0.0f;
    int IslandID = 0;
    float TRD = 0.0f;
    float MAX_TRD = 100.0f;
};
