#pragma once
// While another collider stays in its trigger, asks the hub to make that object see-through.
#include "engine/scene/Component.h"

class CanvasCollisionAlpha : public engine::Component {
public:
    void OnTriggerStay(engine::Collider* _other) override;
};
