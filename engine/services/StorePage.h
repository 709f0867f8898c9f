#pragma once
// Opening the game's page in an app store (or any web page) outside the game.
#include <string>
#include <vector>

namespace engine {

class IStorePage {
public:
    virtual ~IStorePage() = default;
    virtual void Open(const std::string& url) = 0;
};

// Desktop: hands http(s) URLs to the desktop's opener program; anything else is refused and logged.
class DesktopStorePage : public IStorePage {
public:
    explicit DesktopStorePage(std::string opener = "xdg-open") : m_opener(std::move(opener)) {}
    void Open(const std::string& url) override;
    // True when the opener was started and exited with success.
    bool LastOpenSucceeded() const { return m_lastOk; }

    static bool IsWebUrl(const std::string& url);

private:
    std::string m_opener;
    bool m_lastOk = false;
};

class FakeStorePage : public IStorePage {
public:
    void Open(const std::string& url) override { m_opened.push_back(url); }
    const std::vector<std::string>& Opened() const { return m_opened; }

private:
    std::vector<std::string> m_opened;
};

} // namespace engine
