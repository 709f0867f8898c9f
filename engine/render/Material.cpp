/*
 * Picks a material's shader and stores its named properties. The constructors and the by-name
 * SetShader all end in the pointer overload, which replaces null with Standard. Colour and texture
 * access sends "_Color" and "_MainTex" to the public fields and other names to a map per type.
 */
#include "engine/render/Material.h"

#include "engine/log/Log.h"

namespace engine {

namespace {
const Shader* Standard() {
    // Looked up once, on first need, and then kept.
    static const Shader* standard = Shader::Find("Standard");
    return standard;
}
} // namespace

Material::Material(const std::string& shaderName) {
    SetShader(shaderName);
}

Material::Material(const Shader* shader) {
    SetShader(shader);
}

std::shared_ptr<Material> Material::Create(const std::string& shaderName) {
    return std::make_shared<Material>(shaderName);
}

void Material::SetShader(const Shader* shader) {
    // shaderName() and renderQueue() dereference m_shader unchecked, hence the replacement for
    // null.
    m_shader = shader ? shader : Standard();
}

void Material::SetShader(const std::string& shaderName) {
    const Shader* s = Shader::Find(shaderName);
    if (!s) Log::Warn("Material falls back to Standard for shader " + shaderName);
    SetShader(s);
}

void Material::SetColor(const std::string& property, const Color& c) {
    if (property == "_Color")
        color = c;
    else
        m_colors[property] = c;
}

Color Material::GetColor(const std::string& property) const {
    if (property == "_Color") return color;
    auto it = m_colors.find(property);
    // An unset colour reads as transparent black, just as an unset float reads as 0; HasProperty
    // tells unset from stored.
    return it == m_colors.end() ? colors::clear : it->second;
}

void Material::SetFloat(const std::string& property, float v) {
    m_floats[property] = v;
}

float Material::GetFloat(const std::string& property) const {
    auto it = m_floats.find(property);
    return it == m_floats.end() ? 0.0f : it->second;
}

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture> tex) {
    if (property == "_MainTex")
        mainTexture = std::move(tex);
    else
        m_textures[property] = std::move(tex);
}

std::shared_ptr<Texture> Material::GetTexture(const std::string& property) const {
    if (property == "_MainTex") return mainTexture;
    auto it = m_textures.find(property);
    return it == m_textures.end() ? nullptr : it->second;
}

bool Material::HasProperty(const std::string& property) const {
    // The two built-in names count as present even while mainTexture is null.
    return property == "_Color" || property == "_MainTex" || m_colors.count(property) ||
           m_floats.count(property) || m_textures.count(property);
}

} // namespace engine
