#pragma once
// Parametric four-legged stand-ins for the beasts: one builder that sizes, colours and dresses a
// body, head, four legs and a tail, and one animator per look with idle, walk, run, attack and
// death motions on the animator booleans the brain sets.
#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/render/Color.h"
#include "engine/scene/Scene.h"

namespace content {

struct QuadrupedLook {
    engine::Color body;
    engine::Color belly;
    // Hooves, nose, eyes and the darker details.
    engine::Color dark;
    // Body box (x width, y height, z length) and where it rides above the ground.
    float width = 0.6f;
    float height = 0.6f;
    float length = 1.4f;
    float legLength = 0.7f;
    float legThick = 0.18f;
    float headSize = 0.45f;
    // How far the snout reaches forward, as a share of the head size.
    float snout = 0.6f;
    float tailLength = 0.5f;
    // Tail angle from straight back, degrees (positive points up).
    float tailLift = 20.0f;
    // The head's rest pitch, degrees (positive carries the nose low).
    float headPitch = 0.0f;
    enum class Ears { POINTED, ROUND, LONG, FLAP, NONE } ears = Ears::POINTED;
    bool horns = false;
    bool tusks = false;
    bool trunk = false;
    // Cow patches on the flanks.
    bool patches = false;
    // Stands on its hind legs; the front legs become short arms (the dinosaur).
    bool biped = false;
    // Walk cycle seconds; run is faster.
    float stride = 0.9f;
};

// The model: a root named "Model" with the bones "Body", "Head", "Tail", "LegFL", "LegFR",
// "LegBL", "LegBR" and an Animator. Its feet stand at y = 0 and it faces +z.
engine::GameObject* BuildQuadrupedModel(engine::Scene& _scene, engine::Transform* _parent, const QuadrupedLook& _look);

// The controller for that look: booleans "isWalking", "isRunning", "isAttacking", "isDeath".
std::shared_ptr<engine::AnimatorController> QuadrupedController(const QuadrupedLook& _look);

// Height of the body's top above the ground, for the gauge and the weapon's place.
float QuadrupedTop(const QuadrupedLook& _look);

} // namespace content
