#pragma once
// Making tweens and controlling them all. Everything acts on the current scene's TweenSystem; without a
// current scene nothing runs and a developer line says so.
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class TweenSystem;

class Tweens {
public:
    // The ease of tweens made from now on when they set none (sequences default to Linear).
    static Ease defaultEase;

    // A tween of any value through a getter and a setter: float, int, glm::vec2/vec3/vec4 (colours),
    // glm::quat or std::string (typewriter text, rich-text tags kept whole). The value type is the
    // getter's return type.
    template <class Getter, class Setter, class T = std::remove_cvref_t<std::invoke_result_t<Getter&>>>
    static Tween To(Getter getter, Setter setter, const std::type_identity_t<T>& endValue, float duration) {
        static_assert(detail::TweenValue<T>::kSupported, "no tween for this value type");
        static_assert(std::is_invocable_v<Setter&, const T&>, "the setter must take the getter's value type");
        return Register(detail::MakeTweenCore<detail::ValueTween<T, Getter, Setter>>(std::move(getter),
                                                                                std::move(setter), endValue),
                        duration);
    }
    // A text tween with rich text switched off (tags are typed as plain characters).
    template <class Getter, class Setter>
    static Tween ToPlainText(Getter getter, Setter setter, const std::string& endValue, float duration) {
        auto core = detail::MakeTweenCore<detail::ValueTween<std::string, Getter, Setter>>(
            std::move(getter), std::move(setter), endValue);
        core->m_richText = false;
        return Register(std::move(core), duration);
    }

    static Sequence NewSequence();
    // A sequence that waits `delay` seconds and then calls fn.
    static Sequence DelayedCall(float delay, std::function<void()> fn, bool unscaled = false);

    // Shakes a vector about its start value: `vibrato` moves per second, each turning up to `randomness`
    // degrees away from straight back; a zero strength axis stays still. Ends on the start value.
    static Tween Shake(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                       float duration, const glm::vec3& strength, int vibrato = 10, float randomness = 90.0f,
                       bool fadeOut = true);
    // Swings a vector towards start + punch and back, `vibrato` swings per second; `elasticity` 0..1 is how
    // far it swings past the start. Ends on the start value.
    static Tween Punch(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                       const glm::vec3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);

    static void KillById(const TweenId& id, bool complete = false);
    static void KillByTarget(const Object* target, bool complete = false);
    template <class T> static void KillByTarget(const Ref<T>& target, bool complete = false) {
        KillByTarget(static_cast<const Object*>(target.Get()), complete);
    }
    static void KillAll(bool complete = false);
    static void CompleteById(const TweenId& id);

    // Pauses the tweens that exist now; tweens made later run.
    static void PauseAll();
    // Plays every paused tween.
    static void PlayAll();
    static void PauseById(const TweenId& id);
    static void PlayById(const TweenId& id);
    static void PauseByTarget(const Object* target);
    static void PlayByTarget(const Object* target);

    // A live tween with that id or target (paused ones count).
    static bool IsTweening(const TweenId& id);
    template <class T>
    requires std::derived_from<T, Object>
    static bool IsTweening(const T* target) { return IsTweeningTarget(target); }
    template <class T> static bool IsTweening(const Ref<T>& target) { return IsTweeningTarget(target.Get()); }
    static int Count();

    // The current scene's system, or null without a scene.
    static TweenSystem* System();
    // Puts a made tween into the current scene with the usual defaults.
    static Tween Register(std::shared_ptr<detail::TweenCore> core, float duration);

private:
    static bool IsTweeningTarget(const Object* target);
};

} // namespace engine
