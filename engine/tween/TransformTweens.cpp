/*
 * Builds the tweens that drive a transform's position, rotation and scale and, for a
 * RectTransform, its anchored position and size. The DO functions turn a null pointer into a log
 * line and an empty handle. Otherwise they wrap a getter and a setter, or make a rotation or jump
 * core, set the transform as target and pass the core with its duration to Tweens::Register. Cores
 * and lambdas hold the raw pointer without owning the transform. Rotation and jump cores read
 * their starting values in Startup, not when built, except that MakeFrom reads and writes at once.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTween.h"

namespace engine {

namespace {

Tween Missing(const char* what) {
    Log::Warn(std::string(what) + ": no transform; nothing tweens");
    return Tween();
}

// T is deduced from the end value, so one helper serves floats, vectors and quaternions. The
// target has to be set before Register, because core is moved away there.
template <class T, class G, class S>
Tween Make(Transform* t, G getter, S setter, const T& end, float duration) {
    auto core = detail::MakeTweenCore<detail::ValueTween<T, G, S>>(std::move(getter), std::move(setter), end);
    core->SetTarget(t);
    return Tweens::Register(std::move(core), duration);
}

// Brings an angle into -180..180, the short way round: 270 becomes -90, -200 becomes 160 and 540
// becomes 180. Both ends of the range are left as they are.
float WrapAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a < -180.0f) a += 360.0f;
    return a;
}

// Euler rotation in the game's modes; reads and writes world or local rotation.
class RotateTween final : public detail::TweenCore {
public:
    RotateTween(Transform* t, bool local, const glm::vec3& input, RotateMode mode)
        : m_t(t), m_local(local), m_input(input), m_mode(mode) {}

    // Swaps the roles: the present rotation becomes the end and the input gives the start. Refused
    // once the tween has started, and for the axis-adding modes, which build on m_startQuat, not
    // set here. The start is written at once, so the transform jumps before the first step.
    bool MakeFrom(bool relative) override {
        if (m_started || (m_mode != RotateMode::Fast && m_mode != RotateMode::FastBeyond360)) return false;
        // The call counts as accepted, but nothing is read or written and m_fromSet stays false.
        if (!TargetAlive()) return true;
        const glm::vec3 end = Transform::QuatToEuler(Read());
        m_startEuler = relative ? end + m_input : m_input;
        // With a present angle of 90 and a start of 350, Fast mode wraps 90 - 350 = -260 to 100;
        // 350 + 100 = 450 is the same as 90.
        m_change = ChangeTo(end - m_startEuler);
        m_fromSet = true;
        Write(Transform::EulerToQuat(m_startEuler));
        return true;
    }

protected:
    void Startup() override {
        // MakeFrom has fixed start and change already. Working them out again would aim at the
        // input, which is now the start.
        if (m_fromSet) return;
        m_startQuat = Read();
        m_startEuler = Transform::QuatToEuler(m_startQuat);
        const bool adds =
            m_relative || m_mode == RotateMode::WorldAxisAdd || m_mode == RotateMode::LocalAxisAdd;
        // A relative turn is taken as given, so (0, 360, 0) relative turns once round.
        m_change = adds ? m_input : ChangeTo(m_input - m_startEuler);
    }

    void Apply(float t, int increment) override {
        // Each whole increment adds one more full change: 90 degrees at t = 0.5 with increment 2
        // gives 225. The turn is measured from the start on each call, so rounding does not pile
        // up.
        const glm::vec3 turn = m_change * (t + static_cast<float>(increment));
        switch (m_mode) {
        case RotateMode::Fast:
        case RotateMode::FastBeyond360:
            // The angles are blended before the quaternion is built, so turns beyond 180 degrees
            // survive; a blend between two quaternions could not hold them.
            Write(Transform::EulerToQuat(m_startEuler + turn));
            return;
        case RotateMode::LocalAxisAdd:
            // Multiplied on the right, the turn is about the transform's own axes as they stood at
            // the start.
            Write(m_startQuat * Transform::EulerToQuat(turn));
            return;
        case RotateMode::WorldAxisAdd: {
            const glm::quat delta = Transform::EulerToQuat(turn);
            if (!m_local) {
                Write(delta * m_startQuat);
                return;
            }
            const glm::quat parent = m_t->parent() ? m_t->parent()->rotation() : glm::quat(1, 0, 0, 0);
            // A local rotation q appears in the world as parent * q. Turning that by delta and
            // taking the parent off again gives inverse(parent) * delta * parent * q, which is
            // plain delta * q without a parent. The parent is read afresh on each call, so the
            // axes stay the world's even if it turns meanwhile.
            Write(glm::inverse(parent) * delta * parent * m_startQuat);
            return;
        }
        }
    }

private:
    // Only Fast takes the short way, separately for each axis; other modes keep the difference
    // whole.
    glm::vec3 ChangeTo(const glm::vec3& diff) const {
        if (m_mode != RotateMode::Fast) return diff;
        return {WrapAngle(diff.x), WrapAngle(diff.y), WrapAngle(diff.z)};
    }
    glm::quat Read() const { return m_local ? m_t->localRotation() : m_t->rotation(); }
    void Write(const glm::quat& q) const {
        if (m_local)
            m_t->SetLocalRotation(q);
        else
            m_t->SetRotation(q);
    }

    // Not owned; it must still exist whenever Read or Write runs.
    Transform* m_t;
    bool m_local;
    // End angles, a turn to add, or the start angles for MakeFrom, depending on mode and the
    // relative flag.
    glm::vec3 m_input;
    RotateMode m_mode;
    glm::vec3 m_startEuler{0.0f};
    // Degrees covered by one pass of t from 0 to 1.
    glm::vec3 m_change{0.0f};
    // Apply uses this only in the axis-adding modes, which is why MakeFrom can leave it at
    // identity.
    glm::quat m_startQuat{1, 0, 0, 0};
    bool m_fromSet = false;
};

// A straight move to the end with parabolic hops added on the up axis.
class JumpTween final : public detail::TweenCore {
public:
    // The hop count is raised to at least 1, so zero or a negative number still gives a single
    // arc.
    JumpTween(Transform* t, bool local, const glm::vec3& end, float power, int jumps)
        : m_t(t), m_local(local), m_input(end), m_power(power), m_jumps(std::max(1, jumps)) {}

protected:
    void Startup() override {
        m_start = m_local ? m_t->localPosition() : m_t->position();
        // SetRelative lands on the sequence the jump comes wrapped in.
        const bool relative = m_relative || (m_parent && m_parent->m_relative);
        // The relative flag takes effect here and not later, so it must be set before the jump
        // starts.
        m_end = relative ? m_start + m_input : m_input;
    }
    void Apply(float t, int increment) override {
        const glm::vec3 step = m_end - m_start;
        // Only the straight line carries the increment: with increment 1 the path sets out from
        // the previous landing point and the hops repeat on top.
        glm::vec3 p = m_start + step * (t + static_cast<float>(increment));
        const float phase = t * static_cast<float>(m_jumps);
        // Place within the present hop, 0..1. It is forced to zero at the end so that no hop
        // height is left over on landing.
        const float f = t >= 1.0f ? 0.0f : phase - std::floor(phase);
        // 4f(1 - f) is 0 at both ends of a hop and 1 in the middle, so m_power is the height above
        // the line. With 2 jumps, t = 0.25 is the top of the first hop and t = 0.5 is back on the
        // line.
        p.y += m_power * 4.0f * f * (1.0f - f);
        if (m_local)
            m_t->SetLocalPosition(p);
        else
            m_t->SetPosition(p);
    }

private:
    Transform* m_t;
    bool m_local;
    glm::vec3 m_input;
    float m_power;
    int m_jumps;
    glm::vec3 m_start{0.0f};
    glm::vec3 m_end{0.0f};
};

Sequence Jump(Transform* t, bool local, const glm::vec3& end, float power, int jumps, float duration) {
    auto core = detail::MakeTweenCore<JumpTween>(t, local, end, power, jumps);
    core->SetTarget(t);
    Tween jump = Tweens::Register(std::move(core), duration);
    // The sequence below carries the ease; another one here would bend the motion twice.
    jump.SetEase(Ease::Linear);
    // A sequence around the hop so that ease, delay and relative apply to the whole jump.
    Sequence s = Tweens::NewSequence();
    // Callers receive only the sequence, so the target is set on it as well as on the hop inside.
    s.Append(jump).SetTarget(t).SetEase(Tweens::defaultEase);
    return s;
}

Tween Rotate(Transform* t, bool local, const glm::vec3& end, float duration, RotateMode mode) {
    auto core = detail::MakeTweenCore<RotateTween>(t, local, end, mode);
    core->SetTarget(t);
    return Tweens::Register(std::move(core), duration);
}

// Shakes and punches take no end value: the getter gives the value they start from and also come
// back to.
Tween ShakeOf(Transform* t, float duration, const glm::vec3& strength, int vibrato, float randomness,
              bool fadeOut, detail::Vec3Getter getter, detail::Vec3Setter setter) {
    auto core = detail::MakeTweenCore<detail::ShakeTween>(std::move(getter), std::move(setter), strength, vibrato,
                                                     randomness, fadeOut);
    core->SetTarget(t);
    return Tweens::Register(std::move(core), duration);
}

Tween PunchOf(Transform* t, const glm::vec3& punch, float duration, int vibrato, float elasticity,
              detail::Vec3Getter getter, detail::Vec3Setter setter) {
    auto core = detail::MakeTweenCore<detail::PunchTween>(std::move(getter), std::move(setter), punch, vibrato,
                                                     elasticity);
    core->SetTarget(t);
    return Tweens::Register(std::move(core), duration);
}

} // namespace

// Works in world space, so while it runs the written position does not depend on the parent's.
Tween DOMove(Transform* t, const glm::vec3& endValue, float duration) {
    if (!t) return Missing("DOMove");
    return Make(
        t, [t] { return t->position(); }, [t](const glm::vec3& p) { t->SetPosition(p); }, endValue, duration);
}

Tween DOMoveX(Transform* t, float endValue, float duration) {
    if (!t) return Missing("DOMoveX");
    return Make(
        t, [t] { return t->position().x; },
        [t](float v) {
            // The position is read again at each write so that only x changes, and tweens on y or
            // z can run alongside.
            glm::vec3 p = t->position();
            p.x = v;
            t->SetPosition(p);
        },
        endValue, duration);
}

Tween DOMoveY(Transform* t, float endValue, float duration) {
    if (!t) return Missing("DOMoveY");
    return Make(
        t, [t] { return t->position().y; },
        [t](float v) {
            glm::vec3 p = t->position();
            p.y = v;
            t->SetPosition(p);
        },
        endValue, duration);
}

Tween DOMoveZ(Transform* t, float endValue, float duration) {
    if (!t) return Missing("DOMoveZ");
    return Make(
        t, [t] { return t->position().z; },
        [t](float v) {
            glm::vec3 p = t->position();
            p.z = v;
            t->SetPosition(p);
        },
        endValue, duration);
}

// Works in the parent's space, so the transform goes along with a moving parent while it tweens.
Tween DOLocalMove(Transform* t, const glm::vec3& endValue, float duration) {
    if (!t) return Missing("DOLocalMove");
    return Make(
        t, [t] { return t->localPosition(); }, [t](const glm::vec3& p) { t->SetLocalPosition(p); }, endValue,
        duration);
}

Tween DOLocalMoveX(Transform* t, float endValue, float duration) {
    if (!t) return Missing("DOLocalMoveX");
    return Make(
        t, [t] { return t->localPosition().x; },
        [t](float v) {
            // As in DOMoveX the other two axes are taken fresh, here from the local position.
            glm::vec3 p = t->localPosition();
            p.x = v;
            t->SetLocalPosition(p);
        },
        endValue, duration);
}

Tween DOLocalMoveY(Transform* t, float endValue, float duration) {
    if (!t) return Missing("DOLocalMoveY");
    return Make(
        t, [t] { return t->localPosition().y; },
        [t](float v) {
            glm::vec3 p = t->localPosition();
            p.y = v;
            t->SetLocalPosition(p);
        },
        endValue, duration);
}

Tween DOLocalMoveZ(Transform* t, float endValue, float duration) {
    if (!t) return Missing("DOLocalMoveZ");
    return Make(
        t, [t] { return t->localPosition().z; },
        [t](float v) {
            glm::vec3 p = t->localPosition();
            p.z = v;
            t->SetLocalPosition(p);
        },
        endValue, duration);
}

Sequence DOJump(Transform* t, const glm::vec3& endValue, float jumpPower, int numJumps, float duration) {
    if (!t) {
        // Missing returns a Tween, not the Sequence needed here, so it is called for its log line
        // alone.
        Missing("DOJump");
        return Sequence();
    }
    return Jump(t, false, endValue, jumpPower, numJumps, duration);
}

Sequence DOLocalJump(Transform* t, const glm::vec3& endValue, float jumpPower, int numJumps, float duration) {
    if (!t) {
        Missing("DOLocalJump");
        return Sequence();
    }
    return Jump(t, true, endValue, jumpPower, numJumps, duration);
}

// The mode decides what endValue means, in degrees: end angles for the two Fast modes, a turn to
// add for the axis modes.
Tween DORotate(Transform* t, const glm::vec3& endValue, float duration, RotateMode mode) {
    if (!t) return Missing("DORotate");
    return Rotate(t, false, endValue, duration, mode);
}

Tween DOLocalRotate(Transform* t, const glm::vec3& endValue, float duration, RotateMode mode) {
    if (!t) return Missing("DOLocalRotate");
    return Rotate(t, true, endValue, duration, mode);
}

// The end is an orientation, which cannot express extra full turns; DORotate with FastBeyond360
// can.
Tween DORotateQuaternion(Transform* t, const glm::quat& endValue, float duration) {
    if (!t) return Missing("DORotateQuaternion");
    return Make(
        t, [t] { return t->rotation(); }, [t](const glm::quat& q) { t->SetRotation(q); }, endValue, duration);
}

Tween DOLocalRotateQuaternion(Transform* t, const glm::quat& endValue, float duration) {
    if (!t) return Missing("DOLocalRotateQuaternion");
    return Make(
        t, [t] { return t->localRotation(); }, [t](const glm::quat& q) { t->SetLocalRotation(q); }, endValue,
        duration);
}

Tween DOLookAt(Transform* t, const glm::vec3& worldTarget, float duration, const glm::vec3& up) {
    if (!t) return Missing("DOLookAt");
    auto getter = [t] { return t->rotation(); };
    auto setter = [t](const glm::quat& q) { t->SetRotation(q); };
    // The end depends on where the transform stands, so identity is passed here and m_resolveEnd
    // is given the job of working it out.
    auto core = detail::MakeTweenCore<detail::ValueTween<glm::quat, decltype(getter), decltype(setter)>>(
        getter, setter, glm::quat(1, 0, 0, 0));
    // worldTarget and up are copied, so a target that moves later is not followed. The transform's
    // own position is read when this callback runs, not when DOLookAt is called.
    core->m_resolveEnd = [t, worldTarget, up](const glm::quat& start) {
        const glm::vec3 dir = worldTarget - t->position();
        // Standing on the target leaves no direction to normalise, so the start rotation doubles
        // as the end.
        if (glm::length(dir) < 1e-6f) return start;
        const glm::vec3 fwd = glm::normalize(dir);
        glm::vec3 u = glm::length(up) < 1e-6f ? glm::vec3(0, 1, 0) : glm::normalize(up);
        // Looking straight up with up = (0, 1, 0) gives a dot product of 1. Parallel vectors leave
        // the sideways axis undefined, so (0, 0, 1) stands in.
        if (std::abs(glm::dot(fwd, u)) > 0.9999f) u = glm::vec3(0, 0, 1);
        // Left-handed form: the rotation turns +z to point along fwd.
        return glm::quatLookAtLH(fwd, u);
    };
    core->SetTarget(t);
    return Tweens::Register(std::move(core), duration);
}

Tween DOScale(Transform* t, const glm::vec3& endValue, float duration) {
    if (!t) return Missing("DOScale");
    return Make(
        t, [t] { return t->localScale(); }, [t](const glm::vec3& s) { t->SetLocalScale(s); }, endValue,
        duration);
}

// One factor for all three axes; the null check is left to the vector overload.
Tween DOScale(Transform* t, float endValue, float duration) {
    return DOScale(t, glm::vec3(endValue), duration);
}

Tween DOScaleX(Transform* t, float endValue, float duration) {
    if (!t) return Missing("DOScaleX");
    return Make(
        t, [t] { return t->localScale().x; },
        [t](float v) {
            // Reading the scale here keeps y and z as other tweens or game code last set them.
            glm::vec3 s = t->localScale();
            s.x = v;
            t->SetLocalScale(s);
        },
        endValue, duration);
}

Tween DOScaleY(Transform* t, float endValue, float duration) {
    if (!t) return Missing("DOScaleY");
    return Make(
        t, [t] { return t->localScale().y; },
        [t](float v) {
            glm::vec3 s = t->localScale();
            s.y = v;
            t->SetLocalScale(s);
        },
        endValue, duration);
}

Tween DOScaleZ(Transform* t, float endValue, float duration) {
    if (!t) return Missing("DOScaleZ");
    return Make(
        t, [t] { return t->localScale().z; },
        [t](float v) {
            glm::vec3 s = t->localScale();
            s.z = v;
            t->SetLocalScale(s);
        },
        endValue, duration);
}

// The offset is added to the local position, so punch points along the parent's axes. Duration
// also sets the number of swings: vibrato 10 over 0.5 s gives 5.
Tween DOPunchPosition(Transform* t, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    if (!t) return Missing("DOPunchPosition");
    return PunchOf(
        t, punch, duration, vibrato, elasticity, [t] { return t->localPosition(); },
        [t](const glm::vec3& p) { t->SetLocalPosition(p); });
}

Tween DOPunchScale(Transform* t, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    if (!t) return Missing("DOPunchScale");
    return PunchOf(
        t, punch, duration, vibrato, elasticity, [t] { return t->localScale(); },
        [t](const glm::vec3& s) { t->SetLocalScale(s); });
}

// The punch is added to the Euler angles, each axis on its own, and is not composed as a rotation.
Tween DOPunchRotation(Transform* t, const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    if (!t) return Missing("DOPunchRotation");
    return PunchOf(
        t, punch, duration, vibrato, elasticity, [t] { return t->localEulerAngles(); },
        [t](const glm::vec3& e) { t->SetLocalEulerAngles(e); });
}

// A strength with z = 0 keeps the shake in the xy plane: (1, 0.5, 0) reaches at most 1 along x and
// 0.5 along y.
Tween DOShakePosition(Transform* t, float duration, const glm::vec3& strength, int vibrato, float randomness,
                      bool fadeOut) {
    if (!t) return Missing("DOShakePosition");
    return ShakeOf(
        t, duration, strength, vibrato, randomness, fadeOut, [t] { return t->localPosition(); },
        [t](const glm::vec3& p) { t->SetLocalPosition(p); });
}

// Equal strength on each axis, so a nonzero value shakes in all three dimensions and not in a
// plane.
Tween DOShakePosition(Transform* t, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
    return DOShakePosition(t, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

// Strength bounds the offset of each Euler angle; with z = 0 only the x and y angles shake.
Tween DOShakeRotation(Transform* t, float duration, const glm::vec3& strength, int vibrato, float randomness,
                      bool fadeOut) {
    if (!t) return Missing("DOShakeRotation");
    return ShakeOf(
        t, duration, strength, vibrato, randomness, fadeOut, [t] { return t->localEulerAngles(); },
        [t](const glm::vec3& e) { t->SetLocalEulerAngles(e); });
}

Tween DOShakeRotation(Transform* t, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
    return DOShakeRotation(t, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

// Offsets are added to the scale, not multiplied into it: strength 0.5 on a scale of 2 stays
// within 1.5..2.5.
Tween DOShakeScale(Transform* t, float duration, const glm::vec3& strength, int vibrato, float randomness,
                   bool fadeOut) {
    if (!t) return Missing("DOShakeScale");
    return ShakeOf(
        t, duration, strength, vibrato, randomness, fadeOut, [t] { return t->localScale(); },
        [t](const glm::vec3& s) { t->SetLocalScale(s); });
}

Tween DOShakeScale(Transform* t, float duration, float strength, int vibrato, float randomness,
                   bool fadeOut) {
    return DOShakeScale(t, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

// The lambdas keep the RectTransform type, which the anchored position needs, while Make takes the
// same pointer as a Transform for the target.
Tween DOAnchorPos(RectTransform* rt, const glm::vec2& endValue, float duration) {
    if (!rt) return Missing("DOAnchorPos");
    return Make(
        rt, [rt] { return rt->anchoredPosition(); }, [rt](const glm::vec2& p) { rt->SetAnchoredPosition(p); },
        endValue, duration);
}

Tween DOAnchorPosX(RectTransform* rt, float endValue, float duration) {
    if (!rt) return Missing("DOAnchorPosX");
    return Make(
        rt, [rt] { return rt->anchoredPosition().x; },
        [rt](float v) {
            // y is read at the moment of writing, so a DOAnchorPosY running alongside keeps its
            // effect.
            rt->SetAnchoredPosition({v, rt->anchoredPosition().y});
        },
        endValue, duration);
}

Tween DOAnchorPosY(RectTransform* rt, float endValue, float duration) {
    if (!rt) return Missing("DOAnchorPosY");
    return Make(
        rt, [rt] { return rt->anchoredPosition().y; },
        [rt](float v) {
            rt->SetAnchoredPosition({rt->anchoredPosition().x, v});
        },
        endValue, duration);
}

// sizeDelta is a plain member, so the lambdas read and assign it directly instead of going through
// a setter.
Tween DOSizeDelta(RectTransform* rt, const glm::vec2& endValue, float duration) {
    if (!rt) return Missing("DOSizeDelta");
    return Make(
        rt, [rt] { return rt->sizeDelta; }, [rt](const glm::vec2& s) { rt->sizeDelta = s; }, endValue,
        duration);
}

} // namespace engine
