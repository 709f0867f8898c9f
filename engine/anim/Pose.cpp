/*
 * Stores bone values in slots that are reused from frame to frame; only the first m_used slots
 * count.
 */
#include "engine/anim/Pose.h"

#include "engine/scene/Transform.h"

namespace engine {

void Pose::SetLocalEulerAngles(const std::string& bone, const glm::vec3& degrees) {
    At(bone).rotation = Transform::EulerToQuat(degrees);
}

const Pose::Bone* Pose::Find(const std::string& bone) const {
    for (size_t i = 0; i < m_used; ++i)
        if (m_bones[i].name == bone) return &m_bones[i];
    return nullptr;
}

void Pose::Clear() {
    m_used = 0;
}

Pose::Bone& Pose::At(const std::string& bone) {
    for (size_t i = 0; i < m_used; ++i)
        if (m_bones[i].name == bone) return m_bones[i];
    if (m_used == m_bones.size()) m_bones.emplace_back();
    Bone& b = m_bones[m_used++];
    b.name = bone;
    // A reused slot still holds old values, and an unset property is what tells the animator to
    // use the rest pose.
    b.position.reset();
    b.rotation.reset();
    b.scale.reset();
    return b;
}

} // namespace engine
