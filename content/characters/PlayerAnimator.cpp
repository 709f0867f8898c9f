// The player's animator: one state per body state, entered when "ANIM_STATE" takes its value, each
// posing the stand-in's bones procedurally. Attack states play at "attackSpeed"; their clips last
// the state's time times that speed, so they stay in step when the item service changes both.
#include <cmath>
#include <memory>

#include <glm/gtc/constants.hpp>

#include "content/characters/PlayerContent.h"
#include "engine/anim/AnimationClip.h"

namespace content {

namespace {
using STATE = CharaBase::STATE_PLAYER;
using engine::Pose;

constexpr float kTwoPi = glm::two_pi<float>();

// Eased step from 0 at _a to 1 at _b, clamped outside that span; _a and _b must differ. Smooth(0,
// 0.2, 0.05) has t = 0.25 and returns about 0.16. Multiplying one step by one minus a later step
// makes a window that rises, holds and falls, which is how the attack poses time their phases.
float Smooth(float _a, float _b, float _t) {
    const float t = std::clamp((_t - _a) / (_b - _a), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Angles are in degrees. A negative pitch lifts a hanging arm forward, towards the +z side the
// figure faces. The spreads have opposite signs because the left arm sits at +x and the right at
// -x, so both tilt outward.
void Arms(Pose& _p, float _l, float _r, float _spreadL = 8.0f, float _spreadR = -8.0f) {
    _p.SetLocalEulerAngles(bones::kArmL, {_l, 0.0f, _spreadL});
    _p.SetLocalEulerAngles(bones::kArmR, {_r, 0.0f, _spreadR});
}

void Legs(Pose& _p, float _l, float _r) {
    _p.SetLocalEulerAngles(bones::kLegL, {_l, 0.0f, 0.0f});
    _p.SetLocalEulerAngles(bones::kLegR, {_r, 0.0f, 0.0f});
}

// One whole sine period fits between 0 and 1, so the last pose meets the first and the loop shows
// no jump. The position replaces the bone's own, hence the hips' built height of 1.0 is repeated
// here.
void Idle(float _t, Pose& _p) {
    const float s = std::sin(_t * kTwoPi);
    _p.SetLocalPosition(bones::kHips, {0.0f, 1.0f + 0.02f * s, 0.0f});
    Arms(_p, 4.0f * s, -4.0f * s);
}

// Each arm swings against the leg on its own side. The bob peaks twice per cycle, when sin is 0
// and the legs pass each other, and is lowest at full stride.
void Run(float _t, Pose& _p) {
    const float s = std::sin(_t * kTwoPi);
    _p.SetLocalPosition(bones::kHips, {0.0f, 1.0f + 0.08f * std::fabs(std::cos(_t * kTwoPi)), 0.0f});
    _p.SetLocalEulerAngles(bones::kHips, {10.0f, 0.0f, 0.0f});
    Arms(_p, 50.0f * s, -50.0f * s);
    Legs(_p, -45.0f * s, 45.0f * s);
}

// Wind up over the head, strike down in front, hold, recover.
void SwordSwing(float _t, Pose& _p) {
    // The windup fades out over the same 0.2 to 0.35 span in which the strike fades in, so the arm
    // moves from -160 to -80 degrees without a break. At 0.275 both weigh 0.5 and the arm stands
    // at -120. The strike then holds until 0.75. Shifting one span without the other leaves a dip
    // or an overshoot between them.
    const float up = Smooth(0.0f, 0.2f, _t) * (1.0f - Smooth(0.2f, 0.35f, _t));
    const float strike = Smooth(0.2f, 0.35f, _t) * (1.0f - Smooth(0.75f, 1.0f, _t));
    _p.SetLocalEulerAngles(bones::kArmR, {-160.0f * up - 80.0f * strike, 0.0f, -8.0f});
    _p.SetLocalEulerAngles(bones::kArmL, {-30.0f * strike, 0.0f, 10.0f});
    _p.SetLocalEulerAngles(bones::kHips, {15.0f * strike, -20.0f * up + 20.0f * strike, 0.0f});
    Legs(_p, -25.0f * strike, 15.0f * strike);
}

void SpearThrust(float _t, Pose& _p) {
    // The pull is complete at 0.5 and released from 0.55, just as the thrust begins; the thrust is
    // fully out from 0.7 to 0.85. The hips turn one way on the pull and the other way on the
    // thrust.
    const float pull = Smooth(0.0f, 0.5f, _t) * (1.0f - Smooth(0.55f, 0.65f, _t));
    const float thrust = Smooth(0.55f, 0.7f, _t) * (1.0f - Smooth(0.85f, 1.0f, _t));
    _p.SetLocalEulerAngles(bones::kArmR, {-60.0f * pull - 90.0f * thrust, 0.0f, -8.0f});
    _p.SetLocalEulerAngles(bones::kHips, {0.0f, 25.0f * pull - 15.0f * thrust, 0.0f});
    Legs(_p, -30.0f * thrust, 20.0f * thrust);
}

void Roll(float _t, Pose& _p) {
    // Tucked, one turn forward about the waist.
    _p.SetLocalPosition(bones::kModel, {0.0f, 0.5f * std::sin(_t * glm::pi<float>()), 0.0f});
    _p.SetLocalEulerAngles(bones::kModel, {360.0f * _t, 0.0f, 0.0f});
    Arms(_p, -80.0f, -80.0f);
    Legs(_p, -90.0f, -90.0f);
}

void Jump(float _t, Pose& _p) {
    // Past 1 the sine would go negative and bend the limbs backwards, so the time is capped and
    // the tuck ends at rest.
    const float tuck = std::sin(std::min(_t, 1.0f) * glm::pi<float>());
    Arms(_p, -150.0f * tuck, -150.0f * tuck, 25.0f, -25.0f);
    Legs(_p, -70.0f * tuck, -20.0f * tuck);
}

void Bend(float _t, Pose& _p) {
    const float b = std::sin(_t * glm::pi<float>());
    _p.SetLocalEulerAngles(bones::kHips, {55.0f * b, 0.0f, 0.0f});
    Arms(_p, -60.0f * b, -60.0f * b);
}

void Work(float _t, Pose& _p) {
    const float s = std::sin(_t * kTwoPi * 2.0f);
    Arms(_p, -70.0f + 20.0f * s, -70.0f - 20.0f * s);
}

void Sit(float _t, Pose& _p) {
    const float down = Smooth(0.0f, 0.2f, _t);
    _p.SetLocalPosition(bones::kHips, {0.0f, 1.0f - 0.55f * down, 0.0f});
    Legs(_p, -85.0f * down, -85.0f * down);
    Work(_t, _p);
}

void Damaged(float _t, Pose& _p) {
    const float k = std::sin(_t * glm::pi<float>());
    _p.SetLocalEulerAngles(bones::kHips, {-20.0f * k, 0.0f, 0.0f});
    Arms(_p, 30.0f * k, 30.0f * k, 40.0f * k, -40.0f * k);
}

// Run must come first: its leg swing and bob are kept, while the lean and the arms are overwritten
// by the calls after it.
void Dash(float _t, Pose& _p) {
    Run(_t, _p);
    _p.SetLocalEulerAngles(bones::kHips, {30.0f, 0.0f, 0.0f});
    Arms(_p, 60.0f, 60.0f);
}

void Throw(float _t, Pose& _p) {
    // Same crossfade as in SwordSwing: the arm is back at 0.3, out at 0.45 and held there until
    // 0.7.
    const float back = Smooth(0.0f, 0.3f, _t) * (1.0f - Smooth(0.3f, 0.45f, _t));
    const float out = Smooth(0.3f, 0.45f, _t) * (1.0f - Smooth(0.7f, 1.0f, _t));
    _p.SetLocalEulerAngles(bones::kArmR, {-170.0f * back - 90.0f * out, 0.0f, -8.0f});
}

// On the back, raised by half the body's depth so it lies on the ground.
void LieOnBack(float _amount, Pose& _p) {
    // The model bone's own scale does not affect its own position, so the lift is multiplied by
    // kPlayerScale here: 0.22 * 1.3 is about 0.29 units.
    _p.SetLocalPosition(bones::kModel, {0.0f, 0.22f * kPlayerScale * _amount, 0.0f});
    _p.SetLocalEulerAngles(bones::kModel, {-90.0f * _amount, 0.0f, 0.0f});
    Arms(_p, 0.0f, 0.0f, 10.0f + 50.0f * _amount, -10.0f - 50.0f * _amount);
}

// The fall takes the first 15 % of the clip, 0.75 s of its 5 s, and the body then stays down.
// Lying holds the same final pose, so going from DIE to DIE_UP shows no movement.
void Die(float _t, Pose& _p) { LieOnBack(Smooth(0.0f, 0.15f, _t), _p); }
void Lying(float, Pose& _p) { LieOnBack(1.0f, _p); }

// One row of the state table. The pose functions take time as a share of the clip from 0 to 1,
// which lets SpearThrust serve clips of 1.8, 0.6 and 0.72 s.
struct StateClip {
    STATE state;
    float length;
    bool loop;
    bool attackSpeed;
    void (*pose)(float, Pose&);
};

std::shared_ptr<engine::AnimatorController> BuildController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Player";
    controller->AddInt("ANIM_STATE", static_cast<int>(STATE::IDLE));
    controller->AddFloat("attackSpeed", 1.0f);
    const StateClip clips[] = {
        {STATE::IDLE, 2.0f, true, false, Idle},
        {STATE::RUN, 0.5f, true, false, Run},
        {STATE::ATTACK_SPEAR, 1.8f, false, true, SpearThrust},
        {STATE::ROLLING, 0.4f, false, false, Roll},
        {STATE::ATTACK_SPEAR_SHORT, 0.6f, false, true, SpearThrust},
        // 0.6 s at 1.2.
        {STATE::ATTACK_SPEAR_VERY_SHORT, 0.72f, false, true, SpearThrust},
        {STATE::PICK, 0.4f, false, false, Bend},
        {STATE::CRAFT_MOT, 0.5f, false, false, Work},
        {STATE::LONG_JUMP, 0.6f, false, false, Jump},
        {STATE::CRAFT_SIT, 1.0f, true, false, Sit},
        // 1 s at 2.5.
        {STATE::ATTACK_SWORD, 2.5f, false, true, SwordSwing},
        {STATE::ATTACK_SWORD_COMBO_1, 3.75f, false, true, SwordSwing},
        {STATE::DAMAGED, 0.2f, false, false, Damaged},
        {STATE::SUPER_DASH, 0.4f, true, false, Dash},
        {STATE::THROW, 1.0f, false, false, Throw},
        {STATE::DIE, 5.0f, false, false, Die},
        {STATE::DIE_UP, 1.0f, true, false, Lying},
    };
    for (const StateClip& c : clips) {
        // The one name ties clip, state and transition together, and the default state is found
        // through the same function, so each state in the table needs a name of its own.
        const std::string name = CharaBase::GetAnimNameByEnum(c.state);
        auto clip = engine::AnimationClip::Procedural(name, c.length, c.loop, c.pose);
        engine::AnimatorState& state = controller->AddState(name, clip);
        if (c.attackSpeed) state.speedParameter = "attackSpeed";
        // Standing up from the beach takes a moment; everything else cuts quickly.
        const float fade = c.state == STATE::IDLE ? 0.25f : 0.08f;
        // The transition starts from any state, so setting "ANIM_STATE" is enough to change the
        // animation. A body state without a row in the table has no transition to answer its
        // value.
        controller->AddAnyStateTransition(name).WhenEquals("ANIM_STATE", static_cast<int>(c.state)).Duration(fade);
    }
    controller->defaultState = CharaBase::GetAnimNameByEnum(STATE::IDLE);
    return controller;
}
} // namespace

// Built on the first call and shared by every later caller; it is const because a change would
// reach all animators using it.
std::shared_ptr<const engine::AnimatorController> PlayerAnimatorController() {
    static const std::shared_ptr<const engine::AnimatorController> s_controller = BuildController();
    return s_controller;
}

} // namespace content
