#pragma once
// Handles to live tweens and sequences. A handle is weak: once its tween has finished or been killed the
// handle reads as inactive and every call on it does nothing, so keeping stale handles is harmless.
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

namespace detail {
class TweenCore;
}

// Options and controls shared by tweens and sequences; setters return the handle for chaining.
// Options take effect when set before the tween first runs; a tween placed in a sequence is driven by the
// sequence (its own Pause, Play, Kill and Complete do nothing).
template <class Self> class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<detail::TweenCore> core) : m_core(std::move(core)) {}

    Self& SetEase(Ease ease);
    // overshootOrAmplitude: the overshoot of Back curves, the amplitude of Elastic ones.
    Self& SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f);
    Self& SetDelay(float seconds);
    // loops -1 repeats without end; 0 and 1 both play once.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    Self& SetRelative(bool relative = true);
    Self& SetId(TweenId id);
    Self& SetTarget(const Object* target);
    template <class T> Self& SetTarget(const Ref<T>& target) {
        return SetTarget(static_cast<const Object*>(target.Get()));
    }
    // true: runs on real time, untouched by the time scale.
    Self& SetUpdate(bool unscaled);
    // false keeps a finished tween alive (for Restart) until it is killed.
    Self& SetAutoKill(bool autoKill);
    Self& OnStart(std::function<void()> fn);
    Self& OnUpdate(std::function<void()> fn);
    Self& OnStepComplete(std::function<void()> fn);
    Self& OnComplete(std::function<void()> fn);
    Self& OnKill(std::function<void()> fn);

    void Pause();
    void Play();
    void TogglePause();
    void Restart();
    void Rewind();
    // Kill without completing runs no OnComplete; OnKill runs either way.
    void Kill(bool complete = false);
    void Complete();

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds run, delay excluded.
    float Elapsed(bool includeLoops = true) const;
    // One loop, or all loops (infinity for endless ones); delay excluded.
    float Duration(bool includeLoops = true) const;
    float Delay() const;
    int Loops() const;
    int CompletedLoops() const;
    explicit operator bool() const { return IsActive(); }

    const std::weak_ptr<detail::TweenCore>& Core() const { return m_core; }

protected:
    // The live core, or null once the tween has finished or was killed.
    std::shared_ptr<detail::TweenCore> Live() const;
    Self& Me() { return static_cast<Self&>(*this); }

    std::weak_ptr<detail::TweenCore> m_core;
};

class Tween : public TweenHandle<Tween> {
public:
    using TweenHandle<Tween>::TweenHandle;
    // Runs from `value` to the current value instead, jumping to `value` at once
    // (`relative`: from current + value).
    Tween& From(bool relative = false);
    template <class T> Tween& From(const T&) = delete; // the from value is the tween's end value
};

class Sequence : public TweenHandle<Sequence> {
public:
    using TweenHandle<Sequence>::TweenHandle;
    operator Tween() const { return Tween(m_core); }

    // Items are added before the sequence first runs (the frame after it was made).
    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween); // at the start of the last added item
    Sequence& Insert(float atTime, const Tween& tween);
    Sequence& Prepend(const Tween& tween); // everything else moves later by its length
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atTime, std::function<void()> fn);
    Sequence& PrependCallback(std::function<void()> fn);
};

extern template class TweenHandle<Tween>;
extern template class TweenHandle<Sequence>;

} // namespace engine
