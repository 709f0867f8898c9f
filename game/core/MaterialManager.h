#pragma once
#include "engine/scene/Component.h"

// Placed in the scene by the editor; has no behaviour of its own.
class MaterialManager : public engine::Component {};
