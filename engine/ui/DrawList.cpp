/*
 * Builds one draw list per root canvas, copying out of each graphic visit what is needed to draw
 * it later.
 */
#include "engine/ui/DrawList.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicWalk.h"

namespace engine::ui {

std::vector<CanvasDrawList> CollectDrawList(Scene& scene) {
    // Without a registry the walk uses the transforms as they stand.
    if (auto* registry = scene.FindSystem<CanvasRegistry>()) registry->LayOutIfChanged(scene);
    std::vector<CanvasDrawList> out;
    for (Canvas* canvas : Canvas::RootCanvases(scene)) {
        CanvasDrawList list;
        list.canvas = canvas;
        WalkGraphics(*canvas, [&](const GraphicVisit& v) {
            if (!v.drawn) return;
            const Graphic* g = v.graphic;
            glm::vec4 color = g->color * g->tint();
            // Four alphas multiply: color 0.5, tint 1, canvas alpha 0.5 and group alpha 0.8 give
            // 0.2. A zero in one of them drops the item.
            color.a *= g->canvasAlpha() * v.groupAlpha;
            if (color.a <= 0.0f) return;
            const RectTransform* rt = g->rectTransform();
            if (!rt) return;
            DrawItem item;
            item.graphic = g;
            item.color = color;
            item.localToWorld = rt->localToWorldMatrix();
            rt->GetWorldCorners(item.corners);
            item.clipped = v.clipped;
            item.clipRect = v.clipRect;
            list.items.push_back(item);
        });
        out.push_back(std::move(list));
    }
    return out;
}

} // namespace engine::ui
