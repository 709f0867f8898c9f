#pragma once
// Render data read by the desktop host; nothing here draws.
#include <memory>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

// Material slots with the engine's shared / instance semantics:
// sharedMaterial() is what was assigned (possibly used by many renderers); material() gives this
// renderer its own copy the first time it is asked for and keeps returning that copy until a new
// material is assigned.
class Renderer : public Component {
public:
    bool castShadows = true;
    bool receiveShadows = true;
    int sortingOrder = 0; // drawn later (on top) within the same queue when higher

    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return m_materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> ms);

    // The renderer's own copy of slot 0 (made on first access; null when there is no material).
    std::shared_ptr<Material> material();
    // Assigning through material() semantics: the renderer uses m as given (no copy is made).
    void SetMaterial(std::shared_ptr<Material> m) { SetSharedMaterial(std::move(m)); }
    // Own copies of every slot.
    std::vector<std::shared_ptr<Material>> materials();

    // True once material() has copied slot i since the last assignment.
    bool HasInstance(size_t slot = 0) const { return slot < m_instanced.size() && m_instanced[slot]; }

    // World-space box (a mesh renderer's mesh bounds through the transform; a point otherwise).
    virtual Bounds bounds() const;

private:
    std::vector<std::shared_ptr<Material>> m_materials;
    std::vector<bool> m_instanced;
};

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;
    std::shared_ptr<Mesh> mesh() const { return sharedMesh; }
    void SetMesh(std::shared_ptr<Mesh> m) { sharedMesh = std::move(m); }
};

class MeshRenderer : public Renderer {
public:
    Bounds bounds() const override;
};

} // namespace engine
