#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"

namespace engine::ui {

std::vector<RectTransform*> LayoutGroup::ActiveChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform()->children()) {
        GameObject* o = t->gameObject();
        if (!o->activeSelf() || o->IsDestroyPending()) continue;
        if (auto* rt = o->rectTransform()) out.push_back(rt);
    }
    return out;
}

} // namespace engine::ui
