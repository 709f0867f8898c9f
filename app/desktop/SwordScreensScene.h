#pragma once
// Fixtures for the render tests and the desktop screenshots of the holy-sword screens: the game's
// main scene with a run started, then the legend word game with three words on its stone board, the
// sword list opened from the game-over screen with eight saved swords on five tablets, or the
// player beside an item island's pedestal with a saved sword planted in it, a new holy sword in hand.
// app/desktop/scripts/ drives the last two with the mouse.
namespace app {

inline constexpr const char* kWordGameSceneName = "WordGameBoard";
inline constexpr const char* kSwordListSceneName = "SwordListBoard";
inline constexpr const char* kPedestalSceneName = "PedestalBoard";
void RegisterSwordScreensScenes();

} // namespace app
