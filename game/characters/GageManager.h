#pragma once
// The player's three gauges (HP, hunger STA, tiredness), the hunger drain rate and eating. The
// meters live in the player's CharaStatus; the gauges are bound to it and only show it.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/ui/GageCtrl.h"

class CharaStatus;

class GageManager : public engine::Component {
public:
    GageCtrl* GetHpGage() const { return gage_hp.Get(); }
    GageCtrl* GetSTAGage() const { return gage_sta.Get(); }
    GageCtrl* GetTiredGage() const { return gage_tired.Get(); }
    // Share of the meter per second: tiredness and the day count speed it up.
    float GetSubSTARate() const;
    float GetSubHPRate() const { return HP_SUB_RATE; }
    // The hunger meter at or below 80 %.
    bool IsNeedRedFlash() const;
    // Eating: the meter takes the whole part of _value, what does not fit goes into the food stock.
    void STAHeal(float _value, bool _playEffect);

    engine::Ref<GageCtrl> gage_hp;
    engine::Ref<GageCtrl> gage_sta;
    engine::Ref<GageCtrl> gage_tired;
    float STA_SUB_RATE = 0.0f;
    float HP_SUB_RATE = 0.0f;
    float RATE_BASE_TIRED_SUB = 0.0f;

protected:
    // Binds the three gauges to the player's record.
    void Start() override;

private:
    static CharaStatus* PlayerStatus();
};
