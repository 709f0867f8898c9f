/*
 * Implements a scene object: it owns its components, the first being the transform made in the
 * constructor, and passes state changes on to the Scene. Activation is cached per object;
 * SetActive refreshes that cache down the subtree and then has the scene run the callbacks.
 * Hierarchy queries go through the transform's parent and children.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene* scene, std::string objName, bool isUI)
    : name(std::move(objName)), m_scene(scene), m_isUI(isUI) {
    std::unique_ptr<Transform> t = isUI ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    t->m_gameObject = this;
    // The transform bypasses Attach, so it is not in the scene's component list; marking both
    // steps done here keeps Wake and RunStarts away from it.
    t->m_awoken = t->m_started = true;
    m_transform = t.get();
    m_components.reserve(4); // room for the transform and the few components most objects get
    m_components.push_back(std::move(t));
}

GameObject::~GameObject() = default;

RectTransform* GameObject::rectTransform() const {
    return m_isUI ? static_cast<RectTransform*>(m_transform) : nullptr;
}

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = m_transform->parent();
    const bool active = m_activeSelf && (!parent || parent->gameObject()->m_activeInHierarchy);
    // An unchanged object ends the walk, since its children depend on it only through this flag.
    if (active == m_activeInHierarchy) return;
    m_activeInHierarchy = active;
    for (const auto& c : m_components) m_scene->RefreshSteps(c.get());
    for (Transform* child : m_transform->children()) child->gameObject()->RefreshActiveInHierarchy();
}

LayerField& LayerField::operator=(int value) {
    if (value != m_value) {
        m_value = value;
        m_owner->OnLayerChanged();
    }
    return *this;
}

void GameObject::OnLayerChanged() {
    m_transform->MarkChanged();
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    const bool wasActive = activeInHierarchy();
    m_activeSelf = active;
    // The cache must be new before the scene is told, because Activate reads it. Under an inactive
    // parent m_activeSelf changes but no callback runs.
    RefreshActiveInHierarchy();
    m_scene->BumpStructure();
    const bool isActive = activeInHierarchy();
    if (wasActive == isActive) return;
    if (isActive)
        m_scene->Activate(this);
    else
        m_scene->Deactivate(this);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->m_gameObject = this;
    m_components.push_back(std::move(c));
    // Remembered answers include nulls, so a new component can make them stale too.
    m_lookups.clear();
    m_scene->OnComponentAdded(raw);
}

void GameObject::RemoveComponent(Component* c) {
    m_lookups.clear();
    // Erasing the owning pointer frees the component; the caller must not use c afterwards.
    std::erase_if(m_components, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
}

GameObject* GameObject::Find(std::string_view path) const {
    Transform* t = m_transform->Find(path);
    return t ? t->gameObject() : nullptr;
}

std::vector<GameObject*> GameObject::ChildObjects() const {
    std::vector<GameObject*> out;
    out.reserve(m_transform->children().size());
    for (Transform* c : m_transform->children()) out.push_back(c->gameObject());
    return out;
}

GameObject* GameObject::ParentObject() const {
    Transform* p = m_transform->parent();
    return p ? p->gameObject() : nullptr;
}

std::string GameObject::Path() const {
    std::string path = name;
    for (Transform* t = m_transform->parent(); t; t = t->parent()) path = t->gameObject()->name + "/" + path;
    return path;
}

} // namespace engine
