#pragma once
// A tween of one value reached through a getter and a setter.
#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/TextTyping.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

// How each value kind is added (relative tweens) and interpolated. `t` may leave [0, 1] (Back, Elastic);
// `increment` counts whole runs already added by incremental loops.
template <class T> struct TweenValue { static constexpr bool kSupported = false; };

template <class T> struct ArithmeticTweenValue {
    static constexpr bool kSupported = true;
    static T Add(const T& a, const T& b) { return a + b; }
    static T At(const T& start, const T& end, float t, int increment, bool) {
        return start + (end - start) * (t + static_cast<float>(increment));
    }
};

template <> struct TweenValue<float> : ArithmeticTweenValue<float> {};
template <> struct TweenValue<glm::vec2> : ArithmeticTweenValue<glm::vec2> {};
template <> struct TweenValue<glm::vec3> : ArithmeticTweenValue<glm::vec3> {};
template <> struct TweenValue<glm::vec4> : ArithmeticTweenValue<glm::vec4> {};

template <> struct TweenValue<int> {
    static constexpr bool kSupported = true;
    static int Add(int a, int b) { return a + b; }
    static int At(int start, int end, float t, int increment, bool) {
        const float v = static_cast<float>(start) + static_cast<float>(end - start) * (t + increment);
        return static_cast<int>(std::lround(v));
    }
};

template <> struct TweenValue<glm::quat> {
    static constexpr bool kSupported = true;
    // Relative rotations compose: the end is the start turned further by the given rotation.
    static glm::quat Add(const glm::quat& a, const glm::quat& b) { return a * b; }
    static glm::quat At(const glm::quat& start, const glm::quat& end, float t, int, bool) {
        return glm::normalize(glm::slerp(start, end, t));
    }
};

template <> struct TweenValue<std::string> {
    static constexpr bool kSupported = true;
    static std::string Add(const std::string& a, const std::string& b) { return a + b; }
    static std::string At(const std::string& start, const std::string& end, float t, int, bool richText) {
        return TextTyping::At(start, end, t, richText);
    }
};

template <class T, class Getter, class Setter> class ValueTween final : public TweenCore {
public:
    ValueTween(Getter getter, Setter setter, T endValue)
        : m_get(std::move(getter)), m_set(std::move(setter)), m_input(std::move(endValue)) {}

    bool MakeFrom(bool relative) override {
        if (m_started) return false;
        if (!TargetAlive()) return true;
        m_end = m_get();
        m_start = relative ? TweenValue<T>::Add(m_end, m_input) : m_input;
        m_fromSet = true;
        m_set(m_start);
        return true;
    }

protected:
    void Startup() override {
        if (m_fromSet) return;
        m_start = m_get();
        if (m_resolveEnd)
            m_end = m_resolveEnd(m_start);
        else
            m_end = m_relative ? TweenValue<T>::Add(m_start, m_input) : m_input;
    }
    void Apply(float t, int increment) override {
        m_set(TweenValue<T>::At(m_start, m_end, t, increment, m_richText));
    }

private:
    Getter m_get;
    Setter m_set;
    T m_start{};
    T m_end{};
    T m_input;
    bool m_fromSet = false;

public:
    bool m_richText = true;
    // End value worked out from the start value when the tween begins (look-at and the like).
    std::function<T(const T&)> m_resolveEnd;
};

} // namespace engine::detail
