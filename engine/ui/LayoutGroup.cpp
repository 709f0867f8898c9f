/*
 * Registers layout groups with the scene's CanvasRegistry and gathers the children they place.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasRegistry.h"

namespace engine::ui {

void LayoutGroup::Awake() {
    if (Scene* s = scene()) s->System<CanvasRegistry>().Add(this);
}

std::vector<RectTransform*> LayoutGroup::ActiveChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform()->children()) {
        GameObject* o = t->gameObject();
        // An object waiting for destruction can still be in the child list and would otherwise
        // take up a place.
        if (!o->activeSelf() || o->IsDestroyPending()) continue;
        if (auto* rt = o->rectTransform()) out.push_back(rt);
    }
    return out;
}

} // namespace engine::ui
