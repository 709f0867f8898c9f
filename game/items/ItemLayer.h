#pragma once
// The item screen.
#include "engine/scene/Component.h"

class ItemLayer : public engine::Component {
public:
    void Open();
    void Close(bool _isCloseBlackBG);
};
