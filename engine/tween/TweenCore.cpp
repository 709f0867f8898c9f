#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {

namespace {
// Frame times summed as floats land a hair short of exact ends; this closes the gap.
constexpr double kEndSnap = 1e-6;
constexpr int kMaxStepCallbacksPerUpdate = 1000;
} // namespace

void TweenCore::SetTarget(const Object* target) {
    m_target = target;
    m_targetLife = target ? target->Life() : LifeHandle{};
}

double TweenCore::FullDuration() const {
    if (m_duration <= 0.0f) return 0.0;
    if (m_loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(m_duration) * std::max(1, m_loops);
}

int TweenCore::NetRunsPerPlay() const {
    const int loops = std::max(1, m_loops);
    switch (m_loopType) {
    case LoopType::Incremental:
        return loops;
    case LoopType::Yoyo:
        return loops % 2;
    case LoopType::Restart:
        break;
    }
    return 1;
}

int TweenCore::CompletedLoopsAt(double elapsed) const {
    if (m_duration <= 0.0f || elapsed >= FullDuration()) return std::max(1, m_loops);
    const double q = elapsed / m_duration;
    return q > 1e9 ? 1000000000 : static_cast<int>(std::floor(q));
}

void TweenCore::Fire(const std::function<void()>& fn) {
    if (!fn) return;
    // A copy, so a callback that replaces or clears its own slot keeps running safely.
    auto copy = fn;
    copy();
}

void TweenCore::RenderTo(double /*previous*/, double elapsed) {
    int loop = 0;
    float frac = 1.0f;
    if (m_duration <= 0.0f || elapsed >= FullDuration()) {
        loop = std::max(1, m_loops) - 1;
    } else if (elapsed <= 0.0) {
        frac = 0.0f;
    } else {
        // A loop owns its end point: exactly one duration in shows the end of loop 0.
        const double q = elapsed / m_duration;
        const double index = std::max(0.0, std::ceil(q) - 1.0);
        loop = index > 1e9 ? 1000000000 : static_cast<int>(index);
        frac = static_cast<float>(std::min(1.0, q - index));
    }
    if (m_loopType == LoopType::Yoyo && (loop & 1)) frac = 1.0f - frac;
    const int increment = (m_loopType == LoopType::Incremental ? loop : 0) + m_parentIncrement;
    Apply(EaseAt(frac), increment);
}

void TweenCore::RewindContent() {
    Apply(EaseAt(0.0f), m_parentIncrement);
}

void TweenCore::Goto(double position) {
    if (m_killed) return;
    if (!TargetAlive()) {
        KillSilently();
        return;
    }
    const unsigned serial = ++m_gotoSerial;
    const double total = TotalDuration();
    if (position >= total - kEndSnap) position = total;
    if (position < 0.0) position = 0.0;
    const double previous = m_position;
    m_position = position;
    m_advanced = true;

    if (position < m_delay && position < total) {
        // Inside the delay (or moved back into it): the start values show once the tween has begun.
        if (m_started && previous > position) RenderTo(std::max(0.0, previous - m_delay), 0.0);
        m_complete = false;
        m_completedLoops = 0;
        return;
    }
    if (!m_started) {
        m_started = true;
        Startup();
        if (Interrupted(serial)) return;
        if (m_callbacks) Fire(m_callbacks->onStart);
        if (Interrupted(serial)) return;
    }

    const double elapsed = position - m_delay;
    RenderTo(std::max(0.0, previous - m_delay), elapsed);
    if (Interrupted(serial)) return;
    if (m_callbacks && m_callbacks->onUpdate) {
        m_callbacks->onUpdate();
        if (Interrupted(serial)) return;
    }

    const int done = CompletedLoopsAt(elapsed);
    if (done < m_completedLoops) m_completedLoops = done;
    if (done - m_completedLoops > kMaxStepCallbacksPerUpdate)
        m_completedLoops = done - kMaxStepCallbacksPerUpdate;
    while (m_completedLoops < done) {
        ++m_completedLoops;
        if (m_callbacks && m_callbacks->onStepComplete) {
            Fire(m_callbacks->onStepComplete);
            if (Interrupted(serial)) return;
        }
    }

    if (position < total) {
        m_complete = false;
        return;
    }
    if (m_complete) return;
    m_complete = true;
    if (m_callbacks) Fire(m_callbacks->onComplete);
    if (Interrupted(serial)) return;
    if (!m_parent && m_autoKill) KillInternal(true);
}

void TweenCore::Rewind() {
    if (m_killed) return;
    ++m_gotoSerial; // stops a Goto that a callback interrupted with this rewind
    m_position = 0.0;
    m_complete = false;
    m_completedLoops = 0;
    if (m_started && TargetAlive()) RewindContent();
}

void TweenCore::Complete() {
    // Already at the end: a callback of the completing update asked again.
    if (m_killed || m_complete || m_position >= TotalDuration()) return;
    if (m_loops < 0) {
        // An endless tween completes at the end of the loop it is in.
        const double elapsed = std::max(0.0, m_position - m_delay);
        m_loops = (m_duration > 0.0f ? static_cast<int>(std::floor(elapsed / m_duration)) : 0) + 1;
    }
    Goto(TotalDuration());
}

void TweenCore::Kill(bool complete) {
    if (m_killed) return;
    if (complete) {
        Complete();
        if (m_killed) return; // completing killed it, OnKill included
    }
    KillInternal(true);
}

void TweenCore::KillSilently() {
    KillInternal(false);
}

void TweenCore::KillInternal(bool fireCallbacks) {
    if (m_killed) return;
    m_killed = true;
    ++m_gotoSerial;
    const bool fire = fireCallbacks && TargetAlive();
    OnKilled(fire);
    if (fire && m_callbacks && m_callbacks->onKill) {
        auto fn = std::move(m_callbacks->onKill);
        m_callbacks->onKill = nullptr;
        fn();
    }
}

} // namespace engine::detail
