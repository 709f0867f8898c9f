#pragma once
// A fixture for the render tests: one quad per world shader build, seen through an orthographic
// camera so each lands on known pixels, on black. A world unit is 100 pixels at 750x1334, with the
// origin in the middle of the frame.
//   top row (y = 4):      a texture red on its left, blue on its right  | the same, dithered at half
//   middle row (y = 1.5): plain green, dithered at half                  | plain yellow
//   bottom row (y = -2):  white, turned to face the light                | white, turned away from it
//   (x = 0, y = -5):      magenta, far beyond the fog's end
namespace app {

inline constexpr const char* kMaterialBoardSceneName = "MaterialBoard";
void RegisterMaterialBoardScene();

} // namespace app
