/*
 * Gives access to the scene's resource manager and starts its preloads. Awake claims the shared
 * reference; Instance searches the current scene only while that is empty, so it can also answer
 * before Awake. Start issues one coroutine per listed path, with the entry's kind choosing the
 * cache.
 */
#include "game/core/util/ResourceManager.h"

#include "engine/core/Statics.h"
#include "engine/scene/Scene.h"

engine::Ref<ResourceManager> ResourceManager::s_instance;

void ResourceManager::ResetStatics() {
    s_instance.Reset();
}
ENGINE_RESET_STATICS([] { ResourceManager::ResetStatics(); });

ResourceManager* ResourceManager::Instance() {
    if (!s_instance) {
        engine::Scene* scene = engine::Scene::Current();
        if (scene) s_instance = scene->FindObjectOfType<ResourceManager>(true);
    }
    return s_instance.Get();
}

void ResourceManager::Awake() {
    s_instance = this;
}

void ResourceManager::Start() {
    // All loads go out in the same frame; the run start waits until none is in flight.
    for (const auto& entry : PreloadList()) {
        if (entry.kind == RES_KIND::TEMPLATE)
            StartCoroutine(LoadAsync<engine::Template>(entry.path));
        else
            StartCoroutine(LoadAsync<engine::Texture>(entry.path));
    }
}
