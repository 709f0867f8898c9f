#pragma once
// The main scene with a run started, a few carried items, the item and craft screens open and two
// items on the craft board, for the render tests and desktop screenshots of the craft screen and its
// result card (driftblade_testbed); the game never shows it. A script taps the merge buttons.
namespace app {

inline constexpr const char* kCraftBoardSceneName = "CraftBoard";
void RegisterCraftBoardScene();

} // namespace app
