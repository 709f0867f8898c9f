#pragma once
// Colours are linear RGBA floats in 0..1, as the game's tables give them.
#include <glm/glm.hpp>

namespace engine {

using Color = glm::vec4;

namespace colors {
inline const Color white{1.0f, 1.0f, 1.0f, 1.0f};
inline const Color black{0.0f, 0.0f, 0.0f, 1.0f};
inline const Color clear{0.0f, 0.0f, 0.0f, 0.0f};
inline const Color red{1.0f, 0.0f, 0.0f, 1.0f};
inline const Color green{0.0f, 1.0f, 0.0f, 1.0f};
inline const Color blue{0.0f, 0.0f, 1.0f, 1.0f};
inline const Color yellow{1.0f, 0.92f, 0.016f, 1.0f};
inline const Color gray{0.5f, 0.5f, 0.5f, 1.0f};
} // namespace colors

// 0..255 channels, for textures and tables written in bytes.
inline Color ColorFromBytes(int r, int g, int b, int a = 255) {
    return Color(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a)) /
           255.0f;
}

} // namespace engine
