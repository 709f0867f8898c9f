#pragma once
// A fixture for the render tests: a scene that takes a minute to build, as a main scene over a huge
// or hostile save once did, so a test can ask the program to quit while it is still loading.
namespace app {

inline constexpr const char* kSlowLoadSceneName = "SlowLoad";
void RegisterSlowLoadScene();

} // namespace app
