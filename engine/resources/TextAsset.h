#pragma once
#include <memory>
#include <string>

namespace engine {

// The bytes of a text file (tables are UTF-8 CSV).
class TextAsset {
public:
    TextAsset() = default;
    TextAsset(std::string name, std::string bytes) : name(std::move(name)), m_text(std::move(bytes)) {}

    std::string name;
    const std::string& text() const { return m_text; }
    const std::string& bytes() const { return m_text; }

private:
    std::string m_text;
};

} // namespace engine
