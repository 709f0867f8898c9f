#include "engine/tween/TweenSystem.h"

#include <algorithm>

#include "engine/core/Prefetch.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace {
constexpr size_t kAhead = 8; // tweens looked ahead for memory
} // namespace

TweenSystem::TweenSystem() = default;

// The scene is tearing down: tweens go without callbacks, which could reach objects already gone.
TweenSystem::~TweenSystem() = default;

void TweenSystem::OnPhase(FramePhase phase, Scene& /*scene*/) {
    if (phase == FramePhase::Tweens) Advance(Time::deltaTime, Time::unscaledDeltaTime);
}

void TweenSystem::Add(std::shared_ptr<detail::TweenCore> tween) {
    if (tween) m_pending.push_back(std::move(tween));
}

void TweenSystem::Advance(float deltaTime, float unscaledDeltaTime) {
    if (m_advancing) return;
    m_advancing = true;
    for (auto& t : m_pending)
        if (!t->m_killed && !t->m_parent) m_active.push_back(std::move(t));
    m_pending.clear();

    // Callbacks may make tweens (they go to m_pending) and kill any tween (a flag), so m_active holds
    // still while this runs. A killed tween left in the list is skipped by every pass, so the list is
    // squeezed only when this pass met one; one killed behind the cursor waits for the next frame.
    const size_t count = m_active.size();
    bool sweep = false;
    for (size_t i = 0; i < count; ++i) {
        // The cores and the objects they move lie apart from the list: ask for them ahead.
        if (i + kAhead < count) Prefetch(m_active[i + kAhead].get());
        if (i + kAhead / 2 < count) Prefetch(m_active[i + kAhead / 2]->m_target);
        detail::TweenCore& t = *m_active[i];
        if (t.m_killed || t.m_parent) {
            sweep = true;
            continue;
        }
        if (!t.TargetAlive()) {
            t.KillSilently();
            sweep = true;
            continue;
        }
        if (!t.m_playing || t.m_complete) continue;
        const float dt = t.m_unscaled ? unscaledDeltaTime : deltaTime;
        if (dt <= 0.0f && t.m_advanced) continue;
        t.Goto(t.m_position + dt);
        if (t.m_killed) sweep = true;
    }
    if (sweep) Sweep();
    m_advancing = false;
}

void TweenSystem::Sweep() {
    std::erase_if(m_active,
                  [](const std::shared_ptr<detail::TweenCore>& t) { return t->m_killed || t->m_parent; });
}

int TweenSystem::Count() const {
    int n = 0;
    for (const auto* list : {&m_active, &m_pending})
        for (const auto& t : *list)
            if (!t->m_killed && !t->m_parent) ++n;
    return n;
}

void TweenSystem::ForEach(const std::function<void(detail::TweenCore&)>& fn) {
    // Sizes fixed first: tweens that fn's callbacks make are not visited. Copies keep each one alive
    // while its callbacks run.
    const size_t active = m_active.size();
    const size_t pending = m_pending.size();
    for (size_t i = 0; i < active; ++i) {
        auto t = m_active[i];
        if (!t->m_killed && !t->m_parent) fn(*t);
    }
    for (size_t i = 0; i < pending && i < m_pending.size(); ++i) {
        auto t = m_pending[i];
        if (!t->m_killed && !t->m_parent) fn(*t);
    }
}

bool TweenSystem::Any(const std::function<bool(const detail::TweenCore&)>& pred) const {
    for (const auto* list : {&m_active, &m_pending})
        for (const auto& t : *list)
            if (!t->m_killed && !t->m_parent && pred(*t)) return true;
    return false;
}

} // namespace engine
