#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Component.h"

namespace engine {

// Position, rotation and scale in the parent's space, and the children in order.
// Axes follow the game's convention: +Y up, +Z forward; Euler angles in degrees applied Z, X, then Y.
class Transform : public Component {
public:
    ~Transform() override;

    virtual glm::vec3 localPosition() const { return m_localPosition; }
    // Setting a value a transform already has is no change: nothing that watches moves hears of it.
    virtual void SetLocalPosition(const glm::vec3& p) {
        if (p == m_localPosition) return;
        m_localPosition = p;
        MarkChanged();
    }
    glm::quat localRotation() const { return m_localRotation; }
    void SetLocalRotation(const glm::quat& q) {
        const glm::quat n = glm::normalize(q);
        if (n == m_localRotation) return;
        m_localRotation = n;
        MarkChanged();
    }
    glm::vec3 localScale() const { return m_localScale; }
    void SetLocalScale(const glm::vec3& s) {
        if (s == m_localScale) return;
        m_localScale = s;
        MarkChanged();
    }
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 localMatrix() const;
    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    glm::vec3 TransformPoint(const glm::vec3& p) const { return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1)); }
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const {
        return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1));
    }
    glm::vec3 TransformDirection(const glm::vec3& d) const { return rotation() * d; }

    void Translate(const glm::vec3& worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(const glm::vec3& eulerDegrees); // in local space
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = glm::vec3(0, 1, 0));

    Transform* parent() const { return m_parent; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return m_children; }
    // Child by name, or by a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    Transform* root();
    bool IsChildOf(const Transform* other) const;

    static glm::quat EulerToQuat(const glm::vec3& degrees);
    static glm::vec3 QuatToEuler(const glm::quat& q);

    // Every change of local values or parent stamps the transform with a new value of one global
    // counter, so physics can tell whether a world pose may have moved by comparing stamps up the
    // parent chain instead of recomputing matrices.
    std::uint64_t changeStamp() const { return m_changeStamp; }
    static std::uint64_t LatestChangeStamp() { return s_changeCounter; }

protected:
    void MarkChanged() {
        m_changeStamp = ++s_changeCounter;
        if (!m_moveQueued) QueueMove();
    }

    // Offset of the local origin given by the parent (non-zero for rect transforms).
    glm::vec3 m_localPosition{0.0f};

private:
    friend class Scene;
    friend class GameObject;
    void DetachFromParent();
    // Files this transform with its scene's moved list when something listens for moves.
    void QueueMove();

    glm::quat m_localRotation{1, 0, 0, 0};
    glm::vec3 m_localScale{1.0f};
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    size_t m_rootSlot = 0; // index in the scene's root list while this is a root
    Scene* m_moveScene = nullptr; // set while the transform is on that scene's moved list
    size_t m_moveSlot = 0;
    bool m_moveQueued = false;
    std::uint64_t m_changeStamp = 0;
    static inline std::uint64_t s_changeCounter = 0;
};

} // namespace engine
