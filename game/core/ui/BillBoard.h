#pragma once
// Turns its object once, when it starts, to look at the main camera.
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class BillBoard : public engine::Component {
protected:
    void Start() override {
        if (engine::Camera* cam = engine::Camera::main()) transform()->LookAt(cam->transform()->position());
    }
};
