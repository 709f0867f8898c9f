#pragma once
// An RGBA8 image made procedurally by content/. Hosts upload it when revision() changes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture {
public:
    Texture() : Texture(1, 1) {}
    Texture(int width, int height, std::string name = {});

    static std::shared_ptr<Texture> Create(int width, int height, std::string name = {});
    // A width x height image filled with one colour.
    static std::shared_ptr<Texture> Solid(int width, int height, const Color& color, std::string name = {});
    // An image of that size whose pixels are painted on first use (a host's upload or any pixel
    // access), so a host that never shows it never pays for it. The painter returns the picture;
    // one of another size is taken with a log line.
    using Painter = std::function<std::shared_ptr<Texture>()>;
    static std::shared_ptr<Texture> Deferred(int width, int height, std::string name, Painter painter);
    bool IsPainted() const { return !m_painter; }
    // Frees the pixels of a deferred picture that nothing has changed since it was painted, as a
    // host does once they are uploaded, so the picture is not held twice. A later read paints it
    // again, and keeps it from then on. False when the pixels stay.
    bool ReleasePixels() const;

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Clamp;

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Row-major from the bottom row up (x, y with y = 0 at the bottom), 4 bytes per pixel.
    const std::vector<uint8_t>& pixels() const {
        Paint();
        return m_pixels;
    }
    std::vector<uint8_t>& MutablePixels() {
        Paint();
        m_repaint = nullptr; // the picture may be changed now: it is its own
        return m_pixels;
    }

    // Out-of-range reads give clear, out-of-range writes are ignored.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& c);
    void Fill(const Color& c);
    // Replaces the image; a size that does not match the data gives a 1x1 magenta image and a log line.
    void SetPixels(int width, int height, std::vector<uint8_t> rgba);

    // Marks the pixels as changed so hosts upload them again.
    void Apply() { ++m_revision; }
    uint64_t revision() const { return m_revision; }
    // Unique for the life of the program; hosts key their uploads on it.
    uint64_t id() const { return m_id; }

private:
    void Paint() const {
        if (m_painter) PaintNow();
    }
    void PaintNow() const;

    int m_width = 1;
    int m_height = 1;
    mutable std::vector<uint8_t> m_pixels;
    mutable Painter m_painter; // still to paint
    mutable Painter m_repaint; // painted it, and may paint it again after a release
    mutable bool m_released = false;
    uint64_t m_revision = 1;
    uint64_t m_id = 0;
};

} // namespace engine
