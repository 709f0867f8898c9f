#pragma once
// The player's gauges.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/ui/GageCtrl.h"

class GageManager : public engine::Component {
public:
    engine::Ref<GageCtrl> gage_tired;
};
