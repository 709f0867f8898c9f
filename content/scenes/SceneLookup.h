#pragma once
// Finding what the editor would have wired, by object path. A missing object or component is a
// fault of the scene's build and says so in the log ("MainScene: ..."), which the wiring test reads.
#include <string>
#include <typeinfo>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/base/ComponentWithInit.h"

namespace content {

inline engine::GameObject* Obj(engine::Scene& _scene, const std::string& _path) {
    engine::GameObject* obj = _scene.Find(_path);
    if (!obj) engine::Log::Error("MainScene: no object " + _path);
    return obj;
}

template <class T> T* Comp(engine::Scene& _scene, const std::string& _path) {
    engine::GameObject* obj = Obj(_scene, _path);
    T* c = obj ? obj->GetComponent<T>() : nullptr;
    if (obj && !c) engine::Log::Error("MainScene: " + _path + " has no " + ReadableTypeName(typeid(T)));
    return c;
}

} // namespace content
