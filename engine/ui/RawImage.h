#pragma once
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

// A texture drawn with an explicit uv rectangle.
class RawImage : public Graphic {
public:
    std::shared_ptr<const Texture> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace engine::ui
