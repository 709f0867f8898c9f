#pragma once
// Pictures of the craft board and the result card, painted on first use: the question mark of an
// unknown design, the hammer of the roulette's tap button, the holy glow and the marks beside a
// potential.
#include <memory>

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace content {

std::shared_ptr<engine::Texture> QuestionMarkTexture();
std::shared_ptr<engine::Texture> HammerTexture();
std::shared_ptr<engine::Texture> GlowTexture();
// A small upward arrow in _color (holy-rate mark) or a downward one (rust mark).
std::shared_ptr<engine::Texture> ArrowTexture(bool _up);

// Colours the layouts share and the render test looks for.
namespace craft_colors {
inline const engine::Color kBoardFrame{0.93f, 0.86f, 0.62f, 1.0f};
inline const engine::Color kBoard{0.42f, 0.27f, 0.14f, 0.97f};
inline const engine::Color kCard{0.97f, 0.93f, 0.82f, 1.0f};
inline const engine::Color kRow{0.99f, 0.96f, 0.88f, 1.0f};
inline const engine::Color kInk{0.2f, 0.13f, 0.07f, 1.0f};
inline const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline const engine::Color kGold{1.0f, 0.84f, 0.3f, 1.0f};
inline const engine::Color kRoulette{0.95f, 0.52f, 0.12f, 1.0f};
inline const engine::Color kRandom{0.27f, 0.66f, 0.32f, 1.0f};
inline const engine::Color kPut{0.22f, 0.47f, 0.85f, 1.0f};
inline const engine::Color kMergeAll{0.55f, 0.35f, 0.75f, 1.0f};
inline const engine::Color kCancel{0.75f, 0.2f, 0.16f, 1.0f};
inline const engine::Color kResultPanel{0.1f, 0.14f, 0.26f, 0.97f};
inline const engine::Color kHighlight{1.0f, 0.9f, 0.2f, 0.55f};
inline const engine::Color kFlash{1.0f, 0.2f, 0.15f, 0.6f};
inline const engine::Color kStone{0.55f, 0.55f, 0.56f, 1.0f};
} // namespace craft_colors

} // namespace content
