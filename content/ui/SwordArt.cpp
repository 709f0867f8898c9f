/*
 * Paints two stone slab pictures on a shared body and hands out each as one shared texture. The
 * public functions pass a painting lambda to Texture::Deferred and keep the result in a
 * function-local static, so later calls return the same object. Slab lays down the body and its
 * specks first, and each lambda then adds its own marks on top.
 */
#include "content/ui/SwordArt.h"

#include <cstdint>

#include "content/resources/StandInPainter.h"

namespace content {

namespace {
using C = engine::Color;

// Its own fixed sequence: painting must not draw from the game's random source.
class Specks {
public:
    // Advances the state with wrapping 32-bit arithmetic and scales its upper 24 bits to a value
    // from 0 up to _max. On a fresh object the first Next(152) gives about 36.3.
    float Next(float _max) {
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<float>(m_state >> 8) / static_cast<float>(1u << 24) * _max;
    }

private:
    uint32_t m_state = 7u;
};

void Slab(StandInPainter& _p) {
    const float w = static_cast<float>(_p.Width());
    const float h = static_cast<float>(_p.Height());
    constexpr float r = 8.0f;
    // Rounded corners, a lighter top edge.
    _p.Rect(r, 0, w - r, h, C(0.92f, 0.92f, 0.92f, 1));
    _p.Rect(0, r, w, h - r, C(0.92f, 0.92f, 0.92f, 1));
    // The two rectangles form a cross that leaves an 8 x 8 gap at each corner; these circles round
    // them off.
    for (const auto& [x, y] : {std::pair{r, r}, {w - r, r}, {r, h - r}, {w - r, h - r}})
        _p.Circle(x, y, r, C(0.92f, 0.92f, 0.92f, 1));
    _p.Rect(r, h - 5, w - r, h - 2, C(1, 1, 1, 1));
    Specks s;
    for (int i = 0; i < 70; ++i)
        _p.Circle(4 + s.Next(w - 8), 4 + s.Next(h - 8), 0.8f + s.Next(1.8f), C(0.7f, 0.7f, 0.72f, 0.8f));
}
} // namespace

std::shared_ptr<engine::Texture> StoneSlabTexture() {
    static const auto tex = engine::Texture::Deferred(160, 64, "stone_slab", [] {
        StandInPainter p(160, 64, "stone_slab");
        Slab(p);
        p.Line({18, 50}, {34, 40}, 1.5f, C(0.55f, 0.55f, 0.57f, 1));
        p.Line({34, 40}, {30, 28}, 1.5f, C(0.55f, 0.55f, 0.57f, 1));
        p.Line({128, 14}, {142, 22}, 1.5f, C(0.55f, 0.55f, 0.57f, 1));
        return p.Finish();
    });
    return tex;
}

std::shared_ptr<engine::Texture> CarvedSlabTexture() {
    static const auto tex = engine::Texture::Deferred(160, 64, "carved_slab", [] {
        StandInPainter p(160, 64, "carved_slab");
        Slab(p);
        const C groove(0.62f, 0.62f, 0.64f, 1);
        // Four strips, each 2 wide and 7 in from the edge, meet at the corners as a closed frame.
        p.Rect(7, 7, 153, 9, groove);
        p.Rect(7, 55, 153, 57, groove);
        p.Rect(7, 7, 9, 57, groove);
        p.Rect(151, 7, 153, 57, groove);
        return p.Finish();
    });
    return tex;
}

} // namespace content
