#include "engine/app/App.h"

#include "engine/app/SceneManager.h"
#include "engine/net/Http.h"
#include "engine/routine/InvokeQueue.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {

App::App() = default;

App::~App() {
    if (m_scene && Scene::Current() == m_scene.get()) {
        m_scene.reset();
        Scene::SetCurrent(nullptr);
    }
}

bool App::LoadScene(const std::string& name) {
    SwitchScene(name);
    return m_scene != nullptr;
}

void App::SwitchScene(const std::string& name) {
    if (m_scene) {
        Scene::SetCurrent(m_scene.get());
        m_scene.reset(); // the old scene tears down before the new one wakes
    }
    Scene::SetCurrent(nullptr);
    m_scene = SceneManager::BuildNow(name);
    Scene::SetCurrent(m_scene.get());
}

// The frame order the game depends on:
//   1. clock       game time = frame time x time scale
//   2. input       the frame's touches and keys; finished HTTP requests call back; UI pointer events
//                  and finished resource loads (FramePhase::Input)
//   3. physics     transforms synced, trigger enter / stay / exit (FramePhase::Physics)
//   4. start       Start of components that have not had a frame yet
//   5. update      Update of every active component, in creation order
//   6. routines    resumed in start order
//   7. delayed     calls made with Invoke
//   8. tweens      (FramePhase::Tweens)
//   9. late update LateUpdate (the camera follows here)
//  10. render      (FramePhase::Render, then the host's onRender)
//  11. end         destruction requested this frame takes effect; scene switches
void App::Frame(float realDelta, const InputFrame& input) {
    if (!m_scene) return;
    Scene& s = *m_scene;
    Scene::SetCurrent(&s);
    if (onFrameStart) onFrameStart();

    Time::Advance(realDelta);
    Input::BeginFrame(Input::enabled ? input : InputFrame{});
    HttpClient::Main().Poll();
    s.RunPhase(FramePhase::Input);
    s.RunPhase(FramePhase::Physics);
    s.RunStarts();
    s.RunUpdates();
    s.Routines().Tick();
    s.Invokes().Tick();
    s.RunPhase(FramePhase::Tweens);
    s.RunLateUpdates();
    s.RunPhase(FramePhase::Render);
    if (onRender) onRender(s);
    s.EndOfFrame();

    SceneManager::AdvanceAsync();
    std::string next;
    if (SceneManager::TakePending(next)) SwitchScene(next);
}

} // namespace engine
