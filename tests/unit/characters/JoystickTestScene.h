#pragma once
// A canvas with the steering area behind everything, the stick, one button at the lower right and a
// main camera (the button test needs one), driven by fingers with ids.
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/SceneManager.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Node.h"
#include "game/characters/Joystick.h"
#include "game/characters/TouchEventHandler.h"

namespace joysticktest {

// Fingers by id, turned into the engine's per-frame input: a finger's first frame is Began, then
// Moved or Stationary, then one Ended frame.
class Fingers {
public:
    void Down(int _id, glm::vec2 _p) { m_touches[_id] = {_p, _p, true, false}; }
    void Move(int _id, glm::vec2 _p) { m_touches[_id].pos = _p; }
    void Up(int _id) { m_touches[_id].ending = true; }
    engine::InputFrame Next() {
        engine::InputFrame f;
        for (auto it = m_touches.begin(); it != m_touches.end();) {
            State& s = it->second;
            engine::Touch t;
            t.fingerId = it->first;
            t.position = s.pos;
            t.deltaPosition = s.pos - s.prev;
            t.phase = s.ending  ? engine::TouchPhase::Ended
                      : s.began ? engine::TouchPhase::Began
                      : t.deltaPosition == glm::vec2(0.0f) ? engine::TouchPhase::Stationary
                                                          : engine::TouchPhase::Moved;
            f.touches.push_back(t);
            if (it->first == 0) f.mousePosition = s.pos;
            s.began = false;
            s.prev = s.pos;
            it = s.ending ? m_touches.erase(it) : std::next(it);
        }
        return f;
    }

private:
    struct State {
        glm::vec2 pos, prev;
        bool began, ending;
    };
    std::map<int, State> m_touches;
};

struct JoystickScene : ::testing::Test {
    static constexpr float kFrame = 1.0f / 60.0f;
    // The button's centre on a 750 x 1334 screen.
    static constexpr glm::vec2 kButtonAt{375.0f + 250.0f, 667.0f - 500.0f};
    // A second one in the upper screen.
    static constexpr glm::vec2 kTopButtonAt{375.0f + 250.0f, 667.0f + 450.0f};

    std::unique_ptr<engine::HeadlessHost> host;
    Fingers fingers;
    int clicks = 0;

    void StartScene(int _width = 750, int _height = 1334) {
        engine::SceneManager::Register(
            "JoystickTestScene",
            [](engine::Scene& s) {
                s.Build([&s]() -> engine::GameObject* {
                    engine::GameObject* cam = s.CreateGameObject("Main Camera");
                    cam->tag = "MainCamera";
                    cam->AddComponent<engine::Camera>();
                    engine::ui::Node canvas = engine::ui::Node::MakeCanvas(s, "Canvas");
                    engine::ui::Node(canvas, "Touch").Stretch().Image(glm::vec4(0.0f)).Add<TouchEventHandler>();
                    engine::ui::Node(canvas, "Button").Size(200, 200).Pos(250, -500).Image().Button();
                    engine::ui::Node(canvas, "TopButton").Size(200, 200).Pos(250, 450).Image().Button();
                    engine::ui::Node stick = engine::ui::Node(canvas, "Joystick").Size(250, 250).Raycast(false);
                    engine::ui::Node(stick, Joystick::STICK_NAME).Size(120, 120).Image().Raycast(false);
                    stick.Add<Joystick>();
                    return canvas.go();
                });
            },
            false);
        host = std::make_unique<engine::HeadlessHost>("JoystickTestScene", kFrame, _width, _height);
        stick = host->Find("Canvas/Joystick")->GetComponent<Joystick>();
        handler = host->Find("Canvas/Touch")->GetComponent<TouchEventHandler>();
        host->Find("Canvas/Button")->GetComponent<engine::ui::Button>()->onClick.AddListener([this] { ++clicks; });
    }
    void TearDown() override { host.reset(); }

    void Step(int _frames = 1) {
        for (int i = 0; i < _frames; ++i)
            host->app().Frame(kFrame, fingers.Next());
    }
    void Down(int _id, glm::vec2 _p) { fingers.Down(_id, _p); }
    void Move(int _id, glm::vec2 _p) { fingers.Move(_id, _p); }
    void Up(int _id) { fingers.Up(_id); }
    // Down and on to the point in two moves (the first passes the drag threshold).
    void Steer(int _id, glm::vec2 _from, glm::vec2 _to) {
        Down(_id, _from);
        Step();
        Move(_id, glm::mix(_from, _to, 0.5f));
        Step();
        Move(_id, _to);
        Step();
    }

    glm::vec2 Base() const { return glm::vec2(stick->transform()->localPosition()); }
    glm::vec2 Knob() const { return glm::vec2(stick->_stick->transform()->localPosition()); }
    float Scale() const { return stick->transform()->localScale().x; }

    Joystick* stick = nullptr;
    TouchEventHandler* handler = nullptr;
};

} // namespace joysticktest
