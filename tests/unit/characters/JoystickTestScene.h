#pragma once
// A canvas with the steering area behind everything, the stick, a button low and one high, and a
// main camera (the button test needs one), driven by fingers with ids through the host's collector.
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

struct JoystickScene : ::testing::Test {
    static constexpr float kFrame = 1.0f / 60.0f;
    // The button's centre on a 750 x 1334 screen.
    static constexpr glm::vec2 kButtonAt{375.0f + 250.0f, 667.0f - 500.0f};
    // A second one in the upper screen.
    static constexpr glm::vec2 kTopButtonAt{375.0f + 250.0f, 667.0f + 450.0f};

    std::unique_ptr<engine::HeadlessHost> host;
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

    void Step(int _frames = 1) { host->Step(_frames); }
    void Down(int _id, glm::vec2 _p) { host->TouchDown(_id, _p); }
    void Move(int _id, glm::vec2 _p) { host->TouchMove(_id, _p); }
    void Up(int _id) { host->TouchUp(_id); }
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
