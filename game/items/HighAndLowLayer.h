#pragma once
// The one-hit roulette's layer. Its screen is not built yet; the hub holds the reference.
#include "engine/scene/Component.h"

class HighAndLowLayer : public engine::Component {};
