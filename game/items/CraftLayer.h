#pragma once
// The craft screen.
#include "engine/scene/Component.h"

class CraftLayer : public engine::Component {
public:
    void ResetLayer();
    void Open();
    void Close(bool _isResetAll);
};
