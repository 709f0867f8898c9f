#pragma once
// A small scene that exercises the desktop renderer with known colours, for the render tests and the
// desktop bench (driftblade_testbed); the game never shows it.
namespace app {

inline constexpr const char* kDemoSceneName = "DesktopDemo";
void RegisterDemoScene();

} // namespace app
