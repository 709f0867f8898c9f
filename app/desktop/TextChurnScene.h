#pragma once
// A fixture for the render tests: a label whose text changes every frame and a picture repainted
// every frame, each drawn between plain red boxes. Every new text line and every repainted picture
// is an upload in the middle of the canvas batch; the red boxes show whether queued quads kept their
// texture.
namespace app {

inline constexpr const char* kTextChurnSceneName = "TextChurn";
void RegisterTextChurnScene();

} // namespace app
