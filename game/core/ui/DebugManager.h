#pragma once
// The developer panel beside the hub; the hub hides it and writes its frame-rate text.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

class DebugManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_debugCanvas;
    engine::Ref<engine::ui::Text> m_FPS;
};
