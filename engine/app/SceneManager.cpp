/*
 * Keeps a table of scene builders by name and at most one requested scene switch, and builds a
 * scene when the app loop asks for it. LoadScene and LoadSceneAsync just record a request, the
 * later one replacing the earlier. TakePending hands over the name once the switch is due, and the
 * caller passes it to BuildNow. AdvanceAsync has to run each frame for an async request to become
 * due.
 */
#include "engine/app/SceneManager.h"

#include <map>

#include "engine/core/Statics.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
struct Entry {
    SceneManager::SceneBuilder builder;
    bool resetsStatics = false;
};
std::map<std::string, Entry>& Scenes() {
    static std::map<std::string, Entry> scenes;
    return scenes;
}
struct Pending {
    std::string name;
    std::shared_ptr<AsyncOperation> op;
    bool immediate = false;
    int frames = 0;
};
std::unique_ptr<Pending> s_pending;
std::string s_activeName;
constexpr int kAsyncFrames = 3; // a held-back load reports progress over a few frames
} // namespace

void SceneManager::Register(const std::string& name, SceneBuilder builder, bool resetsStatics) {
    Scenes()[name] = Entry{std::move(builder), resetsStatics};
}

bool SceneManager::Has(const std::string& name) { return Scenes().count(name) > 0; }

void SceneManager::LoadScene(const std::string& name) {
    s_pending = std::make_unique<Pending>();
    s_pending->name = name;
    s_pending->immediate = true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    s_pending = std::make_unique<Pending>();
    s_pending->name = name;
    s_pending->op = std::make_shared<AsyncOperation>();
    return s_pending->op;
}

void SceneManager::AdvanceAsync() {
    if (!s_pending || s_pending->immediate) return;
    auto& op = *s_pending->op;
    ++s_pending->frames;
    // Gives roughly 0.3, 0.6 and 0.9 over the first calls. The cap is the same 0.9f that
    // TakePending compares with, so a capped value passes its test.
    op.progress = std::min(0.9f, 0.9f * static_cast<float>(s_pending->frames) / kAsyncFrames);
}

bool SceneManager::TakePending(std::string& name) {
    if (!s_pending) return false;
    if (!s_pending->immediate) {
        auto& op = *s_pending->op;
        // The request stays pending here, so it is tried again next frame until activation is
        // allowed.
        if (op.progress < 0.9f || !op.allowSceneActivation) return false;
        op.progress = 1.0f;
        op.isDone = true;
    }
    name = s_pending->name;
    s_pending.reset();
    return true;
}

void SceneManager::ClearPending() { s_pending.reset(); }

const std::string& SceneManager::ActiveSceneName() { return s_activeName; }

std::unique_ptr<Scene> SceneManager::BuildNow(const std::string& name) {
    auto it = Scenes().find(name);
    if (it == Scenes().end()) {
        Log::Error("unknown scene: " + name);
        return nullptr;
    }
    // Statics are reset before the scene is constructed, so the builder's own writes to them
    // survive.
    if (it->second.resetsStatics) Statics::ResetAll();
    auto scene = std::make_unique<Scene>(name);
    Scene* previous = Scene::Current();
    // The new scene is current just while its builder runs; making it current for good is left to
    // the caller.
    Scene::SetCurrent(scene.get());
    scene->Build([&]() -> GameObject* {
        it->second.builder(*scene);
        return nullptr;
    });
    Scene::SetCurrent(previous);
    s_activeName = name;
    return scene;
}

} // namespace engine
