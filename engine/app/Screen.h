#pragma once
// The render size and frame-rate settings the game asks for.
namespace engine {

class Screen {
public:
    static int width;
    static int height;
    static bool fullScreen;
    static int preferredRefreshRate;
    static void SetResolution(int w, int h, bool full, int refreshRate = 0);
    static void Reset(int w = 750, int h = 1334);
};

class Application {
public:
    static int targetFrameRate; // the desktop host caps frames at this rate
    static bool quitRequested;
    static void Quit() { quitRequested = true; }
};

} // namespace engine
