#pragma once
// Plays an AnimatorController on the object's child bones. Parameters set by Update, routines and
// tweens count in the same frame: the state machine advances and poses the bones in LateUpdate,
// with the scaled frame time times `speed` (0 holds the pose and the normalized time).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    int nameHash = 0;
    float normalizedTime = 0.0f; // keeps growing past 1 (whole part = loops played)
    float length = 0.0f;         // seconds
    float speed = 1.0f;
    bool loop = true;
    bool IsName(const std::string& n) const { return n == name; }
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator : public Component {
public:
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    static int StringToHash(const std::string& name);

    // Setting a controller starts its default state with its default parameters.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return m_controller; }

    // Unknown names and mismatched types leave a developer warning (once per name) and no change.
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool HasParameter(const std::string& name) const;

    // Jumps to a state at a normalized time; CrossFade fades into it over a share of its length.
    void Play(const std::string& stateName, float normalizedTime = 0.0f);
    void CrossFade(const std::string& stateName, float normalizedDuration, float normalizedTime = 0.0f);
    void CrossFadeInFixedTime(const std::string& stateName, float seconds, float normalizedTime = 0.0f);

    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    AnimatorStateInfo GetCurrentStateInfo() const { return GetCurrentAnimatorStateInfo(); }
    AnimatorStateInfo GetNextAnimatorStateInfo() const; // empty name when not in a transition
    bool IsInTransition() const { return m_next >= 0; }

    // Finds the bones again (after the model's children changed).
    void Rebind();
    // Advances by dt seconds (before `speed`) and poses the bones; LateUpdate calls it.
    void Advance(float dt);

protected:
    void LateUpdate() override;

private:
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct BoneBinding {
        std::string name;
        Ref<Transform> transform;
        glm::vec3 bindPosition{0.0f};
        glm::quat bindRotation{1, 0, 0, 0};
        glm::vec3 bindScale{1.0f};
    };

    int ParamIndex(const std::string& name, AnimatorParameterType type, bool forWrite) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    void StartTransition(int to, float durationSeconds, float offset);
    void EvaluateTransitions();
    float StateSpeed(int state) const;
    void ApplyPose();
    BoneBinding* Bind(const std::string& bone);
    void Warn(const std::string& key, const std::string& line) const;

    std::shared_ptr<const AnimatorController> m_controller;
    std::vector<Value> m_values;
    int m_current = -1;
    float m_currentTime = 0.0f; // normalized
    int m_next = -1;
    float m_nextTime = 0.0f;
    float m_fadeDuration = 0.0f; // seconds
    float m_fadeElapsed = 0.0f;
    std::vector<BoneBinding> m_bones;
    Pose m_poseA;
    Pose m_poseB;
    mutable std::vector<std::string> m_warned;
};

} // namespace engine
