#pragma once
// The ending sequences.
#include "engine/scene/Component.h"

class EndingManager : public engine::Component {};
