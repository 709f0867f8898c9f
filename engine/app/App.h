#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/input/Input.h"

namespace engine {

class Scene;

// Runs frames of the current scene. Both hosts drive the game only through Frame().
class App {
public:
    App();
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Builds the named scene now and makes it current.
    bool LoadScene(const std::string& name);
    Scene* scene() const { return m_scene.get(); }

    // One frame of realDelta seconds (the host decides any cap) with this frame's input.
    void Frame(float realDelta, const InputFrame& input);

    // Called in the render step (the desktop host draws here); never changes game state.
    std::function<void(Scene&)> onRender;
    // Called at the start of every frame before input is taken (the host polls services here).
    std::function<void()> onFrameStart;

private:
    void SwitchScene(const std::string& name);
    std::unique_ptr<Scene> m_scene;
};

} // namespace engine
