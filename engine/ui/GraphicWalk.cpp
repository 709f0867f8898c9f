/*
 * Walks a canvas's tree and hands each enabled graphic to a callback with the alpha, raycast
 * blocking and clip gathered on the way down. State is passed by value, so one child's changes
 * never reach its siblings, while depth is passed by reference and numbers the whole walk.
 */
#include "engine/ui/GraphicWalk.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIGeometry.h"

namespace engine::ui {

namespace {

struct State {
    float alpha = 1.0f;
    bool blocks = true;
    bool clipped = false;
    Rect clip;
};

void Visit(const GameObject* obj, State state, int& depth,
           const std::function<void(const GraphicVisit&)>& fn) {
    // The object's own flag is enough: WalkGraphics checked the ancestors of the root, and an
    // inactive object ends its branch here.
    if (!obj->activeSelf() || obj->IsDestroyPending()) return;
    for (const auto* g : obj->GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        if (g->ignoreParentGroups) {
            state.alpha = 1.0f;
            state.blocks = true;
        }
        // Groups of 0.5 and then 0.8 give 0.4, or 0.8 if the inner one ignores its parents.
        state.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
        state.blocks = state.blocks && g->blocksRaycasts;
    }
    const auto* mask = obj->GetComponent<Mask>();
    const bool hasMask = mask && mask->enabled();
    const auto* rectMask = obj->GetComponent<RectMask2D>();
    const bool clips = hasMask || (rectMask && rectMask->enabled());
    if (clips && obj->rectTransform()) {
        const Rect r = WorldBounds(obj->rectTransform());
        // A nested mask can only narrow the clip it inherits.
        state.clip = state.clipped ? Intersect(state.clip, r) : r;
        state.clipped = true;
    }
    for (Graphic* g : obj->GetComponents<Graphic>()) {
        if (!g->enabled()) continue;
        GraphicVisit v;
        v.graphic = g;
        v.groupAlpha = state.alpha;
        v.blocksRaycasts = state.blocks;
        v.clipped = state.clipped;
        v.clipRect = state.clip;
        v.depth = depth++;
        v.drawn = !(hasMask && !mask->showMaskGraphic);
        fn(v);
    }
    for (Transform* child : obj->transform()->children())
        Visit(child->gameObject(), state, depth, fn);
}

} // namespace

void WalkGraphics(const Canvas& canvas, const std::function<void(const GraphicVisit&)>& visit) {
    const GameObject* root = canvas.gameObject();
    if (!root->activeInHierarchy()) return;
    // Groups above the canvas still count.
    State state;
    // Starts at the parent because Visit applies the root's own groups, which would otherwise
    // count twice.
    state.alpha = CanvasGroup::EffectiveAlpha(root->ParentObject());
    state.blocks = CanvasGroup::BlocksRaycasts(root->ParentObject());
    int depth = 0;
    Visit(root, state, depth, visit);
}

} // namespace engine::ui
