/*
 * Gives the UI tests a fixture that runs a scene made by the test itself, plus a component that
 * records pointer events. Start stores the test's function, registers a scene that calls it and
 * creates the host, after which Find and Get look objects up by path. Start must come before any
 * other use of the fixture, because until then there is no host.
 */
#pragma once
// A scene built by each test's own function, run through the real frame loop.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/SceneManager.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Node.h"

namespace uitest {

using namespace engine;

// Holds the current test's function. Being inline, it shares one static among all the test sources
// that include it.
inline std::function<void(Scene&)>& Builder() {
    static std::function<void(Scene&)> b;
    return b;
}

struct UiScene : ::testing::Test {
    std::unique_ptr<HeadlessHost> host;

    // The default size matches the canvas reference, so one canvas unit is one pixel.
    void Start(std::function<void(Scene&)> build, int width = 750, int height = 1334) {
        Builder() = std::move(build);
        // The registered function captures nothing and reads Builder when it is called, so the
        // same scene name serves every test.
        SceneManager::Register(
            "UiTestScene", [](Scene& s) { Builder()(s); }, false);
        host = std::make_unique<HeadlessHost>("UiTestScene", 1.0f / 30.0f, width, height);
    }
    void TearDown() override {
        // The host goes first, so the scene is gone before the stored function and its captures
        // are released.
        host.reset();
        Builder() = nullptr;
    }
    Scene& scene() { return host->scene(); }
    GameObject* Find(const std::string& path) { return host->Find(path); }
    // Null both when the path finds no object and when the object lacks the component.
    template <class T> T* Get(const std::string& path) {
        GameObject* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
};

// Records every pointer event it receives, as "name:event".
inline std::vector<std::string>& EventLog() {
    static std::vector<std::string> log;
    return log;
}

struct Probe : Component,
               ui::IPointerDownHandler,
               ui::IPointerUpHandler,
               ui::IPointerClickHandler,
               ui::IBeginDragHandler,
               ui::IDragHandler,
               ui::IEndDragHandler {
    std::string id;
    // Copies, so each entry keeps the event data as it was at that drag call.
    std::vector<ui::PointerEventData> drags;
    explicit Probe(std::string name) : id(std::move(name)) {}
    void Note(const char* what) { EventLog().push_back(id + ":" + what); }
    void OnPointerDown(ui::PointerEventData&) override { Note("down"); }
    void OnPointerUp(ui::PointerEventData&) override { Note("up"); }
    void OnPointerClick(ui::PointerEventData&) override { Note("click"); }
    void OnBeginDrag(ui::PointerEventData&) override { Note("begin"); }
    void OnDrag(ui::PointerEventData& e) override {
        Note("drag");
        drags.push_back(e);
    }
    void OnEndDrag(ui::PointerEventData&) override { Note("end"); }
};

// A full-screen-reference canvas named "Canvas" with the standard scaler.
inline ui::Node MakeCanvas(Scene& s, const std::string& name = "Canvas", int sortingOrder = 0) {
    return ui::Node::MakeCanvas(s, name, sortingOrder);
}

// An image box with a probe, at a position in canvas units (centre anchors, pivot centre).
inline ui::Node ProbeBox(const ui::Node& parent, const std::string& name, float x, float y, float w,
                         float h) {
    ui::Node n(parent, name);
    // The image gives the box something for pointer ray casts to hit; the probe takes the node's
    // name as its id in the log.
    n.Size(w, h).Pos(x, y).Image(glm::vec4(1.0f)).Add<Probe>(name);
    return n;
}

} // namespace uitest
