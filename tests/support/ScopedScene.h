#pragma once
// A scene of the test's own, current for the test's life; it is torn down (and no longer current)
// when the fixture goes away.
#include <memory>
#include <string>

#include "engine/scene/Scene.h"

class ScopedScene {
public:
    explicit ScopedScene(const std::string& name = "test") : m_scene(std::make_unique<engine::Scene>(name)) {
        engine::Scene::SetCurrent(m_scene.get());
    }
    ~ScopedScene() {
        m_scene.reset();
        engine::Scene::SetCurrent(nullptr);
    }
    ScopedScene(const ScopedScene&) = delete;
    ScopedScene& operator=(const ScopedScene&) = delete;

    engine::Scene* get() const { return m_scene.get(); }
    engine::Scene* operator->() const { return m_scene.get(); }
    engine::Scene& operator*() const { return *m_scene; }

private:
    std::unique_ptr<engine::Scene> m_scene;
};
