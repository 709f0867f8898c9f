#pragma once
// The real main scene, headless, in the sandbox of MainSceneSandbox (its own save file, seeded random,
// terms accepted and online by default; tests of the consent or of the offline title say so through
// Options), with helpers to follow a run start and to touch the screen with any number of fingers.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/headless/HeadlessHost.h"
#include "engine/input/InputScript.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "game/core/ui/Popup.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/ItemManager.h"
#include "game/items/ItemPopManager.h"
#include "game/items/WorldItem.h"
#include "unit/hub/MainSceneSandbox.h"

class MainSceneRun {
public:
    static constexpr float kFrame = 0.05f;
    static constexpr uint32_t kSeed = MainSceneSandbox::kSeed;

    using Options = MainSceneSandbox::Options;

    explicit MainSceneRun(uint32_t _seed = kSeed) : MainSceneRun(Options{}, _seed) {}
    explicit MainSceneRun(Options _options, uint32_t _seed = kSeed)
        : sandbox(_options, _seed), save(sandbox.save), host("MainScene", kFrame) {
        hub = GameCommonManager::GetInstance();
    }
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

    // Fingers by id (0 is the mouse) at screen pixels from the lower-left, through the collector the
    // desktop host uses; each takes effect in the next frame. host.input() has the whole collector.
    void Press(int _finger, const glm::vec2& _screen) { host.TouchDown(_finger, _screen); }
    void Move(int _finger, const glm::vec2& _screen) { host.TouchMove(_finger, _screen); }
    void Release(int _finger) { host.TouchUp(_finger); }
    // The joystick pressed at _press and dragged by _offset in two moves (the first passes the drag
    // threshold); the finger stays down, and the last move takes effect in the next frame.
    void PushStick(int _finger, const glm::vec2& _press, const glm::vec2& _offset) {
        Press(_finger, _press);
        host.Step();
        Move(_finger, _press + 0.5f * _offset);
        host.Step();
        Move(_finger, _press + _offset);
    }
    // The centre of a UI element on screen; fails the test when it is missing or hidden.
    glm::vec2 CenterOf(const std::string& _path) const {
        glm::vec2 at{-1.0f};
        EXPECT_TRUE(host.ScreenCenterOf(_path, at)) << "no visible " << _path;
        return at;
    }
    // Plays input script lines (the --script format) from the next frame; _frames defaults to one past
    // the script's last command. False (with the parse error) on a bad line.
    bool PlayScript(const std::string& _lines, int _frames = -1,
                    const std::function<void(int)>& _after = {}) {
        engine::InputScript script;
        std::string error;
        EXPECT_TRUE(script.Parse(_lines, error)) << error;
        if (!error.empty()) return false;
        host.PlayScript(script, _frames >= 0 ? _frames : script.LastFrame() + 1, _after);
        return true;
    }

    // A run start from the title's start plate through to the first tutorial, answered.
    bool StartRunAndAnswerTutorial() {
        if (!StartRunFromTitle()) return false;
        if (!RunToStep(13)) return false;
        host.StepSeconds(0.5f);
        return host.Tap("Canvas/Tutorial_HP/OK");
    }

    // A one-time tutorial of the launch answered, when it is open; false when its OK would not take.
    bool AnswerIfOpen(const std::string& _tutorial) {
        if (!host.Find(_tutorial + "/OK")) return true;
        host.StepSeconds(0.5f);
        const bool tapped = host.Tap(_tutorial + "/OK");
        host.StepSeconds(0.3f);
        return tapped;
    }
    // What the item button does, without the button: the game paused, the item and craft screens
    // open, the first opening's item tutorials answered.
    void OpenItemScreens() {
        hub->Pause();
        hub->OpenItemLayer();
        hub->OpenCraftLayer();
        host.StepSeconds(0.5f);
        AnswerIfOpen("Canvas/Tutorial_item_1");
        AnswerIfOpen("Canvas/Tutorial_item");
    }
    // The starter item of that kind lying on the home island, or none.
    WorldItem* Starter(Item::TYPE_ITEM _type) const {
        for (const auto& ref : hub->m_ItemPopManager->GetPopItemByIsland().at(12))
            if (ref && ref->m_item.m_itemType == _type) return ref.Get();
        return nullptr;
    }
    // Stands the player on the item until the item service has taken it.
    bool PickUp(WorldItem* _item) {
        if (!_item) return false;
        const size_t before = hub->m_itemManager->GetHaveItemList().size();
        hub->Player->transform()->SetPosition(_item->transform()->position());
        return host.RunUntil([&] { return hub->m_itemManager->GetHaveItemList().size() > before; }, 20);
    }
    bool PickUpStarter(Item::TYPE_ITEM _type) { return PickUp(Starter(_type)); }
    // Taps the title's start plate and steps until the hub's run start has begun.
    bool StartRunFromTitle() {
        if (!host.Tap("Canvas/OpeningLayer/TouchStart")) return false;
        return host.RunUntil([this] { return hub->IsStartingGame(); }, 200);
    }
    engine::FakeReachability& Reachability() { return sandbox.Reachability(); }

    MainSceneSandbox sandbox;
    TempSaveStore& save;
    engine::HeadlessHost host;
    GameCommonManager* hub = nullptr;
};
