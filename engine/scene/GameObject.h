#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class Transform;
class RectTransform;
class Scene;

namespace detail {
// One address per type: component lookups compare these instead of type names.
template <class T> struct ComponentTypeKey {
    static constexpr char tag = 0;
};
} // namespace detail

class GameObject;

// An object's layer, read and assigned as an int. An assignment that changes it counts as a move
// of the object, so physics, which files colliders by layer, sees it without looking every step.
class LayerField {
public:
    explicit LayerField(GameObject* owner) : m_owner(owner) {}
    LayerField(const LayerField&) = delete;
    operator int() const { return m_value; }
    LayerField& operator=(int value);
    LayerField& operator=(const LayerField& other) { return *this = static_cast<int>(other); }

private:
    GameObject* m_owner;
    int m_value = 0;
};

class GameObject : public Object {
public:
    // In the objects' pool, next to the objects themselves.
    using ComponentList = std::vector<std::unique_ptr<Component>, ObjectAllocator<std::unique_ptr<Component>>>;

    GameObject(Scene* scene, std::string name, bool isUI);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    LayerField layer{this};

    Scene* scene() const { return m_scene; }
    Transform* transform() const { return m_transform; }
    RectTransform* rectTransform() const; // null for a non-UI object

    bool activeSelf() const { return m_activeSelf; }
    // Kept up to date by activation and re-parenting, which refresh only the subtree they change.
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }
    bool IsDestroyPending() const { return m_destroyPending; }

    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        raw->m_runsUpdate = !T::template InheritsEmptyUpdate<T>();
        raw->m_runsLateUpdate = !T::template InheritsEmptyLateUpdate<T>();
        Attach(std::move(c));
        return raw;
    }
    // The first component that is a T. Answers are remembered per type until a component is
    // added or removed, so the per-frame lookups of game code cost a short scan of plain pointers.
    template <class T> T* GetComponent() const {
        const void* key = &detail::ComponentTypeKey<std::remove_cv_t<T>>::tag;
        for (const Lookup& l : m_lookups)
            if (l.key == key) return static_cast<T*>(l.found);
        T* found = nullptr;
        for (const auto& c : m_components)
            if ((found = dynamic_cast<T*>(c.get()))) break;
        m_lookups.push_back({key, found});
        return found;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        if (!GetComponent<T>()) return out;
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    const ComponentList& components() const { return m_components; }
    // Child object by name or '/'-separated path; null when absent.
    GameObject* Find(std::string_view path) const;
    // Path of names from the root, e.g. "Canvas/Title/StartButton".
    std::string Path() const;
    std::vector<GameObject*> ChildObjects() const;
    GameObject* ParentObject() const;

private:
    friend class Scene;
    friend class Component;
    friend class Transform;
    void Attach(std::unique_ptr<Component> c);
    void RemoveComponent(Component* c);
    // Recomputes the cached active state of this object and, where it changed, of its subtree.
    void RefreshActiveInHierarchy();
    friend class LayerField;
    void OnLayerChanged();

    struct Lookup {
        const void* key;
        void* found; // a T*, or null when the object has none
    };

    Scene* m_scene = nullptr;
    Transform* m_transform = nullptr;
    ComponentList m_components;
    mutable std::vector<Lookup> m_lookups;
    size_t m_sceneSlot = 0; // index in the scene's object list
    bool m_activeInHierarchy = true;
    bool m_isUI = false;
    bool m_activeSelf = true;
    bool m_destroyPending = false;
};

} // namespace engine

namespace engine {

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (GameObject* child : ChildObjects())
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (GameObject* child : ChildObjects()) {
        auto sub = child->GetComponentsInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

template <class T> T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->ParentObject())
        if (T* c = o->GetComponent<T>()) return c;
    return nullptr;
}

} // namespace engine
