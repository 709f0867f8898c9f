#pragma once
// A component that exists once in the scene and is found there on first access.
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "game/core/base/ComponentWithInit.h"

template <class T> class SingletonComponent : public ComponentWithInit {
public:
    // The scene's one T, set up on the access that found it; null (with a developer line) when
    // the scene has none.
    static T* Instance() {
        (void)s_reset;
        if (_instance) return _instance.Get();
        engine::Scene* scene = engine::Scene::Current();
        T* found = scene ? scene->FindObjectOfType<T>() : nullptr;
        if (!found) {
            engine::Log::Error(ReadableTypeName(typeid(T)) + " is nothing");
            return nullptr;
        }
        _instance = found;
        found->InitIfNeeded();
        return _instance.Get();
    }

protected:
    // A second T keeps running; it is only reported.
    void Awake() override {
        if (Instance() != static_cast<T*>(this))
            engine::Log::Error(ReadableTypeName(typeid(T)) + " is duplicated");
    }

private:
    static inline engine::Ref<T> _instance;
    static inline const engine::detail::StaticsRegistrar s_reset{[] { _instance.Reset(); }};
};
