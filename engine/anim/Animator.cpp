/*
 * Runs a controller's state machine and writes the result to the bones. Each Advance moves the
 * normalized times, finishes a fade that is due, tests the transitions and then poses, so a change
 * of state shows in the same frame. The current state stays the source during a fade and m_next is
 * its target; -1 in either means none. Parameter values live in m_values, index for index with the
 * controller's parameters, so that list must not change while the controller is set.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Depth first: a child's whole subtree is searched before its next sibling, so with duplicate
// names the first in that order wins. The root itself is not tested.
Transform* FindDescendant(Transform* root, const std::string& name) {
    for (Transform* child : root->children()) {
        if (child->gameObject() && child->gameObject()->name == name) return child;
        if (Transform* deeper = FindDescendant(child, name)) return deeper;
    }
    return nullptr;
}
} // namespace

int Animator::StringToHash(const std::string& name) {
    uint32_t h = 2166136261u; // FNV-1a
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    // The hash wraps in 32 unsigned bits, so the result may be negative.
    return static_cast<int>(h);
}

// Logs once per key for the animator's lifetime, since m_warned is not cleared by a new
// controller. The "#" prefixes keep state and bone keys apart from plain parameter names.
void Animator::Warn(const std::string& key, const std::string& line) const {
    if (std::find(m_warned.begin(), m_warned.end(), key) != m_warned.end()) return;
    m_warned.push_back(key);
    Log::Warn("Animator on " + (gameObject() ? gameObject()->name : std::string()) + ": " + line);
}

// Drops the values, the state and any fade of the old controller, but keeps the bone bindings and
// their rest pose. With null, m_current stays -1 and Advance does nothing.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_controller = std::move(controller);
    m_values.clear();
    m_current = m_next = -1;
    m_currentTime = m_nextTime = 0.0f;
    if (!m_controller) return;
    for (const AnimatorParameter& p : m_controller->parameters)
        m_values.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    m_current = m_controller->defaultStateIndex();
}

// Returns an index good for both the parameters and m_values, or -1. Only a write warns about a
// missing controller; a read then quietly gets its zero or false.
int Animator::ParamIndex(const std::string& name, AnimatorParameterType type, bool forWrite) const {
    if (!m_controller) {
        if (forWrite) Warn("#nocontroller", "no controller, parameter " + name + " ignored");
        return -1;
    }
    const auto& ps = m_controller->parameters;
    for (size_t i = 0; i < ps.size(); ++i) {
        if (ps[i].name != name) continue;
        if (ps[i].type != type) {
            Warn(name, "parameter " + name + " has another type");
            return -1;
        }
        return static_cast<int>(i);
    }
    Warn(name, "parameter " + name + " does not exist");
    return -1;
}

bool Animator::HasParameter(const std::string& name) const {
    return m_controller && m_controller->FindParameter(name) != nullptr;
}

void Animator::SetInteger(const std::string& name, int value) {
    const int i = ParamIndex(name, AnimatorParameterType::Int, true);
    if (i >= 0) m_values[static_cast<size_t>(i)].i = value;
}

int Animator::GetInteger(const std::string& name) const {
    const int i = ParamIndex(name, AnimatorParameterType::Int, false);
    return i >= 0 ? m_values[static_cast<size_t>(i)].i : 0;
}

void Animator::SetFloat(const std::string& name, float value) {
    const int i = ParamIndex(name, AnimatorParameterType::Float, true);
    if (i >= 0) m_values[static_cast<size_t>(i)].f = value;
}

float Animator::GetFloat(const std::string& name) const {
    const int i = ParamIndex(name, AnimatorParameterType::Float, false);
    return i >= 0 ? m_values[static_cast<size_t>(i)].f : 0.0f;
}

void Animator::SetBool(const std::string& name, bool value) {
    const int i = ParamIndex(name, AnimatorParameterType::Bool, true);
    if (i >= 0) m_values[static_cast<size_t>(i)].b = value;
}

bool Animator::GetBool(const std::string& name) const {
    const int i = ParamIndex(name, AnimatorParameterType::Bool, false);
    return i >= 0 && m_values[static_cast<size_t>(i)].b;
}

void Animator::SetTrigger(const std::string& name) {
    const int i = ParamIndex(name, AnimatorParameterType::Trigger, true);
    // A trigger shares the bool slot and stays set until a transition that names it is taken or
    // ResetTrigger clears it.
    if (i >= 0) m_values[static_cast<size_t>(i)].b = true;
}

void Animator::ResetTrigger(const std::string& name) {
    const int i = ParamIndex(name, AnimatorParameterType::Trigger, true);
    if (i >= 0) m_values[static_cast<size_t>(i)].b = false;
}

// Cuts off any fade under way. The bones follow at the next Advance, and an unknown state changes
// nothing.
void Animator::Play(const std::string& stateName, float normalizedTime) {
    const int s = m_controller ? m_controller->StateIndex(stateName) : -1;
    if (s < 0) {
        Warn("#state:" + stateName, "state " + stateName + " does not exist");
        return;
    }
    m_current = s;
    m_currentTime = normalizedTime;
    m_next = -1;
}

// Turns the share into seconds by the current state's length: 0.25 of a 2 s state fades for 0.5 s.
// State speed is not counted.
void Animator::CrossFade(const std::string& stateName, float normalizedDuration, float normalizedTime) {
    const float length =
        m_current >= 0 ? m_controller->states[static_cast<size_t>(m_current)].length() : 1.0f;
    CrossFadeInFixedTime(stateName, normalizedDuration * length, normalizedTime);
}

void Animator::CrossFadeInFixedTime(const std::string& stateName, float seconds, float normalizedTime) {
    const int s = m_controller ? m_controller->StateIndex(stateName) : -1;
    if (s < 0) {
        Warn("#state:" + stateName, "state " + stateName + " does not exist");
        return;
    }
    // With no current state there is nothing to fade from, so the state starts at once.
    if (m_current < 0) {
        Play(stateName, normalizedTime);
        return;
    }
    StartTransition(s, seconds, normalizedTime);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    AnimatorStateInfo info;
    if (!m_controller || m_current < 0) return info;
    const AnimatorState& s = m_controller->states[static_cast<size_t>(m_current)];
    info.name = s.name;
    info.nameHash = StringToHash(s.name);
    info.normalizedTime = m_currentTime;
    info.length = s.length();
    info.speed = StateSpeed(m_current);
    info.loop = s.loop();
    return info;
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo() const {
    AnimatorStateInfo info;
    if (!m_controller || m_next < 0) return info;
    const AnimatorState& s = m_controller->states[static_cast<size_t>(m_next)];
    info.name = s.name;
    info.nameHash = StringToHash(s.name);
    info.normalizedTime = m_nextTime;
    info.length = s.length();
    info.speed = StateSpeed(m_next);
    info.loop = s.loop();
    return info;
}

// The state's own speed times its float parameter. An empty, unknown or mistyped parameter counts
// as 1.
float Animator::StateSpeed(int state) const {
    const AnimatorState& s = m_controller->states[static_cast<size_t>(state)];
    float mult = 1.0f;
    if (!s.speedParameter.empty()) {
        const int i = ParamIndex(s.speedParameter, AnimatorParameterType::Float, false);
        if (i >= 0) mult = m_values[static_cast<size_t>(i)].f;
    }
    return s.speed * mult;
}

// All conditions must hold, so an empty list always passes. A condition on an unknown parameter
// blocks the transition.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const AnimatorParameter* p = m_controller->FindParameter(c.parameter);
        if (!p) {
            Warn(c.parameter, "transition condition on unknown parameter " + c.parameter);
            return false;
        }
        // FindParameter returns a pointer into the parameters vector, so its distance from the
        // start is the index into m_values.
        const Value& v = m_values[static_cast<size_t>(p - m_controller->parameters.data())];
        const bool isInt = p->type == AnimatorParameterType::Int;
        const float number = isInt ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
        case AnimatorConditionMode::If:
            ok = v.b;
            break;
        case AnimatorConditionMode::IfNot:
            ok = !v.b;
            break;
        case AnimatorConditionMode::Greater:
            ok = number > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            ok = number < c.threshold;
            break;
        case AnimatorConditionMode::Equals:
            // Thresholds are floats, so an Int parameter is compared with the rounded threshold,
            // while a Float must match exactly.
            ok = isInt ? v.i == static_cast<int>(std::lround(c.threshold)) : v.f == c.threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            ok = isInt ? v.i != static_cast<int>(std::lround(c.threshold)) : v.f != c.threshold;
            break;
        }
        if (!ok) return false;
    }
    return true;
}

// Clears only the triggers this transition tested, and only once it is taken; a trigger named
// elsewhere stays set.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
        const AnimatorParameter* p = m_controller->FindParameter(c.parameter);
        if (p && p->type == AnimatorParameterType::Trigger)
            m_values[static_cast<size_t>(p - m_controller->parameters.data())].b = false;
    }
}

// A zero or negative duration switches at once. Otherwise the source stays current until Advance
// ends the fade, and a fade already running has its target replaced and its clock restarted.
void Animator::StartTransition(int to, float durationSeconds, float offset) {
    if (durationSeconds <= 0.0f) {
        m_current = to;
        m_currentTime = offset;
        m_next = -1;
        return;
    }
    m_next = to;
    m_nextTime = offset;
    m_fadeDuration = durationSeconds;
    m_fadeElapsed = 0.0f;
}

// Takes at most one transition per call: the first in list order that passes, with any-state ones
// ahead of the state's own.
void Animator::EvaluateTransitions() {
    const AnimatorController& c = *m_controller;
    // During a fade the target counts as the active state, so an any-state transition whose
    // condition still holds does not restart the fade each frame.
    const int active = m_next >= 0 ? m_next : m_current;
    for (const AnimatorTransition& t : c.anyStateTransitions) {
        const int to = c.StateIndex(t.to);
        if (to < 0 || (to == active && !t.canTransitionToSelf)) continue;
        // m_currentTime is not wrapped, so a looping state at 1.2 has passed an exit time of 0.9
        // and stays past it. During a fade this is still the source's time.
        if (t.hasExitTime && m_currentTime < t.exitTime) continue;
        if (!ConditionsHold(t)) continue;
        ConsumeTriggers(t);
        StartTransition(to, t.duration, t.offset);
        return;
    }
    if (m_next >= 0) return; // a state's own transitions wait until the fade into it is over
    const std::string& from = c.states[static_cast<size_t>(m_current)].name;
    for (const AnimatorTransition& t : c.transitions) {
        if (t.from != from) continue;
        const int to = c.StateIndex(t.to);
        if (to < 0) continue;
        if (t.hasExitTime && m_currentTime < t.exitTime) continue;
        if (!ConditionsHold(t)) continue;
        ConsumeTriggers(t);
        StartTransition(to, t.duration, t.offset);
        return;
    }
}

void Animator::LateUpdate() {
    Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

// Order matters here: times first, then the end of the fade, then transitions, then the pose.
void Animator::Advance(float dt) {
    if (!m_controller || m_current < 0 || m_controller->states.empty()) return;
    // Negative dt or speed counts as 0, which holds the times; transitions are still tested and
    // the pose still written.
    const float d = std::max(0.0f, dt) * std::max(0.0f, speed);
    auto step = [&](int state) {
        const float length = m_controller->states[static_cast<size_t>(state)].length();
        // Seconds become a share of the clip: 0.1 s at state speed 2 in a 0.5 s clip adds 0.4. A
        // clip of no length stands still.
        return length > 0.0f ? d * StateSpeed(state) / length : 0.0f;
    };
    m_currentTime += step(m_current);
    if (m_next >= 0) {
        m_nextTime += step(m_next);
        m_fadeElapsed += d;
        if (m_fadeElapsed >= m_fadeDuration) {
            // The target takes over with the time it reached while fading in, so its motion does
            // not jump. Its own transitions can then fire in this same call.
            m_current = m_next;
            m_currentTime = m_nextTime;
            m_next = -1;
        }
    }
    EvaluateTransitions();
    ApplyPose();
}

void Animator::Rebind() {
    // The next Bind records the transforms as they are at that moment as the new rest pose.
    m_bones.clear();
}

// Finds or creates the binding and records the rest pose on first sight. The pointer returned
// holds only until m_bones grows.
Animator::BoneBinding* Animator::Bind(const std::string& bone) {
    for (BoneBinding& b : m_bones)
        if (b.name == bone) return b.transform ? &b : nullptr;
    BoneBinding b;
    b.name = bone;
    Transform* t =
        bone.find('/') != std::string::npos ? transform()->Find(bone) : FindDescendant(transform(), bone);
    if (!t) {
        Warn("#bone:" + bone, "no bone named " + bone);
    } else {
        b.transform = Ref<Transform>(t);
        b.bindPosition = t->localPosition();
        b.bindRotation = t->localRotation();
        b.bindScale = t->localScale();
    }
    // Misses are stored too, so a missing bone is searched for only once until Rebind.
    m_bones.push_back(b);
    return t ? &m_bones.back() : nullptr;
}

void Animator::ApplyPose() {
    const auto& states = m_controller->states;
    m_poseA.Clear();
    m_poseB.Clear();
    // A state without a clip leaves the pose empty, which puts the bound bones at rest.
    if (const auto& clip = states[static_cast<size_t>(m_current)].clip) clip->Sample(m_currentTime, m_poseA);
    float w = 0.0f;
    if (m_next >= 0) {
        if (const auto& clip = states[static_cast<size_t>(m_next)].clip) clip->Sample(m_nextTime, m_poseB);
        // The target's weight: 0.05 s into a 0.2 s fade gives 0.25.
        w = m_fadeDuration > 0.0f ? std::clamp(m_fadeElapsed / m_fadeDuration, 0.0f, 1.0f) : 1.0f;
    }
    // Binding must come before any write below, or a bone's rest pose would be read after it was
    // animated. It also keeps m_bones from growing during that loop.
    for (const Pose::Bone& b : m_poseA.bones())
        Bind(b.name);
    for (const Pose::Bone& b : m_poseB.bones())
        Bind(b.name);

    // Every bone any clip has posed is written each frame; what the clips leave out returns to rest.
    for (BoneBinding& bone : m_bones) {
        Transform* t = bone.transform.Get();
        if (!t) continue;
        const Pose::Bone* a = m_poseA.Find(bone.name);
        const Pose::Bone* b = m_next >= 0 ? m_poseB.Find(bone.name) : nullptr;
        // Falls back per property: a clip that only rotates a bone leaves its position and scale
        // at rest.
        auto pos = [&](const Pose::Bone* p) { return p && p->position ? *p->position : bone.bindPosition; };
        auto rot = [&](const Pose::Bone* p) { return p && p->rotation ? *p->rotation : bone.bindRotation; };
        auto scl = [&](const Pose::Bone* p) { return p && p->scale ? *p->scale : bone.bindScale; };
        if (m_next >= 0) {
            t->SetLocalPosition(glm::mix(pos(a), pos(b), w));
            t->SetLocalRotation(glm::slerp(rot(a), rot(b), w));
            t->SetLocalScale(glm::mix(scl(a), scl(b), w));
        } else {
            t->SetLocalPosition(pos(a));
            t->SetLocalRotation(rot(a));
            t->SetLocalScale(scl(a));
        }
    }
}

} // namespace engine
