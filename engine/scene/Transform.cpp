/*
 * Keeps each object's pose relative to its parent and works out world values by walking up the
 * parent chain on every call, with nothing cached. World setters convert into the parent's space
 * and go through the local setters, which stamp the change and may queue the transform for the
 * scene's move listener. Reparenting and reordering edit either the parent's child list or the
 * scene's root list, depending on whether there is a parent.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
// Brings an angle into 0 up to 360. fmod keeps the sign, so -90 first stays -90 and then becomes
// 270. Results within 0.0001 of a full turn become 0, so rounding noise just below zero does not
// read as almost 360.
float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f - 1e-4f) r = 0.0f;
    return r;
}
} // namespace

Transform::~Transform() {
    // The moved list holds raw pointers, so a queued transform has to leave it before it dies.
    if (m_moveQueued) m_moveScene->ForgetMove(this);
}

void Transform::QueueMove() {
    Scene* s = scene();
    // Returning here leaves m_moveQueued false, so the next change tries again and is caught once
    // tracking is on.
    if (!s || !s->m_trackMoves) return;
    m_moveQueued = true;
    m_moveScene = s;
    m_moveSlot = s->m_moved.size();
    s->m_moved.push_back(this);
}

glm::quat Transform::EulerToQuat(const glm::vec3& d) {
    // A turn about one or two axes is the common case (a heading); a zero angle contributes the
    // identity exactly, so leaving it out changes no result.
    const glm::vec3 r = glm::radians(d);
    glm::quat q(1, 0, 0, 0);
    // Each later factor multiplies on the right, so Z, the last one added, acts on a vector first.
    // QuatToEuler relies on this same order.
    if (r.y != 0.0f) q = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    if (r.x != 0.0f) q = q * glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    if (r.z != 0.0f) q = q * glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return q;
}

glm::vec3 Transform::QuatToEuler(const glm::quat& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]; rotation = Ry * Rx * Rz
    const float m12 = m[2][1];
    float x, y, z;
    // Here m12 is -sin(x). Close to 90 degrees up or down, Y and Z turn about the same line and
    // only their combination can be recovered, so the other branch gives it all to Y: (90, 30, 10)
    // reads back as about (90, 20, 0).
    if (std::abs(m12) < 0.99999f) {
        x = std::asin(-m12);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        x = m12 < 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(m_localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    m_localRotation = EulerToQuat(degrees);
    MarkChanged();
}

glm::mat4 Transform::localMatrix() const {
    // Uses the virtual localPosition() instead of the field, so a subclass's override reaches
    // every world matrix.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition());
    m *= glm::mat4_cast(m_localRotation);
    return glm::scale(m, m_localScale);
}

glm::mat4 Transform::localToWorldMatrix() const {
    return m_parent ? m_parent->localToWorldMatrix() * localMatrix() : localMatrix();
}

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

// Undoes the parent's translation, rotation and scale together: under an unrotated parent at x =
// 10 with scale 2, world x = 14 is stored as local x = 2.
void Transform::SetPosition(const glm::vec3& p) {
    SetLocalPosition(m_parent ? glm::vec3(m_parent->worldToLocalMatrix() * glm::vec4(p, 1)) : p);
}

glm::quat Transform::rotation() const { return m_parent ? m_parent->rotation() * m_localRotation : m_localRotation; }

void Transform::SetRotation(const glm::quat& q) {
    // Solves parent * local = q for local, which is why the inverse stands on the left.
    SetLocalRotation(m_parent ? glm::inverse(m_parent->rotation()) * q : q);
}

glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

// Multiplies axis by axis and ignores rotations in between, so it is only approximate below an
// unevenly scaled parent with a turned child.
glm::vec3 Transform::lossyScale() const { return m_parent ? m_parent->lossyScale() * m_localScale : m_localScale; }

void Transform::Rotate(const glm::vec3& eulerDegrees) {
    SetLocalRotation(m_localRotation * EulerToQuat(eulerDegrees));
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    const glm::vec3 dir = worldTarget - position();
    // A target at the transform's own position gives no direction, so the rotation stays as it is.
    if (glm::length(dir) < 1e-6f) return;
    glm::vec3 up = worldUp;
    // An up vector along the view direction cannot fix the roll; looking straight up or down with
    // the default up therefore uses world Z.
    if (std::abs(glm::dot(glm::normalize(dir), glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), up));
}

// Leaves the transform in neither a child list nor the root list, so the caller has to file it
// again, as SetParent does.
void Transform::DetachFromParent() {
    MarkChanged();
    if (m_parent) {
        std::erase(m_parent->m_children, this);
        m_parent = nullptr;
    } else if (Scene* s = scene()) {
        s->RemoveRoot(this);
    }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == m_parent || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) return; // would make a cycle
    GameObject* obj = gameObject();
    // Activity and world pose are read before detaching, because afterwards they would be worked
    // out through a different parent chain.
    const bool wasActive = obj->activeInHierarchy();
    const glm::vec3 pos = position();
    const glm::quat rot = rotation();
    const glm::vec3 scl = lossyScale();

    DetachFromParent();
    m_parent = newParent;
    if (newParent)
        newParent->m_children.push_back(this);
    else if (Scene* s = scene())
        s->AddRoot(this);
    obj->RefreshActiveInHierarchy();
    if (Scene* s = scene()) s->BumpStructure();

    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        const glm::vec3 ps = newParent ? newParent->lossyScale() : glm::vec3(1.0f);
        // Divides out the new parent's scale per axis: world scale 6 under a parent scale of 2
        // becomes 3. An axis where the parent's scale is 0 keeps 6 and avoids the division.
        SetLocalScale(glm::vec3(ps.x != 0 ? scl.x / ps.x : scl.x, ps.y != 0 ? scl.y / ps.y : scl.y,
                                ps.z != 0 ? scl.z / ps.z : scl.z));
    }
    // The scene is told last, when parent, lists and pose are already final.
    const bool isActive = obj->activeInHierarchy();
    if (wasActive != isActive) {
        if (isActive)
            scene()->Activate(obj);
        else
            scene()->Deactivate(obj);
    }
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return m_children[static_cast<size_t>(index)];
}

// Goes down one name per step and takes the first child that matches, without trying a later
// sibling of the same name if the rest of the path fails. An empty path gives null; a trailing
// slash is ignored.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->m_children)
            if (c->gameObject()->name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return cur == this ? nullptr : const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = m_parent ? &m_parent->m_children : (scene() ? &scene()->roots() : nullptr);
    if (!list) return 0;
    auto it = std::find(list->begin(), list->end(), this);
    return it == list->end() ? 0 : static_cast<int>(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
    Scene* s = scene();
    if (s) s->BumpStructure(); // draw order and grid order follow sibling order
    // Holes in the root list would count as siblings, so they are squeezed out before the index is
    // applied.
    if (!m_parent && s) s->CompactRoots();
    std::vector<Transform*>* list = m_parent ? &m_parent->m_children : (s ? &s->m_roots : nullptr);
    if (!list) return;
    std::erase(*list, this);
    // Clamped after the removal, so with three siblings the highest index is 2, which puts this
    // one last.
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, this);
    // Roots remember their slot in the list, and the insertion has shifted them, so the slots are
    // renumbered.
    if (!m_parent && s) s->IndexRoots();
}

// A number far above a real child count, which the clamp turns into the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::root() {
    Transform* t = this;
    while (t->m_parent) t = t->m_parent;
    return t;
}

// A transform counts as a child of itself. SetParent uses this walk to refuse a parent from its
// own subtree.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == other) return true;
    return false;
}

} // namespace engine
