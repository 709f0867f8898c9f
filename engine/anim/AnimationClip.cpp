/*
 * Turns a normalized time into bone values: Sample wraps or clamps the time, scales it to seconds
 * for the curves, writes their values into the pose and then hands the pose to the procedural
 * function. Evaluate relies on keys in time order, which AddCurve ensures by sorting.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::vec3 AnimationCurve::Evaluate(float seconds) const {
    if (keys.empty()) return glm::vec3(0.0f);
    if (seconds <= keys.front().time) return keys.front().value;
    if (seconds >= keys.back().time) return keys.back().value;
    // The early returns leave seconds strictly inside the keys, so next is neither begin nor end.
    // With keys at 1 and 3, 1.5 gives span 2 and f 0.25.
    auto next = std::upper_bound(keys.begin(), keys.end(), seconds,
                                 [](float t, const AnimationKeyframe& k) { return t < k.time; });
    auto prev = next - 1;
    const float span = next->time - prev->time;
    const float f = span > 0.0f ? (seconds - prev->time) / span : 1.0f;
    return prev->value + (next->value - prev->value) * f;
}

std::shared_ptr<AnimationClip> AnimationClip::Procedural(std::string name, float length, bool loop,
                                                         PoseFunction fn) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    clip->poseFunction = std::move(fn);
    return clip;
}

AnimationClip& AnimationClip::AddCurve(const std::string& bone, AnimationCurveProperty property,
                                       std::vector<AnimationKeyframe> keys) {
    // Stable, so keys sharing a time keep the order they were given in.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const AnimationKeyframe& a, const AnimationKeyframe& b) { return a.time < b.time; });
    curves.push_back({bone, property, std::move(keys)});
    return *this;
}

void AnimationClip::Sample(float normalizedTime, Pose& pose) const {
    float t = normalizedTime;
    // At 2.25 a looping clip samples 0.25 and any other clip 1. Exactly 1 wraps to 0 when looping.
    if (loop)
        t = t - std::floor(t);
    else
        t = std::clamp(t, 0.0f, 1.0f);
    const float seconds = t * std::max(0.0f, length);
    for (const AnimationCurve& c : curves) {
        const glm::vec3 v = c.Evaluate(seconds);
        switch (c.property) {
        case AnimationCurveProperty::LocalPosition:
            pose.SetLocalPosition(c.bone, v);
            break;
        case AnimationCurveProperty::LocalEulerAngles:
            pose.SetLocalEulerAngles(c.bone, v);
            break;
        case AnimationCurveProperty::LocalScale:
            pose.SetLocalScale(c.bone, v);
            break;
        }
    }
    // Runs last, so it can overwrite what the curves wrote, and gets the wrapped time, not
    // seconds.
    if (poseFunction) poseFunction(t, pose);
}

} // namespace engine
