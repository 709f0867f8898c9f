#pragma once
// The desktop implementations of the game's outside services, installed in the Services registry
// at start-up: the system clipboard, opening web pages, screenshots of the rendered frame, quitting,
// and the rewarded-video stand-in, a full-screen countdown the host draws over the game.
#include <memory>

#include <glm/glm.hpp>

#include "engine/scene/RectTransform.h"

namespace engine {
class LocalRewardedVideo;
}

namespace engine::sdl {

class DesktopHost;
class GLRenderer;

class DesktopServices {
public:
    explicit DesktopServices(DesktopHost& host);
    ~DesktopServices();
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;

    void Install();
    // Real time since the last frame (the countdown runs on it).
    void OnFrameStart(double realDelta);
    // While the video stand-in shows it takes every touch; its close button skips it.
    bool OverlayTakesTouch(const glm::vec2& renderPoint);
    void DrawOverlay(GLRenderer& renderer, const glm::ivec2& size);

    static constexpr double kVideoSeconds = 5.0;
    // The close button of the video stand-in, in render pixels.
    static Rect CloseButtonRect(const glm::ivec2& size);

private:
    DesktopHost& m_host;
    std::shared_ptr<LocalRewardedVideo> m_video;
    glm::ivec2 m_size{750, 1334};
};

} // namespace engine::sdl
