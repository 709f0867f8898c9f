#pragma once
// Sending an event to the handlers of an object, and finding the object that handles it.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine::ui {

class ExecuteEvents {
public:
    // Whether obj has an active, enabled component implementing H.
    template <class H> static bool CanHandle(const GameObject* obj) {
        if (!obj || !obj->activeInHierarchy()) return false;
        for (const auto& c : obj->components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
        return false;
    }

    // The first object from obj up through its parents that handles H; null when none.
    template <class H> static GameObject* GetEventHandler(GameObject* obj) {
        for (GameObject* o = obj; o; o = o->ParentObject())
            if (CanHandle<H>(o)) return o;
        return nullptr;
    }

    // Calls fn(handler) on every active, enabled H of obj; true when there was one.
    template <class H, class Fn> static bool Execute(GameObject* obj, Fn&& fn) {
        if (!obj || !obj->activeInHierarchy()) return false;
        std::vector<Ref<Component>> targets;
        for (const auto& c : obj->components())
            if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
        bool handled = false;
        for (const Ref<Component>& r : targets) {
            Component* c = r.Get();
            if (!c || !c->isActiveAndEnabled()) continue; // an earlier handler may have switched it off
            fn(*dynamic_cast<H*>(c));
            handled = true;
        }
        return handled;
    }

    // Execute on the first handler up the hierarchy; returns the object that handled it.
    template <class H, class Fn> static GameObject* ExecuteHierarchy(GameObject* obj, Fn&& fn) {
        GameObject* target = GetEventHandler<H>(obj);
        if (target) Execute<H>(target, fn);
        return target;
    }
};

} // namespace engine::ui
