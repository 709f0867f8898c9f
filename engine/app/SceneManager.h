#pragma once
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Scene;

// A scene switch in progress. While activation is held back, progress stops at 0.9
// (the point where a held-back load is complete); allowing activation finishes it.
struct AsyncOperation {
    float progress = 0.0f;
    bool allowSceneActivation = true;
    bool isDone = false;
};

class SceneManager {
public:
    using SceneBuilder = std::function<void(Scene&)>;
    // A main scene resets every registered game static before it is built.
    static void Register(const std::string& name, SceneBuilder builder, bool resetsStatics);
    static bool Has(const std::string& name);

    // Replaces the current scene at the end of this frame.
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    // Used by the app loop.
    static std::unique_ptr<Scene> BuildNow(const std::string& name);
    static bool TakePending(std::string& name); // a switch is due this frame
    static void AdvanceAsync();                 // once per frame
    static void ClearPending();
    static const std::string& ActiveSceneName();
};

} // namespace engine
