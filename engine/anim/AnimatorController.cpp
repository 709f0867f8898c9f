/*
 * Builds and searches the lists that make up a state machine; it holds no playback state. The Add
 * methods append, so list order is call order, which decides which transition is tried first.
 * Lookups are linear by name, and the first of any duplicates wins.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {

AnimatorController& AnimatorController::AddParameter(const std::string& paramName,
                                                     AnimatorParameterType type) {
    AnimatorParameter p;
    p.name = paramName;
    p.type = type;
    parameters.push_back(p);
    return *this;
}

AnimatorController& AnimatorController::AddInt(const std::string& paramName, int defaultValue) {
    AddParameter(paramName, AnimatorParameterType::Int);
    // back() is the parameter just appended; its other defaults keep their initial values.
    parameters.back().defaultInt = defaultValue;
    return *this;
}

AnimatorController& AnimatorController::AddFloat(const std::string& paramName, float defaultValue) {
    AddParameter(paramName, AnimatorParameterType::Float);
    parameters.back().defaultFloat = defaultValue;
    return *this;
}

AnimatorController& AnimatorController::AddBool(const std::string& paramName, bool defaultValue) {
    AddParameter(paramName, AnimatorParameterType::Bool);
    parameters.back().defaultBool = defaultValue;
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(const std::string& paramName) {
    return AddParameter(paramName, AnimatorParameterType::Trigger);
}

// A null clip is allowed. The new state goes to the end, so indices already handed out stay valid.
AnimatorState& AnimatorController::AddState(const std::string& stateName,
                                            std::shared_ptr<const AnimationClip> clip, float speed) {
    AnimatorState s;
    s.name = stateName;
    s.clip = std::move(clip);
    s.speed = speed;
    states.push_back(std::move(s));
    return states.back();
}

AnimatorTransition& AnimatorController::AddTransition(const std::string& from, const std::string& to) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    transitions.push_back(std::move(t));
    return transitions.back();
}

// Leaves from empty, since the animator tests this list whatever the current state is.
AnimatorTransition& AnimatorController::AddAnyStateTransition(const std::string& to) {
    AnimatorTransition t;
    t.to = to;
    anyStateTransitions.push_back(std::move(t));
    return anyStateTransitions.back();
}

// The pointer leads into states, so adding a state may invalidate it.
const AnimatorState* AnimatorController::FindState(const std::string& stateName) const {
    const int i = StateIndex(stateName);
    return i < 0 ? nullptr : &states[static_cast<size_t>(i)];
}

int AnimatorController::StateIndex(const std::string& stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// Must return the element itself, not a copy: Animator subtracts the start of parameters from it
// to get an index.
const AnimatorParameter* AnimatorController::FindParameter(const std::string& paramName) const {
    for (const auto& p : parameters)
        if (p.name == paramName) return &p;
    return nullptr;
}

int AnimatorController::defaultStateIndex() const {
    if (states.empty()) return -1;
    const int i = defaultState.empty() ? 0 : StateIndex(defaultState);
    // A default name that matches no state falls back to the first state, so -1 means only that
    // there are no states.
    return i < 0 ? 0 : i;
}

} // namespace engine
