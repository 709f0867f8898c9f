#pragma once
// Tween shortcuts on transforms. Each tween's target is the transform, so it ends silently when the
// object is destroyed and Tweens::KillByTarget(transform) finds it.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

// World position (Move) and local position (LocalMove); SetRelative() makes the end an offset.
Tween DOMove(Transform* t, const glm::vec3& endValue, float duration);
Tween DOMoveX(Transform* t, float endValue, float duration);
Tween DOMoveY(Transform* t, float endValue, float duration);
Tween DOMoveZ(Transform* t, float endValue, float duration);
Tween DOLocalMove(Transform* t, const glm::vec3& endValue, float duration);
Tween DOLocalMoveX(Transform* t, float endValue, float duration);
Tween DOLocalMoveY(Transform* t, float endValue, float duration);
Tween DOLocalMoveZ(Transform* t, float endValue, float duration);

// Moves to endValue in `numJumps` hops of height `jumpPower` above the straight path.
Sequence DOJump(Transform* t, const glm::vec3& endValue, float jumpPower, int numJumps, float duration);
Sequence DOLocalJump(Transform* t, const glm::vec3& endValue, float jumpPower, int numJumps, float duration);

// Euler angles in degrees.
Tween DORotate(Transform* t, const glm::vec3& endValue, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* t, const glm::vec3& endValue, float duration,
                    RotateMode mode = RotateMode::Fast);
Tween DORotateQuaternion(Transform* t, const glm::quat& endValue, float duration);
Tween DOLocalRotateQuaternion(Transform* t, const glm::quat& endValue, float duration);
// Turns the forward axis to a world point (taken when the tween starts).
Tween DOLookAt(Transform* t, const glm::vec3& worldTarget, float duration, const glm::vec3& up = {0, 1, 0});

// Local scale.
Tween DOScale(Transform* t, const glm::vec3& endValue, float duration);
Tween DOScale(Transform* t, float endValue, float duration);
Tween DOScaleX(Transform* t, float endValue, float duration);
Tween DOScaleY(Transform* t, float endValue, float duration);
Tween DOScaleZ(Transform* t, float endValue, float duration);

// Swings towards value + punch and back to the start (local position, local scale, local Euler angles).
Tween DOPunchPosition(Transform* t, const glm::vec3& punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
Tween DOPunchScale(Transform* t, const glm::vec3& punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);
Tween DOPunchRotation(Transform* t, const glm::vec3& punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);

// Random shakes about the start value, ending on it (local position, local Euler angles, local scale).
Tween DOShakePosition(Transform* t, float duration, const glm::vec3& strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakePosition(Transform* t, float duration, float strength = 1.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeRotation(Transform* t, float duration, const glm::vec3& strength, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeRotation(Transform* t, float duration, float strength = 90.0f, int vibrato = 10,
                      float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeScale(Transform* t, float duration, const glm::vec3& strength, int vibrato = 10,
                   float randomness = 90.0f, bool fadeOut = true);
Tween DOShakeScale(Transform* t, float duration, float strength = 1.0f, int vibrato = 10,
                   float randomness = 90.0f, bool fadeOut = true);

// UI rectangles.
Tween DOAnchorPos(RectTransform* rt, const glm::vec2& endValue, float duration);
Tween DOAnchorPosX(RectTransform* rt, float endValue, float duration);
Tween DOAnchorPosY(RectTransform* rt, float endValue, float duration);
Tween DOSizeDelta(RectTransform* rt, const glm::vec2& endValue, float duration);

} // namespace engine
