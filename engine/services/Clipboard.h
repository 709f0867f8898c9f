#pragma once
// System clipboard text. The SDL host provides the real one; headless keeps the last text in memory.
#include <string>

namespace engine {

class IClipboard {
public:
    virtual ~IClipboard() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual std::string GetText() const = 0;
};

class MemoryClipboard : public IClipboard {
public:
    void SetText(const std::string& text) override { m_text = text; }
    std::string GetText() const override { return m_text; }

private:
    std::string m_text;
};

} // namespace engine
