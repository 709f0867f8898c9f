#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
class Scene;
struct InvokeCall;

// Behaviour attached to a scene object. The scene calls, in this order over an object's life:
// Awake (when first active), OnEnable, Start (before its first Update), Update and LateUpdate every
// frame while active and enabled, trigger callbacks from physics, OnDisable, OnDestroy.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return m_gameObject; }
    inline Transform* transform() const;
    inline Scene* scene() const;

    bool enabled() const { return m_enabled; }
    // Whether the scene calls this component's Update / LateUpdate (false for types without one).
    bool runsUpdate() const { return m_runsUpdate; }
    bool runsLateUpdate() const { return m_runsLateUpdate; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Routines belong to this component: they stop when its object is destroyed or deactivated.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Delayed calls by name (the engine's Invoke): run once after the delay in game time.
    void Invoke(const std::string& name, float delaySeconds, std::function<void()> fn);
    void InvokeRepeating(const std::string& name, float delaySeconds, float rateSeconds, std::function<void()> fn);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    template <class T> T* GetComponent() const;

    // Whether a component type keeps the base's empty Update / LateUpdate: the scene then skips
    // it in those steps. A type whose own step cannot be seen from here counts as having one.
    template <class T> static constexpr bool InheritsEmptyUpdate() {
        return requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; };
    }
    template <class T> static constexpr bool InheritsEmptyLateUpdate() {
        return requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; };
    }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerStay(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}

private:
    friend class GameObject;
    friend class Scene;
    friend RoutineEntry*& ComponentRoutineHead(Component& c);
    friend InvokeCall*& ComponentInvokeHead(Component& c);

    GameObject* m_gameObject = nullptr;
    // This component's live routines and pending delayed calls, linked through those entries.
    RoutineEntry* m_routineHead = nullptr;
    InvokeCall* m_invokeHead = nullptr;
    size_t m_sceneSlot = 0; // index in the scene's component list
    size_t m_updateSlot = 0; // index in the scene's Update and LateUpdate step lists, when on them
    size_t m_lateSlot = 0;
    bool m_runsUpdate = true;
    bool m_runsLateUpdate = true;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enabledCalled = false; // OnEnable has run without a matching OnDisable
    bool m_destroyed = false;
};

} // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {
template <class T> T* Component::GetComponent() const { return m_gameObject->GetComponent<T>(); }
inline Transform* Component::transform() const { return m_gameObject ? m_gameObject->transform() : nullptr; }
inline Scene* Component::scene() const { return m_gameObject ? m_gameObject->scene() : nullptr; }
inline RoutineEntry*& ComponentRoutineHead(Component& c) { return c.m_routineHead; }
inline InvokeCall*& ComponentInvokeHead(Component& c) { return c.m_invokeHead; }
} // namespace engine
