/*
 * Builds a beast from simple shapes and animates it by formulas instead of stored keyframes.
 * FrameOf works out where the bones sit, and both the model builder and the clips start from it,
 * so the animated body keeps the position it was built at. Each bone is an object with one merged
 * mesh whose origin is the joint, so turning the object swings the part. The clips address bones
 * by name, which means the names in BuildQuadrupedModel and in the pose calls must match.
 * QuadrupedController joins the five clips into a state machine driven by four flags.
 */
#include "content/enemies/Quadruped.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"

namespace content {

namespace {
using Look = QuadrupedLook;
using engine::Color;
using glm::vec3;

constexpr float TAU = 2.0f * std::numbers::pi_v<float>;
const Color WHITE{0.95f, 0.93f, 0.88f, 1.0f};
const Color EYE{0.05f, 0.05f, 0.05f, 1.0f};
const Color PINK{0.93f, 0.62f, 0.62f, 1.0f};

// Gives an object its mesh and a new material of its own. The material is white so that the
// colours given to each part in the MeshBuilder show without a tint.
void AddMesh(engine::GameObject* _obj, std::shared_ptr<engine::Mesh> _mesh) {
    _obj->AddComponent<engine::MeshFilter>()->SetMesh(std::move(_mesh));
    auto material = engine::Material::Create("Standard");
    material->color = engine::colors::white;
    _obj->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
}

// Bind positions of the bones, shared by the builder and the clips.
struct Frame {
    // Relative to the Model object, while the other positions are relative to the body.
    vec3 body;
    vec3 head;
    vec3 tail;
    vec3 legFL, legFR, legBL, legBR;
    // Length from the leg's joint down to the ground, not the visible leg length, because the
    // joint sits inside the body.
    float legReach;
};

// Places the joints from the proportions of the look. The origin is on the ground below the body's
// middle, +z is forward, and the left legs sit at +x.
Frame FrameOf(const Look& _l) {
    Frame f;
    f.body = vec3(0.0f, _l.legLength + _l.height * 0.5f, 0.0f);
    f.head = vec3(0.0f, _l.height * 0.3f, _l.length * 0.5f);
    f.tail = vec3(0.0f, _l.height * 0.2f, -_l.length * 0.5f);
    // Sets the outer side of the legs flush with the body. The second value keeps the two legs of
    // a pair from overlapping on a narrow body with thick legs.
    const float x = std::max(_l.width * 0.5f - _l.legThick * 0.5f, _l.legThick * 0.5f);
    const float y = -_l.height * 0.25f;
    const float z = _l.length * 0.5f - _l.legThick;
    if (_l.biped) {
        // Hind legs carry the body from under its middle; the front pair are short arms.
        f.legBL = vec3(x, y, -_l.length * 0.1f);
        f.legBR = vec3(-x, y, -_l.length * 0.1f);
        f.legFL = vec3(x * 0.8f, _l.height * 0.05f, _l.length * 0.4f);
        f.legFR = vec3(-x * 0.8f, _l.height * 0.05f, _l.length * 0.4f);
    } else {
        f.legFL = vec3(x, y, z);
        f.legFR = vec3(-x, y, z);
        f.legBL = vec3(x, y, -z);
        f.legBR = vec3(-x, y, -z);
    }
    // Matches the joint height, so that the feet end at 0. For the wolf the body is at 0.75 + 0.3
    // = 1.05, the joint 0.15 lower at 0.9, and the reach is 0.75 + 0.15 = 0.9.
    f.legReach = _l.legLength + _l.height * 0.25f;
    return f;
}

// Merges overlapping shapes into one mesh around the body's centre. The belly is narrower and
// shifted down so that its colour shows on the underside.
std::shared_ptr<engine::Mesh> BodyMesh(const Look& _l) {
    const auto capsule = engine::Mesh::Capsule();
    const auto cube = engine::Mesh::Cube();
    engine::MeshBuilder b;
    // A capsule along +z: its long axis is the scaled y before the quarter turn about x.
    const vec3 lying(90.0f, 0.0f, 0.0f);
    b.Add(capsule, vec3(0.0f), lying, vec3(_l.width, _l.length * 0.5f, _l.height), _l.body);
    b.Add(capsule, vec3(0.0f, -_l.height * 0.18f, 0.0f), lying,
          vec3(_l.width * 0.9f, _l.length * 0.42f, _l.height * 0.75f), _l.belly);
    // Shoulders a little higher than the hips reads as an animal, not a tube.
    b.Add(engine::Mesh::Sphere(), vec3(0.0f, _l.height * 0.1f, _l.length * 0.25f), vec3(0.0f),
          vec3(_l.width * 1.08f, _l.height * 1.1f, _l.length * 0.45f), _l.body);
    if (_l.patches) {
        b.Add(engine::Mesh::Sphere(), vec3(_l.width * 0.38f, _l.height * 0.12f, _l.length * 0.05f), vec3(0.0f),
              vec3(_l.width * 0.3f, _l.height * 0.6f, _l.length * 0.3f), _l.dark);
        b.Add(engine::Mesh::Sphere(), vec3(-_l.width * 0.38f, 0.0f, -_l.length * 0.22f), vec3(0.0f),
              vec3(_l.width * 0.3f, _l.height * 0.55f, _l.length * 0.28f), _l.dark);
        b.Add(engine::Mesh::Sphere(), vec3(0.0f, _l.height * 0.42f, -_l.length * 0.05f), vec3(0.0f),
              vec3(_l.width * 0.5f, _l.height * 0.25f, _l.length * 0.25f), _l.dark);
    }
    // Tusks alone mean the ridge; together with a trunk they belong to the elephant, which gets
    // none.
    if (_l.tusks && !_l.trunk) {
        // A boar's bristly ridge along the back.
        b.Add(cube, vec3(0.0f, _l.height * 0.55f, _l.length * 0.1f), vec3(-8.0f, 0.0f, 0.0f),
              vec3(_l.width * 0.18f, _l.height * 0.25f, _l.length * 0.7f), _l.dark);
    }
    return b.Build("BeastBody");
}

std::shared_ptr<engine::Mesh> HeadMesh(const Look& _l) {
    const auto cube = engine::Mesh::Cube();
    const auto sphere = engine::Mesh::Sphere();
    const auto capsule = engine::Mesh::Capsule();
    const float h = _l.headSize;
    const vec3 lying(90.0f, 0.0f, 0.0f);
    engine::MeshBuilder b;
    // Neck, skull and snout, from the body's front upward and forward.
    b.Add(capsule, vec3(0.0f, h * 0.15f, h * 0.1f), vec3(55.0f, 0.0f, 0.0f), vec3(h * 0.55f, h * 0.45f, h * 0.55f),
          _l.body);
    b.Add(sphere, vec3(0.0f, h * 0.45f, h * 0.45f), vec3(0.0f), vec3(h * 0.9f, h * 0.85f, h * 0.9f), _l.body);
    const float snoutLen = h * _l.snout;
    const float snoutZ = h * 0.8f + snoutLen * 0.5f;
    b.Add(capsule, vec3(0.0f, h * 0.3f, snoutZ), lying, vec3(h * 0.5f, std::max(snoutLen, h * 0.3f) * 0.5f, h * 0.42f),
          _l.belly);
    // Front end of the snout as drawn, where nose, tusks and trunk attach. The drawn length is at
    // least 0.3 of the head, so the elephant's 0.165 becomes 0.33 and the tip lies at 0.9625 +
    // 0.165 = 1.1275.
    const float tip = snoutZ + std::max(snoutLen, h * 0.3f) * 0.5f;
    b.Add(sphere, vec3(0.0f, h * 0.36f, tip), vec3(0.0f), vec3(h * 0.32f, h * 0.22f, h * 0.12f), _l.dark);
    for (float side : {1.0f, -1.0f}) {
        b.Add(sphere, vec3(side * h * 0.36f, h * 0.6f, h * 0.78f), vec3(0.0f), vec3(h * 0.16f, h * 0.16f, h * 0.1f),
              WHITE);
        b.Add(sphere, vec3(side * h * 0.38f, h * 0.6f, h * 0.82f), vec3(0.0f), vec3(h * 0.1f, h * 0.11f, h * 0.08f),
              EYE);
    }
    // Side mirrors both the position and the sideways tilt. Horns and tusks are tested apart from
    // the ears, so they combine with any ear type, as on the cow.
    for (float side : {1.0f, -1.0f}) {
        switch (_l.ears) {
        case Look::Ears::POINTED:
            b.Add(engine::Mesh::Cone(), vec3(side * h * 0.28f, h * 0.98f, h * 0.35f), vec3(0.0f, 0.0f, side * -12.0f),
                  vec3(h * 0.28f, h * 0.45f, h * 0.16f), _l.body);
            break;
        case Look::Ears::ROUND:
            b.Add(sphere, vec3(side * h * 0.34f, h * 0.88f, h * 0.3f), vec3(0.0f), vec3(h * 0.3f, h * 0.3f, h * 0.12f),
                  _l.body);
            b.Add(sphere, vec3(side * h * 0.34f, h * 0.88f, h * 0.34f), vec3(0.0f), vec3(h * 0.18f, h * 0.18f, h * 0.06f),
                  _l.dark);
            break;
        case Look::Ears::LONG:
            b.Add(capsule, vec3(side * h * 0.2f, h * 1.3f, h * 0.3f), vec3(0.0f, 0.0f, side * -8.0f),
                  vec3(h * 0.22f, h * 0.55f, h * 0.1f), _l.body);
            b.Add(capsule, vec3(side * h * 0.2f, h * 1.3f, h * 0.35f), vec3(0.0f, 0.0f, side * -8.0f),
                  vec3(h * 0.12f, h * 0.45f, h * 0.03f), PINK);
            break;
        case Look::Ears::FLAP:
            b.Add(sphere, vec3(side * h * 0.62f, h * 0.5f, h * 0.3f), vec3(0.0f, side * 25.0f, 0.0f),
                  vec3(h * 0.1f, h * 0.9f, h * 0.8f), _l.body);
            break;
        case Look::Ears::NONE:
            break;
        }
        if (_l.horns)
            b.Add(engine::Mesh::Cone(), vec3(side * h * 0.45f, h * 0.95f, h * 0.4f), vec3(0.0f, 0.0f, side * -50.0f),
                  vec3(h * 0.15f, h * 0.45f, h * 0.15f), WHITE);
        if (_l.tusks)
            b.Add(engine::Mesh::Cone(), vec3(side * h * 0.28f, h * 0.2f, tip - h * 0.1f), vec3(-35.0f, 0.0f, side * 15.0f),
                  vec3(h * 0.12f, h * 0.5f, h * 0.12f), WHITE);
    }
    if (_l.trunk) {
        // Two tilted cylinders that overlap a little, so that no gap shows where the trunk bends.
        b.Add(engine::Mesh::Cylinder(), vec3(0.0f, -h * 0.05f, tip + h * 0.05f), vec3(-10.0f, 0.0f, 0.0f),
              vec3(h * 0.3f, h * 0.35f, h * 0.3f), _l.body);
        b.Add(engine::Mesh::Cylinder(), vec3(0.0f, -h * 0.65f, tip + h * 0.15f), vec3(8.0f, 0.0f, 0.0f),
              vec3(h * 0.22f, h * 0.35f, h * 0.22f), _l.body);
    }
    return b.Build("BeastHead");
}

// The leg hangs down from its joint at the origin. With a cylinder two units tall, the shaft
// covers 0 to 0.9 of _reach and the dark foot the last tenth.
std::shared_ptr<engine::Mesh> LegMesh(const Look& _l, float _reach) {
    const auto cylinder = engine::Mesh::Cylinder();
    engine::MeshBuilder b;
    b.Add(cylinder, vec3(0.0f, -_reach * 0.45f, 0.0f), vec3(0.0f), vec3(_l.legThick, _reach * 0.45f, _l.legThick),
          _l.body);
    b.Add(cylinder, vec3(0.0f, -_reach * 0.95f, 0.02f), vec3(0.0f),
          vec3(_l.legThick * 1.1f, _reach * 0.05f, _l.legThick * 1.2f), _l.dark);
    return b.Build("BeastLeg");
}

std::shared_ptr<engine::Mesh> TailMesh(const Look& _l) {
    engine::MeshBuilder b;
    // The lower limit keeps thin-legged beasts from getting a thread for a tail: the rabbit's 0.12
    // * 0.5 lands exactly on 0.06.
    const float thick = std::max(0.06f, _l.legThick * 0.5f);
    b.Add(engine::Mesh::Cube(), vec3(0.0f, 0.0f, -_l.tailLength * 0.5f), vec3(0.0f),
          vec3(thick, thick, _l.tailLength), _l.body);
    b.Add(engine::Mesh::Sphere(), vec3(0.0f, 0.0f, -_l.tailLength), vec3(0.0f),
          vec3(thick * 1.6f, thick * 1.6f, thick * 1.6f), _l.belly);
    return b.Build("BeastTail");
}

engine::GameObject* Bone(engine::Scene& _scene, engine::Transform* _parent, const char* _name, const vec3& _pos,
                         std::shared_ptr<engine::Mesh> _mesh) {
    engine::GameObject* obj = _scene.CreateGameObject(_name, _parent);
    obj->transform()->SetLocalPosition(_pos);
    AddMesh(obj, std::move(_mesh));
    return obj;
}

// Sets the four leg angles for a clip. On a biped the hind legs swing against each other, and the
// arms are held at -60 degrees with three tenths of the swing: an angle of 25 gives -52.5 and
// -67.5.
void Legs(engine::Pose& _pose, const Look& _l, float _angleFront, float _angleBack) {
    if (_l.biped) {
        _pose.SetLocalEulerAngles("LegBL", vec3(_angleBack, 0.0f, 0.0f));
        _pose.SetLocalEulerAngles("LegBR", vec3(-_angleBack, 0.0f, 0.0f));
        _pose.SetLocalEulerAngles("LegFL", vec3(-60.0f + _angleFront * 0.3f, 0.0f, 0.0f));
        _pose.SetLocalEulerAngles("LegFR", vec3(-60.0f - _angleFront * 0.3f, 0.0f, 0.0f));
        return;
    }
    // Diagonal pairs move together.
    _pose.SetLocalEulerAngles("LegFL", vec3(_angleFront, 0.0f, 0.0f));
    _pose.SetLocalEulerAngles("LegBR", vec3(_angleBack, 0.0f, 0.0f));
    _pose.SetLocalEulerAngles("LegFR", vec3(-_angleFront, 0.0f, 0.0f));
    _pose.SetLocalEulerAngles("LegBL", vec3(-_angleBack, 0.0f, 0.0f));
}

// Makes the looping walk and run clips. _t goes from 0 to 1 over the clip, and the sines end where
// they began, so the loop has no jump. Look and frame are captured by value because the clip
// outlives this call.
std::shared_ptr<engine::AnimationClip> GaitClip(const Look& _l, const char* _name, float _length, float _swing,
                                                float _bob, float _pitch) {
    const Frame f = FrameOf(_l);
    return engine::AnimationClip::Procedural(_name, _length, true, [_l, f, _swing, _bob, _pitch](float _t, engine::Pose& _p) {
        const float s = std::sin(_t * TAU);
        Legs(_p, _l, s * _swing, s * _swing);
        // The body is highest when the legs pass each other, at 0 and 0.5, and lowest at full
        // swing, at 0.25 and 0.75, so it rises twice in a cycle.
        _p.SetLocalPosition("Body", f.body + vec3(0.0f, std::abs(std::cos(_t * TAU)) * _bob, 0.0f));
        _p.SetLocalEulerAngles("Body", vec3(std::cos(_t * TAU) * _pitch, 0.0f, 0.0f));
        _p.SetLocalEulerAngles("Head", vec3(_l.headPitch + s * _pitch, 0.0f, 0.0f));
        _p.SetLocalEulerAngles("Tail", vec3(_l.tailLift, std::sin(_t * TAU * 2.0f) * 20.0f, 0.0f));
    });
}
} // namespace

// Sum of the proportions, not a measurement of the mesh: ears, horns and head pitch are left out.
// EnemyTemplates.cpp places the HP gauge by it.
float QuadrupedTop(const QuadrupedLook& _look) {
    return _look.legLength + _look.height + _look.headSize;
}

// Creates the tree Model, then Body, then head, tail and legs as children of Body, so that they
// follow when a clip moves or tips the body.
engine::GameObject* BuildQuadrupedModel(engine::Scene& _scene, engine::Transform* _parent, const QuadrupedLook& _l) {
    const Frame f = FrameOf(_l);
    engine::GameObject* model = _scene.CreateGameObject("Model", _parent);
    engine::GameObject* body = Bone(_scene, model->transform(), "Body", f.body, BodyMesh(_l));
    engine::Transform* bt = body->transform();
    Bone(_scene, bt, "Head", f.head, HeadMesh(_l))->transform()->SetLocalEulerAngles(vec3(_l.headPitch, 0.0f, 0.0f));
    engine::GameObject* tail = Bone(_scene, bt, "Tail", f.tail, TailMesh(_l));
    tail->transform()->SetLocalEulerAngles(vec3(_l.tailLift, 0.0f, 0.0f));
    // A biped's front pair are arms that needn't touch the ground, so they get half the body
    // height: 0.8 for TREX, against 2.4 for its hind legs.
    const float armReach = _l.biped ? _l.height * 0.5f : f.legReach;
    Bone(_scene, bt, "LegFL", f.legFL, LegMesh(_l, armReach));
    Bone(_scene, bt, "LegFR", f.legFR, LegMesh(_l, armReach));
    Bone(_scene, bt, "LegBL", f.legBL, LegMesh(_l, f.legReach));
    Bone(_scene, bt, "LegBR", f.legBR, LegMesh(_l, f.legReach));
    model->AddComponent<engine::Animator>()->SetController(QuadrupedController(_l));
    return model;
}

// Builds new clips and a new controller on each call, since the poses depend on this beast's
// proportions.
std::shared_ptr<engine::AnimatorController> QuadrupedController(const QuadrupedLook& _l) {
    const Frame f = FrameOf(_l);
    auto idle = engine::AnimationClip::Procedural("Idle", 2.0f, true, [_l, f](float _t, engine::Pose& _p) {
        Legs(_p, _l, 0.0f, 0.0f);
        _p.SetLocalPosition("Body", f.body + vec3(0.0f, std::sin(_t * TAU) * 0.02f, 0.0f));
        // The head turns by half a sine wave: out to 10 degrees and back to 0 at the end of the
        // clip, where the loop starts again.
        _p.SetLocalEulerAngles("Head", vec3(_l.headPitch + std::sin(_t * TAU) * 4.0f, std::sin(_t * TAU * 0.5f) * 10.0f, 0.0f));
        _p.SetLocalEulerAngles("Tail", vec3(_l.tailLift, std::sin(_t * TAU) * 15.0f, 0.0f));
    });
    auto walk = GaitClip(_l, "Walk", _l.stride, 25.0f, 0.04f, 2.0f);
    // Run uses the same formula as walk in 0.45 of the time, with wider swings: for the wolf 0.36
    // against 0.8.
    auto run = GaitClip(_l, "Run", _l.stride * 0.45f, 45.0f, 0.12f, 6.0f);
    // The factor k goes from 0 up to 1 at the middle and back to 0, so repeated attacks join
    // without a jump.
    auto attack = engine::AnimationClip::Procedural("Attack", 0.5f, true, [_l, f](float _t, engine::Pose& _p) {
        // Rear back, then snap the head down and forward.
        const float k = std::sin(_t * TAU * 0.5f);
        Legs(_p, _l, -30.0f * k, 10.0f * k);
        _p.SetLocalPosition("Body", f.body + vec3(0.0f, 0.1f * k, 0.25f * k));
        _p.SetLocalEulerAngles("Body", vec3(-12.0f * k, 0.0f, 0.0f));
        _p.SetLocalEulerAngles("Head", vec3(_l.headPitch + 35.0f * k, 0.0f, 0.0f));
        _p.SetLocalEulerAngles("Tail", vec3(_l.tailLift + 20.0f * k, 0.0f, 0.0f));
    });
    auto death = engine::AnimationClip::Procedural("Death", 0.4f, false, [_l, f](float _t, engine::Pose& _p) {
        // Topples onto its side with the legs stiff.
        const float k = std::clamp(_t, 0.0f, 1.0f);
        Legs(_p, _l, 15.0f * k, -15.0f * k);
        // On its side, the body's middle is half its width above the ground: the wolf sinks from
        // 1.05 to 0.275 while it rolls by 90 degrees.
        const float restY = _l.width * 0.5f;
        _p.SetLocalPosition("Body", vec3(0.0f, f.body.y + (restY - f.body.y) * k, 0.0f));
        _p.SetLocalEulerAngles("Body", vec3(0.0f, 0.0f, 90.0f * k));
        _p.SetLocalEulerAngles("Head", vec3(_l.headPitch - 20.0f * k, 0.0f, 0.0f));
        _p.SetLocalEulerAngles("Tail", vec3(_l.tailLift * (1.0f - k), 0.0f, 0.0f));
    });

    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "Quadruped";
    c->AddBool("isWalking").AddBool("isRunning").AddBool("isAttacking").AddBool("isDeath");
    c->AddState("Idle", idle);
    c->AddState("Walk", walk);
    c->AddState("Run", run);
    c->AddState("Attack", attack);
    c->AddState("Death", death);
    c->defaultState = "Idle";
    constexpr float FADE = 0.12f;
    // The conditions exclude each other, so one transition fits any mix of flags, whatever the
    // order they are added in. Death comes first, then Attack, Run, Walk and Idle: with isWalking
    // and isRunning both set, Run is chosen. A new state needs its flag ruled out in the lower
    // ones.
    c->AddAnyStateTransition("Death").WhenTrue("isDeath").Duration(FADE);
    c->AddAnyStateTransition("Attack").WhenTrue("isAttacking").WhenFalse("isDeath").Duration(FADE);
    c->AddAnyStateTransition("Run")
        .WhenTrue("isRunning")
        .WhenFalse("isAttacking")
        .WhenFalse("isDeath")
        .Duration(FADE);
    c->AddAnyStateTransition("Walk")
        .WhenTrue("isWalking")
        .WhenFalse("isRunning")
        .WhenFalse("isAttacking")
        .WhenFalse("isDeath")
        .Duration(FADE);
    c->AddAnyStateTransition("Idle")
        .WhenFalse("isWalking")
        .WhenFalse("isRunning")
        .WhenFalse("isAttacking")
        .WhenFalse("isDeath")
        .Duration(FADE);
    return c;
}

} // namespace content
