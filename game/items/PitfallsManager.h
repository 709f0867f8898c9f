#pragma once
// The sprung pitfalls and the animals in them.
#include "engine/scene/Component.h"

class PitfallsManager : public engine::Component {};
