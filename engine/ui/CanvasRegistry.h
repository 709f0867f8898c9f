#pragma once
// The canvases and layout groups of a scene, so per-frame passes need not search every component.
#include <cstdint>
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
    // Places the canvases and lays out their groups once per frame, before drawing (the game may
    // set sizes directly in its steps). Earlier in the frame (input, UI ray casts, draw lists) it
    // runs again only when the scene's structure or the screen changed since the last layout.
    void OnPhase(FramePhase phase, Scene& scene) override;
    void LayOutIfChanged(Scene& scene);
    void LayOut(Scene& scene);
    int layoutCount() const { return m_layouts; }

private:
    struct Stamp {
        uint64_t revision = ~uint64_t(0);
        int width = -1, height = -1;
        bool operator==(const Stamp&) const = default;
    };
    Stamp Now(const Scene& scene) const;
    Stamp m_laidOut;
    int m_layouts = 0;
    mutable std::vector<Ref<Canvas>> m_canvases;
    mutable std::vector<Ref<LayoutGroup>> m_groups;
};

} // namespace engine::ui
