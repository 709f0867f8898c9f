/*
 * Manages material slots and reports world bounds. m_materials and m_instanced run in parallel, so
 * each assignment must update both. The non-const getters clone a slot on first access and set its
 * flag, which later calls check to return the same copy.
 */
#include "engine/render/Renderer.h"

#include "engine/scene/Transform.h"

namespace engine {

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return m_materials.empty() ? nullptr : m_materials[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (m_materials.empty()) {
        m_materials.push_back(std::move(m));
        m_instanced.push_back(false);
    } else {
        m_materials[0] = std::move(m);
        // Clearing the flag makes the next material() call clone the new assignment instead of
        // editing a shared one.
        m_instanced[0] = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> ms) {
    m_materials = std::move(ms);
    m_instanced.assign(m_materials.size(), false);
}

std::shared_ptr<Material> Renderer::material() {
    if (m_materials.empty() || !m_materials[0]) return nullptr;
    if (!m_instanced[0]) {
        m_materials[0] = m_materials[0]->Clone();
        m_materials[0]->name += " (Instance)";
        m_instanced[0] = true;
    }
    return m_materials[0];
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (size_t i = 0; i < m_materials.size(); ++i) {
        if (m_materials[i] && !m_instanced[i]) {
            m_materials[i] = m_materials[i]->Clone();
            m_materials[i]->name += " (Instance)";
            m_instanced[i] = true;
        }
    }
    // Null slots stay null, and the returned vector is a copy, so replacing its entries doesn't
    // change the renderer's slots.
    return m_materials;
}

Bounds Renderer::bounds() const {
    return Bounds(transform()->position(), glm::vec3(0.0f));
}

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    // Without a mesh the box shrinks to a zero-size one at the transform's position.
    if (!filter || !filter->sharedMesh) return Renderer::bounds();
    return filter->sharedMesh->bounds().Transformed(transform()->localToWorldMatrix());
}

} // namespace engine
