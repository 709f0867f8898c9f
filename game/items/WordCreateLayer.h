#pragma once
// The legend word game's layer. Its screen is not built yet; the hub holds the reference.
#include <string>

#include "game/core/base/BaseLayer.h"

class WordCreateLayer : public BaseLayer {
public:
    // The composed legend, valid once the state is DONE.
    std::string compTextSb;
};
