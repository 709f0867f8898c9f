#pragma once
// The real main scene, headless, with a save file of its own and helpers to follow a run start.
#include <functional>
#include <string>
#include <vector>

#include "engine/headless/HeadlessHost.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "game/hub/GameCommonManager.h"
#include "game/core/ui/Popup.h"
#include "unit/core/TempSaveStore.h"

class MainSceneRun {
public:
    static constexpr float kFrame = 0.05f;

    MainSceneRun() : m_logWasOn(engine::Log::IsEnabled()), host("MainScene", kFrame) {
        hub = GameCommonManager::GetInstance();
    }
    ~MainSceneRun() { engine::Log::SetEnabled(m_logWasOn); }
    MainSceneRun(const MainSceneRun&) = delete;
    MainSceneRun& operator=(const MainSceneRun&) = delete;

    float Now() const { return engine::Time::time; }
    float Bar() const {
        engine::GameObject* obj = host.Find("Canvas/LoadingImage/Slider");
        auto* slider = obj ? obj->GetComponent<engine::ui::Slider>() : nullptr;
        return slider ? slider->value() : -1.0f;
    }
    Popup* PopupAt(const std::string& _path) const {
        engine::GameObject* obj = host.Find(_path);
        return obj ? obj->GetComponent<Popup>() : nullptr;
    }

    // Steps frame by frame until the run start reaches the step, calling _each after every frame.
    bool RunToStep(int _step, const std::function<void()>& _each = {}, int _maxFrames = 2000) {
        for (int i = 0; i < _maxFrames; ++i) {
            if (hub->m_startStep >= _step) return true;
            host.Step();
            if (_each) _each();
        }
        return hub->m_startStep >= _step;
    }

    // A run start through to the first tutorial, answered.
    bool StartRunAndAnswerTutorial() {
        hub->StartGame();
        if (!RunToStep(13)) return false;
        host.StepSeconds(0.5f);
        return host.Tap("Canvas/Tutorial_HP/OK");
    }

    bool m_logWasOn;
    TempSaveStore save;
    engine::HeadlessHost host;
    GameCommonManager* hub = nullptr;
};
