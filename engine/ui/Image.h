#pragma once
#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RawImage.h"

namespace engine::ui {

// A coloured rectangle, optionally textured; the filled type draws part of it (ring gauges, bars).
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values per method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin360 { Bottom, Right, Top, Left };

    std::shared_ptr<const Texture> sprite; // null: plain colour
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false; // keep the sprite's width / height ratio inside the rectangle

    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount); // clamped to 0..1

    // Sizes the rectangle to the sprite's pixel size.
    void SetNativeSize();

    // The drawn area in the local rectangle space, after preserveAspect.
    Rect DrawRect() const;

    struct Vertex {
        glm::vec2 position; // local rectangle space
        glm::vec2 uv;       // 0..1 over the sprite
    };
    // What to draw, as a triangle fan (the first vertex is the hub); empty when nothing shows.
    std::vector<Vertex> Geometry() const;
    // The same for any rectangle and settings (used by Geometry; exposed for tests and renderers).
    static std::vector<Vertex> FillGeometry(const Rect& r, Type type, FillMethod method, int origin,
                                            bool clockwise, float amount);

private:
    float m_fillAmount = 1.0f;
};

} // namespace engine::ui
