/*
 * Builds a fresh headless host for each test and, when the test ends, also resets the layer names
 * and physics settings, which are global. A test places boxes and bodies, attaches listeners with
 * Listen, then calls Frame, which steps once and hands back the callbacks of that step. Listeners
 * write through a pointer into the fixture's own log, so the log has to outlive the scene's
 * components.
 */
#pragma once
// A bare registered scene driven through the real frame loop, with helpers to place colliders
// and a component that writes every trigger callback into one log.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/SceneManager.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace physics_test {

using namespace engine;

struct TriggerLog : Component {
    explicit TriggerLog(std::vector<std::string>* out) : log(out) {}
    void OnTriggerEnter(Collider* other) override { Write("Enter", other); }
    void OnTriggerStay(Collider* other) override { Write("Stay", other); }
    void OnTriggerExit(Collider* other) override { Write("Exit", other); }
    void Write(const char* what, Collider* other) {
        log->push_back(gameObject()->name + "." + what + "(" + other->gameObject()->name + ")");
    }
    std::vector<std::string>* log;
};

class PhysicsFixture : public ::testing::Test {
protected:
    PhysicsFixture() {
        SceneManager::Register(
            "PhysicsUnit", [](Scene&) {}, false);
        host = std::make_unique<HeadlessHost>("PhysicsUnit", 0.1f);
    }
    // Members die in reverse order, which would take the log before the host. Resetting the host
    // here first removes the scene while its listeners' pointer is still good.
    ~PhysicsFixture() override {
        host.reset();
        Layers::ResetToDefaults();
        Physics::ResetSettings();
    }

    Scene& scene() { return host->scene(); }
    PhysicsWorld& world() { return scene().System<PhysicsWorld>(); }

    GameObject* Box(const std::string& name, const glm::vec3& position,
                    const glm::vec3& size = glm::vec3(1.0f), bool trigger = false) {
        GameObject* obj = scene().CreateGameObject(name);
        obj->transform()->SetPosition(position);
        obj->AddComponent<BoxCollider>(size)->SetIsTrigger(trigger);
        return obj;
    }
    // Gravity is off unless asked for, so a non-kinematic body does not fall by default.
    Rigidbody* Body(GameObject* obj, bool kinematic, bool gravity = false) {
        auto* body = obj->AddComponent<Rigidbody>();
        body->SetIsKinematic(kinematic);
        body->SetUseGravity(gravity);
        return body;
    }
    void Listen(GameObject* obj) { obj->AddComponent<TriggerLog>(&log); }

    // Runs one real frame and returns the callbacks it made.
    std::vector<std::string> Frame() {
        // Dropping the earlier frame's lines makes the result this frame's alone; the caller gets
        // a copy.
        log.clear();
        host->Step();
        return log;
    }

    std::unique_ptr<HeadlessHost> host;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

} // namespace physics_test
