/*
 * Fills the service registry with desktop implementations and runs the rewarded video's overlay.
 * The host advances the video at frame start, draws the overlay after the scene, and offers
 * presses to it before the game. DrawOverlay records the render size that OverlayTakesTouch uses
 * for its hit test, so the button is tested where it was last drawn.
 */
#include "engine/sdl/DesktopServices.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <SDL.h>

#include "engine/app/Screen.h"
#include "engine/log/Log.h"
#include "engine/sdl/DesktopHost.h"
#include "engine/sdl/GLCanvasPass.h"
#include "engine/sdl/GLRenderer.h"
#include "engine/services/Services.h"

namespace engine::sdl {

namespace {

class SdlClipboard : public IClipboard {
public:
    void SetText(const std::string& text) override {
        if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warn(std::string("clipboard: ") + SDL_GetError());
    }
    std::string GetText() const override {
        // SDL allocates this string and the caller must release it with SDL_free, so it is copied
        // first. A null result becomes an empty string.
        char* t = SDL_GetClipboardText();
        std::string out = t ? t : "";
        SDL_free(t);
        return out;
    }
};

class SdlStorePage : public IStorePage {
public:
    void Open(const std::string& url) override {
        // SDL_OpenURL hands the string to the system, which may launch a handler for other
        // schemes, so only web addresses get through.
        if (!DesktopStorePage::IsWebUrl(url)) {
            Log::Warn("store page: not a web address, not opened");
            return;
        }
        if (SDL_OpenURL(url.c_str()) != 0)
            Log::Warn(std::string("store page could not be opened: ") + SDL_GetError());
    }
};

class HostScreenCapture : public IScreenCapture {
public:
    explicit HostScreenCapture(DesktopHost& host) : m_host(host) {}
    // True means the request was queued. The file is written when the host presents, and a failure
    // there is only logged.
    bool Capture(const std::filesystem::path& path) override {
        m_host.CaptureAtPresent(path);
        return true;
    }

private:
    DesktopHost& m_host;
};

} // namespace

DesktopServices::DesktopServices(DesktopHost& host) : m_host(host) {}

DesktopServices::~DesktopServices() {
    // The registry must not keep services that point into a host that is going away.
    Services::ResetToDoubles();
}

void DesktopServices::Install() {
    // Starts from the desktop set, so services not replaced below keep its versions.
    Services s = Services::Desktop();
    s.clipboard = std::make_shared<SdlClipboard>();
    // Shares the clipboard made just above, so that one has to be set first.
    s.shareSheet = std::make_shared<DesktopShareSheet>(s.clipboard);
    s.screenCapture = std::make_shared<HostScreenCapture>(m_host);
    s.storePage = std::make_shared<SdlStorePage>();
    auto quit = std::make_shared<DesktopQuit>();
    quit->SetOnQuit([] { Application::Quit(); });
    s.quit = quit;
    // Held here as well as in the registry, because this class has to advance, draw and close the
    // same video the game starts.
    m_video = std::make_shared<LocalRewardedVideo>(kVideoSeconds);
    s.rewardedVideo = m_video;
    Services::Get() = s;
}

void DesktopServices::OnFrameStart(double realDelta) {
    if (m_video) m_video->Update(realDelta);
}

// Laid out for a width of 750 and scaled with it. At 750 x 1334 the square spans 620 to 720 and
// 1204 to 1304, 30 short of both far edges.
Rect DesktopServices::CloseButtonRect(const glm::ivec2& size) {
    const float s = static_cast<float>(size.x) / 750.0f;
    return Rect{static_cast<float>(size.x) - 130.0f * s, static_cast<float>(size.y) - 130.0f * s, 100.0f * s,
                100.0f * s};
}

// While a video shows, a press anywhere is taken and the game gets none; the close button also
// ends the video.
bool DesktopServices::OverlayTakesTouch(const glm::vec2& p) {
    if (!m_video || !m_video->IsShowing()) return false;
    if (CloseButtonRect(m_size).Contains(p)) m_video->Close();
    return true;
}

void DesktopServices::DrawOverlay(GLRenderer& renderer, const glm::ivec2& size) {
    // Stored before the early return, so the size is already known when a video starts.
    m_size = size;
    if (!m_video || !m_video->IsShowing()) return;
    GLCanvasPass& ui = renderer.overlay();
    const float s = static_cast<float>(size.x) / 750.0f;
    const glm::vec2 c(static_cast<float>(size.x) * 0.5f, static_cast<float>(size.y) * 0.5f);
    // Text never goes below 8 pixels: at a width of 375, 30 becomes 15, but at 100 it would be 4
    // and is raised to 8.
    const auto px = [s](float v) { return std::max(8, static_cast<int>(std::lround(v * s))); };
    const double left = std::max(0.0, m_video->SecondsLeft());
    const float done = static_cast<float>(1.0 - left / kVideoSeconds);

    ui.BeginPixels();
    ui.FillRect({0, 0, static_cast<float>(size.x), static_cast<float>(size.y)}, {0.05f, 0.06f, 0.1f, 0.96f});
    ui.DrawLabel("動画広告", px(44), {1, 1, 1, 0.9f}, c + glm::vec2(0, 260 * s));
    // Rounded up, so 0.2 seconds left still reads 1 and 0 appears only when the time is over.
    ui.DrawLabel(std::to_string(static_cast<int>(std::ceil(left))), px(200), {1.0f, 0.85f, 0.3f, 1}, c);
    ui.DrawLabel("最後まで見ると報酬がもらえます", px(30), {1, 1, 1, 0.8f}, c - glm::vec2(0, 200 * s));
    const Rect bar{c.x - 250 * s, c.y - 290 * s, 500 * s, 16 * s};
    ui.FillRect(bar, {1, 1, 1, 0.2f});
    ui.FillRect({bar.x, bar.y, bar.width * std::clamp(done, 0.0f, 1.0f), bar.height}, {1.0f, 0.85f, 0.3f, 1});
    const Rect close = CloseButtonRect(size);
    ui.FillRect(close, {1, 1, 1, 0.15f});
    ui.DrawLabel("×", px(64), {1, 1, 1, 1}, close.center());
    ui.End();
}

} // namespace engine::sdl
