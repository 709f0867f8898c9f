/*
 * Turns calls on weak Tween and Sequence handles into changes on the shared core that holds a
 * tween's state. Each call locks the core first and does nothing when it is gone, so setters still
 * return the handle and chains carry on. Setters write fields or callback slots that TweenCore
 * reads as Goto moves it, while the controls drive Rewind, Complete and Kill. A core with a parent
 * belongs to its sequence, so the play controls here leave it alone. The Sequence builders check
 * both sides, then hand the item to SequenceCore.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// A killed core can outlast its kill while something still holds it, so the flag is tested as well
// as the lock. The returned shared_ptr keeps the core alive for the rest of the call, even if a
// callback drops its other owners.
template <class Self> std::shared_ptr<detail::TweenCore> TweenHandle<Self>::Live() const {
    auto c = m_core.lock();
    if (!c || c->m_killed) return nullptr;
    return c;
}

template <class Self> Self& TweenHandle<Self>::SetEase(Ease ease) {
    if (auto c = Live()) {
        c->m_ease = ease;
        // Clears what an earlier call with parameters may have left, so the plain form doesn't
        // inherit another curve's overshoot or period.
        c->m_easeParam = -1.0f;
        c->m_easePeriod = 0.0f;
    }
    return Me();
}

template <class Self> Self& TweenHandle<Self>::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (auto c = Live()) {
        c->m_ease = ease;
        c->m_easeParam = std::max(0.0f, overshootOrAmplitude);
        c->m_easePeriod = std::max(0.0f, period);
    }
    return Me();
}

template <class Self> Self& TweenHandle<Self>::SetDelay(float seconds) {
    if (auto c = Live()) {
        // m_advanced is set by the first Goto, even one that is still inside the delay, so the
        // delay is fixed from the first update on.
        if (c->m_advanced || c->m_parent)
            Log::Warn("Tween: SetDelay after the tween started or joined a sequence is ignored");
        else
            c->m_delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    }
    return Me();
}

template <class Self> Self& TweenHandle<Self>::SetLoops(int loops, LoopType type) {
    if (auto c = Live()) {
        if (c->m_parent) {
            Log::Warn("Tween: SetLoops on a tween inside a sequence is ignored; set it before adding");
        } else {
            // Stores -1 for any negative count and at least 1 otherwise: -5 becomes -1, 0 becomes
            // 1.
            c->m_loops = loops < 0 ? -1 : std::max(1, loops);
            c->m_loopType = type;
        }
    }
    return Me();
}

template <class Self> Self& TweenHandle<Self>::SetRelative(bool relative) {
    if (auto c = Live()) c->m_relative = relative;
    return Me();
}

template <class Self> Self& TweenHandle<Self>::SetId(TweenId id) {
    if (auto c = Live()) c->m_id = std::move(id);
    return Me();
}

template <class Self> Self& TweenHandle<Self>::SetTarget(const Object* target) {
    if (auto c = Live()) c->SetTarget(target);
    return Me();
}

template <class Self> Self& TweenHandle<Self>::SetUpdate(bool unscaled) {
    if (auto c = Live()) c->m_unscaled = unscaled;
    return Me();
}

template <class Self> Self& TweenHandle<Self>::SetAutoKill(bool autoKill) {
    // Goto reads this flag after OnComplete has run, so that callback can still change whether the
    // tween is killed.
    if (auto c = Live()) c->m_autoKill = autoKill;
    return Me();
}

template <class Self> Self& TweenHandle<Self>::OnStart(std::function<void()> fn) {
    if (auto c = Live()) c->On().onStart = std::move(fn);
    return Me();
}

template <class Self> Self& TweenHandle<Self>::OnUpdate(std::function<void()> fn) {
    if (auto c = Live()) c->On().onUpdate = std::move(fn);
    return Me();
}

template <class Self> Self& TweenHandle<Self>::OnStepComplete(std::function<void()> fn) {
    if (auto c = Live()) c->On().onStepComplete = std::move(fn);
    return Me();
}

template <class Self> Self& TweenHandle<Self>::OnComplete(std::function<void()> fn) {
    if (auto c = Live()) c->On().onComplete = std::move(fn);
    return Me();
}

template <class Self> Self& TweenHandle<Self>::OnKill(std::function<void()> fn) {
    if (auto c = Live()) c->On().onKill = std::move(fn);
    return Me();
}

template <class Self> void TweenHandle<Self>::Pause() {
    if (auto c = Live(); c && !c->m_parent) c->m_playing = false;
}

template <class Self> void TweenHandle<Self>::Play() {
    if (auto c = Live(); c && !c->m_parent) c->m_playing = true;
}

template <class Self> void TweenHandle<Self>::TogglePause() {
    if (auto c = Live(); c && !c->m_parent) c->m_playing = !c->m_playing;
}

template <class Self> void TweenHandle<Self>::Restart() {
    if (auto c = Live(); c && !c->m_parent) {
        // Rewind goes back to position 0, so the delay runs again. It leaves m_started set: the
        // captured start values are reused and OnStart doesn't fire a second time.
        c->Rewind();
        c->m_playing = true;
    }
}

template <class Self> void TweenHandle<Self>::Rewind() {
    if (auto c = Live(); c && !c->m_parent) {
        c->Rewind();
        c->m_playing = false;
    }
}

template <class Self> void TweenHandle<Self>::Kill(bool complete) {
    if (auto c = Live(); c && !c->m_parent) c->Kill(complete);
}

template <class Self> void TweenHandle<Self>::Complete() {
    if (auto c = Live(); c && !c->m_parent) c->Complete();
}

template <class Self> bool TweenHandle<Self>::IsActive() const {
    return Live() != nullptr;
}

template <class Self> bool TweenHandle<Self>::IsPlaying() const {
    auto c = Live();
    if (!c || c->m_complete) return false;
    // A tween in a sequence moves only if every enclosing sequence is playing too, so the whole
    // parent chain is checked.
    for (const detail::TweenCore* p = c.get(); p; p = p->m_parent)
        if (!p->m_playing) return false;
    return true;
}

template <class Self> bool TweenHandle<Self>::IsComplete() const {
    // Locks directly instead of through Live(), because auto-kill marks the core killed right
    // after completing it. An OnKill callback thus still sees true here.
    auto c = m_core.lock();
    return c && c->m_complete;
}

template <class Self> float TweenHandle<Self>::Elapsed(bool includeLoops) const {
    auto c = m_core.lock();
    if (!c) return 0.0f;
    double e = std::max(0.0, c->m_position - c->m_delay);
    // With duration 2, delay 1 and position 6, e is 5 and the time within the loop is 1. At the
    // end of three loops e is 6 and fmod gives 0, so a complete tween reports the full 2 instead.
    if (!includeLoops && c->m_duration > 0.0f && e > 0.0) {
        const double within = std::fmod(e, static_cast<double>(c->m_duration));
        e = (within == 0.0 && c->m_complete) ? c->m_duration : within;
    }
    return static_cast<float>(e);
}

template <class Self> float TweenHandle<Self>::Duration(bool includeLoops) const {
    auto c = m_core.lock();
    if (!c) return 0.0f;
    return includeLoops ? static_cast<float>(c->FullDuration()) : c->m_duration;
}

template <class Self> float TweenHandle<Self>::Delay() const {
    auto c = m_core.lock();
    return c ? c->m_delay : 0.0f;
}

template <class Self> int TweenHandle<Self>::Loops() const {
    auto c = m_core.lock();
    // Completing an endless tween replaces its -1 with the loops reached, so this can turn from -1
    // into a positive count.
    return c ? c->m_loops : 0;
}

template <class Self> int TweenHandle<Self>::CompletedLoops() const {
    auto c = m_core.lock();
    return c ? c->m_completedLoops : 0;
}

// The member templates are defined only in this source file and the header declares these two
// instantiations extern, so another handle type would need its own line here to link.
template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

Tween& Tween::From(bool relative) {
    if (auto c = Live()) {
        if (!c->MakeFrom(relative)) Log::Warn("Tween: From is only for value tweens that have not started");
    }
    return *this;
}

namespace {

// The static cast is valid only because IsSequence() was checked first. Null passes through, so
// builders on a dead handle skip their work.
std::shared_ptr<detail::SequenceCore> AsSequence(const std::shared_ptr<detail::TweenCore>& c) {
    if (!c || !c->IsSequence()) return nullptr;
    return std::static_pointer_cast<detail::SequenceCore>(c);
}

std::shared_ptr<detail::TweenCore> LiveCore(const Tween& t) {
    auto c = t.Core().lock();
    if (!c || c->m_killed) {
        Log::Warn("Sequence: the tween to add is not active; item ignored");
        return nullptr;
    }
    return c;
}

} // namespace

// The sequence is checked before the tween, so a dead sequence is skipped without a warning about
// the item. A Sequence converts to Tween, which lets sequences nest.
Sequence& Sequence::Append(const Tween& tween) {
    if (auto s = AsSequence(Live()))
        if (auto c = LiveCore(tween)) s->Append(std::move(c));
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto s = AsSequence(Live()))
        if (auto c = LiveCore(tween)) s->Join(std::move(c));
    return *this;
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
    if (auto s = AsSequence(Live()))
        if (auto c = LiveCore(tween)) s->Insert(atTime, std::move(c));
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    if (auto s = AsSequence(Live()))
        if (auto c = LiveCore(tween)) s->Prepend(std::move(c));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // An infinite or NaN length becomes 0, which keeps it out of the sequence's time sums.
    if (auto s = AsSequence(Live())) s->AppendInterval(std::isfinite(seconds) ? seconds : 0.0f);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto s = AsSequence(Live())) s->PrependInterval(std::isfinite(seconds) ? seconds : 0.0f);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (auto s = AsSequence(Live())) s->AppendCallback(std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> fn) {
    if (auto s = AsSequence(Live())) s->InsertCallback(atTime, std::move(fn));
    return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> fn) {
    if (auto s = AsSequence(Live())) s->PrependCallback(std::move(fn));
    return *this;
}

} // namespace engine
