#pragma once
// The game clock. deltaTime is frame time x time scale and drives every game timer;
// the unscaled values are kept apart for real-time measurements.
namespace engine {

class Time {
public:
    static float deltaTime;          // scaled frame time of this frame
    static float unscaledDeltaTime;  // real frame time of this frame
    static float time;               // scaled time since the scene started
    static float unscaledTime;       // real time since start-up
    static float timeScale;          // 1 = normal speed, 0 = frozen game time
    static int frameCount;
    static float maximumDeltaTime;   // the desktop host caps a frame at this; headless steps are exact

    static float realtimeSinceStartup() { return unscaledTime; }
    // Advances the clock by one frame of the given real duration.
    static void Advance(float realDelta);
    static void Reset();
};

} // namespace engine
