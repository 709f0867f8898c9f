#pragma once
// A gate between two islands.
#include "engine/scene/Component.h"

class WarpSystem : public engine::Component {};
