#pragma once
// Fixtures for the render tests: the game's main scene with a run started and a dozen items carried
// (a held holy sword among them), then the item screen open beside the craft screen, the same with
// the recipe panel on top, or the night's screen with the sword's card.
namespace app {

inline constexpr const char* kItemScreenSceneName = "ItemScreenBoard";
inline constexpr const char* kItemRecipeSceneName = "ItemRecipeBoard";
inline constexpr const char* kNextDayCardSceneName = "NextDayCardBoard";
void RegisterItemScreenScenes();

} // namespace app
