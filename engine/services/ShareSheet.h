#pragma once
// Sharing a text (with a link) or a screenshot with other apps.
#include "engine/services/Clipboard.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class IShareSheet {
public:
    virtual ~IShareSheet() = default;
    virtual void ShareText(const std::string& text, const std::string& url) = 0;
    // pngPath: an image file the caller wrote (a screen capture).
    virtual void ShareImage(const std::string& text, const std::filesystem::path& pngPath) = 0;
};

// Desktop: the text (and link) goes to the clipboard; the image is copied into the user's pictures
// folder under a new name, never over an earlier one.
class DesktopShareSheet : public IShareSheet {
public:
    explicit DesktopShareSheet(std::shared_ptr<IClipboard> clipboard) : m_clipboard(std::move(clipboard)) {}
    void ShareText(const std::string& text, const std::string& url) override;
    void ShareImage(const std::string& text, const std::filesystem::path& pngPath) override;
    // Where the last image went; empty when none was saved.
    const std::filesystem::path& LastSavedImage() const { return m_lastSaved; }

    static std::string Join(const std::string& text, const std::string& url);

private:
    std::shared_ptr<IClipboard> m_clipboard;
    std::filesystem::path m_lastSaved;
};

// Test double: remembers what was shared.
class FakeShareSheet : public IShareSheet {
public:
    struct Shared {
        std::string text;
        std::string url;
        std::filesystem::path image;
    };
    void ShareText(const std::string& text, const std::string& url) override {
        m_shared.push_back({text, url, {}});
    }
    void ShareImage(const std::string& text, const std::filesystem::path& pngPath) override {
        m_shared.push_back({text, {}, pngPath});
    }
    const std::vector<Shared>& SharedItems() const { return m_shared; }

private:
    std::vector<Shared> m_shared;
};

} // namespace engine
