#pragma once
// A state machine for one model family (content/ makes one per animal kind, the player, the
// dinosaur): parameters, states with clips, and transitions with conditions.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode {
    If,    // bool true, or trigger set
    IfNot, // bool false
    Greater,
    Less,
    Equals,
    NotEqual
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip; // null: a still state of length 1 s that loops
    float speed = 1.0f;
    std::string speedParameter; // a float parameter multiplying speed ("attackSpeed"), or empty

    float length() const { return clip ? clip->length : 1.0f; }
    bool loop() const { return clip ? clip->loop : true; }
};

struct AnimatorTransition {
    std::string from; // empty for an any-state transition
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;            // normalized time of the source state
    float duration = 0.1f;            // crossfade, seconds
    float offset = 0.0f;              // normalized start time in the destination
    bool canTransitionToSelf = false; // any-state transitions only

    AnimatorTransition& When(AnimatorConditionMode mode, const std::string& parameter,
                             float threshold = 0.0f) {
        conditions.push_back({mode, parameter, threshold});
        return *this;
    }
    AnimatorTransition& WhenEquals(const std::string& parameter, int value) {
        return When(AnimatorConditionMode::Equals, parameter, static_cast<float>(value));
    }
    AnimatorTransition& WhenTrue(const std::string& parameter) {
        return When(AnimatorConditionMode::If, parameter);
    }
    AnimatorTransition& WhenFalse(const std::string& parameter) {
        return When(AnimatorConditionMode::IfNot, parameter);
    }
    AnimatorTransition& ExitTime(float normalized) {
        hasExitTime = true;
        exitTime = normalized;
        return *this;
    }
    AnimatorTransition& Duration(float seconds) {
        duration = seconds;
        return *this;
    }
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;         // from a named state, in priority order
    std::vector<AnimatorTransition> anyStateTransitions; // checked before the state's own
    std::string defaultState;                            // empty: the first state

    AnimatorController& AddParameter(const std::string& name, AnimatorParameterType type);
    AnimatorController& AddInt(const std::string& name, int defaultValue = 0);
    AnimatorController& AddFloat(const std::string& name, float defaultValue = 0.0f);
    AnimatorController& AddBool(const std::string& name, bool defaultValue = false);
    AnimatorController& AddTrigger(const std::string& name);

    // The references returned are for chaining: they stay valid only until the next Add.
    AnimatorState& AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip,
                            float speed = 1.0f);
    AnimatorTransition& AddTransition(const std::string& from, const std::string& to);
    AnimatorTransition& AddAnyStateTransition(const std::string& to);

    const AnimatorState* FindState(const std::string& name) const;
    int StateIndex(const std::string& name) const; // -1 when absent
    const AnimatorParameter* FindParameter(const std::string& name) const;
    int defaultStateIndex() const;
};

} // namespace engine
