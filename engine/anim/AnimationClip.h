#pragma once
// A motion: a procedural pose function of normalized time, and/or keyframed curves on named bones.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Pose.h"

namespace engine {

enum class AnimationCurveProperty { LocalPosition, LocalEulerAngles, LocalScale };

struct AnimationKeyframe {
    float time = 0.0f; // seconds from the clip's start
    glm::vec3 value{0.0f};
};

struct AnimationCurve {
    std::string bone;
    AnimationCurveProperty property = AnimationCurveProperty::LocalEulerAngles;
    std::vector<AnimationKeyframe> keys; // in time order
    // Linear between keys, held before the first and after the last.
    glm::vec3 Evaluate(float seconds) const;
};

class AnimationClip {
public:
    using PoseFunction = std::function<void(float normalizedTime, Pose& pose)>;

    std::string name;
    float length = 1.0f; // seconds
    bool loop = true;
    PoseFunction poseFunction; // optional; runs after the curves
    std::vector<AnimationCurve> curves;

    static std::shared_ptr<AnimationClip> Procedural(std::string name, float length, bool loop,
                                                     PoseFunction fn);

    AnimationClip& AddCurve(const std::string& bone, AnimationCurveProperty property,
                            std::vector<AnimationKeyframe> keys);

    // Writes the pose at normalizedTime (0..1 is one play; looping clips wrap, others hold the end).
    void Sample(float normalizedTime, Pose& pose) const;
};

} // namespace engine
