#pragma once
// The canvases and layout groups of a scene, so per-frame passes need not search every component.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"

namespace engine::ui {

class Canvas;
class LayoutGroup;

class CanvasRegistry : public SceneSystem {
public:
    void Add(Canvas* c);
    void Add(LayoutGroup* g);
    // Live entries in the order they were added (creation order); destroyed ones are dropped.
    std::vector<Canvas*> Canvases() const;
    std::vector<LayoutGroup*> LayoutGroups() const;
    // Before drawing, canvases are placed and laid out once more for what changed since the input step.
    void OnPhase(FramePhase phase, Scene& scene) override;

private:
    mutable std::vector<Ref<Canvas>> m_canvases;
    mutable std::vector<Ref<LayoutGroup>> m_groups;
};

} // namespace engine::ui
