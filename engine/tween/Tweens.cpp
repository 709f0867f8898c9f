/*
 * Builds tween cores, hands them to the current scene's TweenSystem and steers those already there
 * by id, by target or all at once. Value, shake and punch tweens go through Register, which sets
 * duration and ease before Place adds the core; sequences go straight to Place. The bulk controls
 * visit live top-level tweens through ForEach, so a tween nested in a sequence is not matched by
 * its own id.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Statics.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

Ease Tweens::defaultEase = Ease::OutQuad;

ENGINE_RESET_STATICS([] { Tweens::defaultEase = Ease::OutQuad; });

namespace {

// Null means no scene or no tween system in it; the bulk controls then have nothing to act on.
TweenSystem* ExistingSystem() {
    Scene* scene = Scene::Current();
    return scene ? scene->FindSystem<TweenSystem>() : nullptr;
}

std::shared_ptr<detail::TweenCore> Place(std::shared_ptr<detail::TweenCore> core) {
    TweenSystem* system = Tweens::System();
    if (!system) {
        Log::Warn("Tweens: no current scene; the tween will not run");
        return core;
    }
    // Passed as a copy: the system shares ownership and the caller still gets the core for its
    // handle.
    system->Add(core);
    return core;
}

// NaN, infinities and negative lengths all become 0: -2 gives 0, while 0.5 stays 0.5.
float SafeDuration(float seconds) {
    return std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
}

} // namespace

TweenSystem* Tweens::System() {
    Scene* scene = Scene::Current();
    return scene ? &scene->System<TweenSystem>() : nullptr;
}

Tween Tweens::Register(std::shared_ptr<detail::TweenCore> core, float duration) {
    core->m_duration = SafeDuration(duration);
    // Read once here, so a later change of defaultEase leaves this tween alone.
    core->m_ease = defaultEase;
    return Tween(Place(std::move(core)));
}

Sequence Tweens::NewSequence() {
    return Sequence(Place(detail::MakeTweenCore<detail::SequenceCore>()));
}

Sequence Tweens::DelayedCall(float delay, std::function<void()> fn, bool unscaled) {
    Sequence s = NewSequence();
    // The system already holds the sequence while it is being filled; this works because a new
    // tween waits in the pending list until the next Advance.
    s.AppendInterval(delay).AppendCallback(std::move(fn)).SetUpdate(unscaled);
    return s;
}

Tween Tweens::Shake(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                    float duration, const glm::vec3& strength, int vibrato, float randomness, bool fadeOut) {
    return Register(detail::MakeTweenCore<detail::ShakeTween>(std::move(getter), std::move(setter), strength,
                                                         vibrato, randomness, fadeOut),
                    duration);
}

Tween Tweens::Punch(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                    const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    return Register(detail::MakeTweenCore<detail::PunchTween>(std::move(getter), std::move(setter), punch, vibrato,
                                                         elasticity),
                    duration);
}

void Tweens::KillById(const TweenId& id, bool complete) {
    // Two unset ids compare equal, so without this check every tween that carries no id would be
    // killed.
    if (!id.IsSet()) return;
    if (TweenSystem* s = ExistingSystem())
        s->ForEach([&](detail::TweenCore& t) {
            if (t.m_id == id) t.Kill(complete);
        });
}

void Tweens::KillByTarget(const Object* target, bool complete) {
    if (!target) return;
    if (TweenSystem* s = ExistingSystem())
        s->ForEach([&](detail::TweenCore& t) {
            if (t.Matches(target)) t.Kill(complete);
        });
}

void Tweens::KillAll(bool complete) {
    if (TweenSystem* s = ExistingSystem()) s->ForEach([&](detail::TweenCore& t) { t.Kill(complete); });
}

void Tweens::CompleteById(const TweenId& id) {
    if (!id.IsSet()) return;
    if (TweenSystem* s = ExistingSystem())
        s->ForEach([&](detail::TweenCore& t) {
            if (t.m_id == id) t.Complete();
        });
}

void Tweens::PauseAll() {
    // Advance skips a tween that is not playing before it adds any time, so its position holds
    // until it is played again.
    if (TweenSystem* s = ExistingSystem()) s->ForEach([](detail::TweenCore& t) { t.m_playing = false; });
}

void Tweens::PlayAll() {
    // Completed tweens get the flag too, but Advance still passes over them because it also tests
    // m_complete.
    if (TweenSystem* s = ExistingSystem()) s->ForEach([](detail::TweenCore& t) { t.m_playing = true; });
}

void Tweens::PauseById(const TweenId& id) {
    if (!id.IsSet()) return;
    if (TweenSystem* s = ExistingSystem())
        s->ForEach([&](detail::TweenCore& t) {
            if (t.m_id == id) t.m_playing = false;
        });
}

void Tweens::PlayById(const TweenId& id) {
    if (!id.IsSet()) return;
    if (TweenSystem* s = ExistingSystem())
        s->ForEach([&](detail::TweenCore& t) {
            if (t.m_id == id) t.m_playing = true;
        });
}

void Tweens::PauseByTarget(const Object* target) {
    if (TweenSystem* s = ExistingSystem())
        s->ForEach([&](detail::TweenCore& t) {
            if (t.Matches(target)) t.m_playing = false;
        });
}

void Tweens::PlayByTarget(const Object* target) {
    if (TweenSystem* s = ExistingSystem())
        s->ForEach([&](detail::TweenCore& t) {
            if (t.Matches(target)) t.m_playing = true;
        });
}

bool Tweens::IsTweening(const TweenId& id) {
    if (!id.IsSet()) return false;
    const TweenSystem* s = ExistingSystem();
    // A tween that completed without being killed is still in the system, so it has to be ruled
    // out here.
    return s && s->Any([&](const detail::TweenCore& t) { return !t.m_complete && t.m_id == id; });
}

bool Tweens::IsTweeningTarget(const Object* target) {
    if (!target) return false;
    const TweenSystem* s = ExistingSystem();
    return s && s->Any([&](const detail::TweenCore& t) { return !t.m_complete && t.Matches(target); });
}

int Tweens::Count() {
    const TweenSystem* s = ExistingSystem();
    // Unlike IsTweening, this includes completed tweens that were not killed.
    return s ? s->Count() : 0;
}

} // namespace engine
