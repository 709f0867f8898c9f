/*
 * Holds the clock's shared values and moves them on frame by frame, counting negative frame
 * lengths and time scales as zero so that time never runs backwards.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace engine {

float Time::deltaTime = 0.0f;
float Time::unscaledDeltaTime = 0.0f;
float Time::time = 0.0f;
float Time::unscaledTime = 0.0f;
float Time::timeScale = 1.0f;
int Time::frameCount = 0;
float Time::maximumDeltaTime = 1.0f / 3.0f;

void Time::Advance(float realDelta) {
    realDelta = std::max(0.0f, realDelta);
    unscaledDeltaTime = realDelta;
    deltaTime = realDelta * std::max(0.0f, timeScale);
    time += deltaTime;
    unscaledTime += realDelta;
    ++frameCount;
}

// maximumDeltaTime keeps its value here.
void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0.0f;
    time = unscaledTime = 0.0f;
    timeScale = 1.0f;
    frameCount = 0;
}

} // namespace engine
