/*
 * Holds the display and frame-rate settings as plain statics that can be overwritten at any time.
 */
#include "engine/app/Screen.h"

#include <algorithm>

namespace engine {

int Screen::width = 750;
int Screen::height = 1334;
bool Screen::fullScreen = true;
int Screen::preferredRefreshRate = 0;
int Application::targetFrameRate = 30;
bool Application::quitRequested = false;

void Screen::SetResolution(int w, int h, bool full, int refreshRate) {
    // Sizes below 1 are raised, so a request for 0 x 600 stores 1 x 600.
    width = std::max(1, w);
    height = std::max(1, h);
    fullScreen = full;
    preferredRefreshRate = refreshRate;
}

void Screen::Reset(int w, int h) {
    width = w;
    height = h;
    fullScreen = true;
    preferredRefreshRate = 0;
}

} // namespace engine
