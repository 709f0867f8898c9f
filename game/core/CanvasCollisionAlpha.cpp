/*
 * Passes each object staying inside the trigger on for occluder fading.
 */
#include "game/core/CanvasCollisionAlpha.h"

#include "engine/physics/Collider.h"
#include "game/core/HubLinks.h"

void CanvasCollisionAlpha::OnTriggerStay(engine::Collider* _other) {
    if (_other) HubLinks::AlphaObject(_other->gameObject());
}
