/*
 * Passes a component's routines and named delayed calls to its scene's scheduler and call queue,
 * and turns enable switches into scene steps. The scene is reached through the game object, so
 * without one nothing starts and the stop and cancel calls do nothing.
 */
#include "engine/scene/Component.h"

#include "engine/log/Log.h"
#include "engine/routine/InvokeQueue.h"
#include "engine/scene/Scene.h"

namespace engine {

// Both calls are static, so the links are cut even when no scene can be reached.
Component::~Component() {
    RoutineScheduler::ForgetOwner(m_routineHead);
    InvokeQueue::ForgetOwner(m_invokeHead);
}

bool Component::isActiveAndEnabled() const {
    return m_enabled && !m_destroyed && m_gameObject && m_gameObject->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (m_enabled == on) return;
    m_enabled = on;
    if (Scene* s = scene()) {
        s->BumpStructure();
        s->RefreshSteps(this);
    }
    // Before waking, or under an inactive object, a switch only records the flag.
    if (!m_awoken || !m_gameObject->activeInHierarchy()) return;
    if (on)
        scene()->EnableComponent(this);
    else
        scene()->DisableComponent(this);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // m_enabled is not tested: a disabled component on an active object can still start routines.
    // A refused routine is destroyed at its initial suspend, so none of its body runs.
    if (!m_gameObject || !m_gameObject->activeInHierarchy() || m_destroyed) {
        Log::Warn("routine not started: object '" + (m_gameObject ? m_gameObject->name : std::string("?")) +
                  "' is inactive");
        return {};
    }
    return scene()->Routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    if (Scene* s = scene()) s->Routines().Stop(handle);
}

void Component::StopAllCoroutines() {
    if (Scene* s = scene()) s->Routines().StopAllOf(this);
}

void Component::Invoke(const std::string& name, float delaySeconds, std::function<void()> fn) {
    if (Scene* s = scene()) s->Invokes().Add(this, name, delaySeconds, 0.0f, std::move(fn));
}

void Component::InvokeRepeating(const std::string& name, float delaySeconds, float rateSeconds,
                                std::function<void()> fn) {
    // A rate of 0 makes the same request as Invoke.
    if (Scene* s = scene()) s->Invokes().Add(this, name, delaySeconds, rateSeconds, std::move(fn));
}

void Component::CancelInvoke(const std::string& name) {
    if (Scene* s = scene()) s->Invokes().Cancel(this, name);
}

void Component::CancelInvoke() {
    if (Scene* s = scene()) s->Invokes().CancelAll(this);
}

bool Component::IsInvoking(const std::string& name) const {
    Scene* s = scene();
    return s && s->Invokes().IsPending(this, name);
}

} // namespace engine
