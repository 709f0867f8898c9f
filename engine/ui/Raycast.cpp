/*
 * Collects the graphics under a screen point, nearest the viewer first. RaycastAll has the
 * registry lay out what changed and then calls RaycastNoRefresh, which walks the overlay canvases
 * and filters their graphics. The two yes/no queries run the same full test on the current scene.
 */
#include "engine/ui/Raycast.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicWalk.h"

namespace engine::ui {

namespace detail {

std::vector<RaycastResult> RaycastNoRefresh(const Scene& scene, const glm::vec2& screen) {
    std::vector<RaycastResult> out;
    // Must come bottom-most first, as the loop reads it backwards.
    std::vector<Canvas*> canvases = Canvas::RootCanvases(scene);
    // Top-most canvas first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        if (canvas->renderMode != RenderMode::ScreenSpaceOverlay) continue;
        std::vector<RaycastResult> hits;
        WalkGraphics(*canvas, [&](const GraphicVisit& v) {
            if (!v.graphic->raycastTarget || !v.blocksRaycasts) return;
            if (v.clipped && !v.clipRect.Contains(screen)) return;
            if (!v.graphic->ContainsScreenPoint(screen)) return;
            RaycastResult r;
            r.gameObject = v.graphic->gameObject();
            r.graphic = v.graphic;
            r.canvas = canvas;
            r.sortingOrder = canvas->sortingOrder;
            r.depth = v.depth;
            r.screenPosition = screen;
            hits.push_back(std::move(r));
        });
        // Reversed per canvas, not at the end, which would also flip the canvases. If the top
        // canvas draws A then B and a lower one draws C, the result is B, A, C.
        std::reverse(hits.begin(), hits.end()); // drawn last is nearest
        out.insert(out.end(), hits.begin(), hits.end());
    }
    return out;
}

} // namespace detail

std::vector<RaycastResult> RaycastAll(Scene& scene, const glm::vec2& screen) {
    // Layout comes first, or the test would use outdated rectangles. Without a registry the scene
    // is tested as it stands.
    if (auto* registry = scene.FindSystem<CanvasRegistry>()) registry->LayOutIfChanged(scene);
    return detail::RaycastNoRefresh(scene, screen);
}

std::vector<RaycastResult> RaycastAll(const glm::vec2& screen) {
    Scene* s = Scene::Current();
    return s ? RaycastAll(*s, screen) : std::vector<RaycastResult>{};
}

bool IsPointerOverUI(const glm::vec2& screen) {
    return !RaycastAll(screen).empty();
}

bool IsButtonUnder(const glm::vec2& screen) {
    // Looks at all hits, not just the nearest, so a button covered by another graphic still
    // counts.
    for (const RaycastResult& r : RaycastAll(screen))
        if (GameObject* o = r.gameObject.Get(); o && o->GetComponentInParent<Button>()) return true;
    return false;
}

} // namespace engine::ui
