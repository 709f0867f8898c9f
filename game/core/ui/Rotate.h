#pragma once
// Spins its object about z at a steady speed.
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

class Rotate : public engine::Component {
public:
    int speed = 5; // degrees per second

protected:
    void Update() override {
        transform()->Rotate(glm::vec3(0.0f, 0.0f, static_cast<float>(speed) * engine::Time::deltaTime));
    }
};
