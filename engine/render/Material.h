#pragma once
// A shader plus its properties. Renderers share materials through shared_ptr; Renderer::material()
// makes the renderer its own copy on first use, so tinting one object leaves the others alone.
#include <map>
#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

class Material {
public:
    // Unknown shader names fall back to "Standard" with a log line.
    explicit Material(const std::string& shaderName = "Standard");
    explicit Material(const Shader* shader);
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    static std::shared_ptr<Material> Create(const std::string& shaderName = "Standard");
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    std::string name;
    Color color = colors::white;          // "_Color"
    std::shared_ptr<Texture> mainTexture; // "_MainTex"
    glm::vec2 mainTextureScale{1.0f, 1.0f};
    glm::vec2 mainTextureOffset{0.0f, 0.0f};

    const Shader* shader() const { return m_shader; }
    const std::string& shaderName() const { return m_shader->name; }
    void SetShader(const Shader* shader);
    void SetShader(const std::string& shaderName);

    // -1 means the shader's queue.
    int renderQueue() const { return m_renderQueue >= 0 ? m_renderQueue : m_shader->renderQueue; }
    void SetRenderQueue(int queue) { m_renderQueue = queue; }

    // Named properties; "_Color" and "_MainTex" address the fields above.
    void SetColor(const std::string& property, const Color& c);
    Color GetColor(const std::string& property) const;
    void SetFloat(const std::string& property, float v);
    float GetFloat(const std::string& property) const;
    void SetTexture(const std::string& property, std::shared_ptr<Texture> tex);
    std::shared_ptr<Texture> GetTexture(const std::string& property) const;
    bool HasProperty(const std::string& property) const;

    const std::map<std::string, float>& floats() const { return m_floats; }
    const std::map<std::string, Color>& colorProperties() const { return m_colors; }
    const std::map<std::string, std::shared_ptr<Texture>>& textures() const { return m_textures; }

private:
    const Shader* m_shader = nullptr;
    int m_renderQueue = -1;
    std::map<std::string, float> m_floats;
    std::map<std::string, Color> m_colors;
    std::map<std::string, std::shared_ptr<Texture>> m_textures;
};

} // namespace engine
