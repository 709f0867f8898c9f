/*
 * Passes the object of a collider staying in the trigger to HubLinks::AlphaObject.
 */
#include "game/core/ui/CanvasCollisionAlpha.h"

#include "engine/physics/Collider.h"
#include "game/core/base/HubLinks.h"

void CanvasCollisionAlpha::OnTriggerStay(engine::Collider* _other) {
    if (_other) HubLinks::AlphaObject(_other->gameObject());
}
