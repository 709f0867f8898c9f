/*
 * Finds an object's clip area by walking up from it and intersecting the bounds of the enabled
 * masks.
 */
#include "engine/ui/Mask.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIGeometry.h"

namespace engine::ui {

bool ClipRectOf(const GameObject* obj, Rect& out) {
    bool clipped = false;
    for (const GameObject* o = obj; o; o = o->ParentObject()) {
        const RectTransform* rt = o->rectTransform();
        if (!rt) continue;
        const auto* mask = o->GetComponent<Mask>();
        const auto* rect = o->GetComponent<RectMask2D>();
        if (!(mask && mask->enabled()) && !(rect && rect->enabled())) continue;
        const Rect r = WorldBounds(rt);
        // The first mask overwrites whatever out held; later ones can only shrink it.
        out = clipped ? Intersect(out, r) : r;
        clipped = true;
    }
    return clipped;
}

} // namespace engine::ui
