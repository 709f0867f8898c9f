/*
 * Resolves a scene path to the screen centre of its UI element, or to the first reason why it
 * cannot be tapped.
 */
#include "engine/input/TapTarget.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIGeometry.h"

namespace engine {

const char* TapTarget::Why() const {
    switch (miss) {
    case Miss::None:
        return "";
    case Miss::NoScene:
        return "no scene yet";
    case Miss::NotFound:
        return "not found";
    case Miss::Hidden:
        return "hidden (inactive)";
    case Miss::NotUI:
        return "not a UI element";
    case Miss::OffCanvas:
        return "not on a screen canvas";
    }
    return "?";
}

TapTarget LocateTapTarget(const Scene* _scene, const std::string& _path) {
    using M = TapTarget::Miss;
    // Each check needs the one before it: the scene is needed for the lookup, the object for its
    // state and the rect for its geometry. A path that fails several checks reports the earliest
    // one.
    if (!_scene) return {.miss = M::NoScene};
    GameObject* obj = _scene->Find(_path);
    if (!obj) return {.miss = M::NotFound};
    if (!obj->activeInHierarchy()) return {.miss = M::Hidden};
    const RectTransform* rt = obj->rectTransform();
    if (!rt) return {.miss = M::NotUI};
    Rect r;
    if (!ui::ScreenRect(rt, r)) return {.miss = M::OffCanvas};
    return {.screen = r.center()};
}

} // namespace engine
