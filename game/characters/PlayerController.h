#pragma once
// The player's controller: movement, survival loop and the widgets that follow the player.
#include "game/core/base/ObjectBase.h"

class PlayerController : public ObjectBase {
public:
    void Init();
    void HideFollowUI();
    void SetFollowUI();
    void ShowFollowUI();
};
