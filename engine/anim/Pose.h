#pragma once
// Local transforms of named bones (child objects of the animated model) for one frame.
// A bone a clip does not mention keeps the pose it had when the animator first saw it.
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Pose {
public:
    struct Bone {
        std::string name;
        std::optional<glm::vec3> position;
        std::optional<glm::quat> rotation;
        std::optional<glm::vec3> scale;
    };

    void SetLocalPosition(const std::string& bone, const glm::vec3& p) { At(bone).position = p; }
    void SetLocalRotation(const std::string& bone, const glm::quat& q) { At(bone).rotation = q; }
    // Degrees, applied Z then X then Y like Transform::SetLocalEulerAngles.
    void SetLocalEulerAngles(const std::string& bone, const glm::vec3& degrees);
    void SetLocalScale(const std::string& bone, const glm::vec3& s) { At(bone).scale = s; }

    std::span<const Bone> bones() const { return {m_bones.data(), m_used}; }
    const Bone* Find(const std::string& bone) const;
    // Forgets the values but keeps the storage (poses are refilled every frame).
    void Clear();

private:
    Bone& At(const std::string& bone);
    std::vector<Bone> m_bones;
    size_t m_used = 0;
};

} // namespace engine
