#pragma once
// A small scene that exercises the desktop renderer: shown when the game's main scene is not built in,
// and used by the render tests for known colours.
namespace app {

inline constexpr const char* kDemoSceneName = "DesktopDemo";
void RegisterDemoScene();

} // namespace app
