#pragma once
// The live state of one tween or sequence. Owned by the scene's TweenSystem (or by the sequence it sits
// in); game code only ever holds weak handles (Tween, Sequence).
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/TweenTypes.h"

namespace engine::detail {

class TweenCore {
    unsigned m_gotoSerial = 0; // bumped by every move, rewind and kill (see Interrupted)

public:
    virtual ~TweenCore() = default;

    // What the frame's advance reads comes first, so a running tween costs few cache lines;
    // callbacks, the id and the sequence link sit after it.

    // State.
    double m_position = 0.0; // time since the tween began, delay included
    int m_completedLoops = 0;
    int m_parentIncrement = 0; // whole runs added by an enclosing sequence's incremental loops
    bool m_started = false;    // start values captured
    bool m_advanced = false;   // has had at least one update
    bool m_playing = true;
    bool m_complete = false;
    bool m_killed = false;

    // Settings, fixed before the tween first runs.
    bool m_relative = false;
    bool m_unscaled = false;
    bool m_autoKill = true;
    float m_delay = 0.0f;
    float m_duration = 0.0f; // one loop
    int m_loops = 1;         // -1: without end
    LoopType m_loopType = LoopType::Restart;
    Ease m_ease = Ease::OutQuad;
    float m_easeParam = -1.0f;
    float m_easePeriod = 0.0f;
    TweenCore* m_parent = nullptr; // the sequence this tween sits in
    const Object* m_target = nullptr;
    LifeHandle m_targetLife;

    // Callbacks live apart, made on first use: most tweens have none.
    struct Callbacks {
        std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
    };
    Callbacks& On() {
        if (!m_callbacks) m_callbacks = std::make_unique<Callbacks>();
        return *m_callbacks;
    }
    std::unique_ptr<Callbacks> m_callbacks;
    TweenId m_id;

    bool TargetAlive() const { return !m_target || m_targetLife.Alive(); }
    void SetTarget(const Object* target);
    bool Matches(const Object* target) const { return target && m_target == target && TargetAlive(); }
    virtual bool IsSequence() const { return false; }

    double FullDuration() const; // all loops, delay excluded; infinite for endless loops
    double TotalDuration() const { return m_delay + FullDuration(); }
    // Whole runs a finished run of this tween leaves behind (what an incremental parent loop adds up).
    int NetRunsPerPlay() const;

    // Moves to a point of the timeline (delay included), applying values and firing callbacks.
    void Goto(double position);
    // Back to the start values, no callbacks.
    void Rewind();
    void Complete();
    // Kill, firing OnKill (after OnComplete when completing). Silent when the target is gone.
    void Kill(bool complete);
    void KillSilently();

    // Makes a value tween run from `value` (or current + value) to the current value. False when the
    // tween kind has no such form.
    virtual bool MakeFrom(bool /*relative*/) { return false; }

protected:
    // First run: capture start values.
    virtual void Startup() {}
    // Shows the point `elapsed` (delay excluded) coming from `previous`.
    virtual void RenderTo(double previous, double elapsed);
    // Applies the value at eased progress t of a run, `increment` whole runs further on.
    virtual void Apply(float /*t*/, int /*increment*/) {}
    virtual void RewindContent();
    virtual void OnKilled(bool /*fireCallbacks*/) {}

    // True when a callback killed, completed or moved this tween: the caller must stop at once.
    bool Interrupted(unsigned serial) const { return m_killed || serial != m_gotoSerial; }
    unsigned GotoSerial() const { return m_gotoSerial; }
    float EaseAt(float t) const { return EvaluateEase(m_ease, t, m_easeParam, m_easePeriod); }
    void Fire(const std::function<void()>& fn);

private:
    void KillInternal(bool fireCallbacks);
    int CompletedLoopsAt(double elapsed) const;
};

} // namespace engine::detail
