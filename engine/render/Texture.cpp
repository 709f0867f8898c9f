/*
 * Holds RGBA8 pictures and turns deferred ones into pixels at the first access. Reads and edits go
 * through Paint, which runs PaintNow while a painter waits in m_painter; PaintNow then keeps that
 * painter in m_repaint. ReleasePixels moves it back so the picture can be made again, while the
 * editing methods drop it, because painting again would lose the edit. Hosts learn of changed
 * pixels from the revision that Apply raises.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>

#include "engine/log/Log.h"

namespace engine {

namespace {
// Atomic, so textures made on different threads still get different ids.
std::atomic<uint64_t> s_nextTextureId{1};

uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
} // namespace

Texture::Texture(int width, int height, std::string texName)
    : name(std::move(texName)), m_width(std::max(1, width)), m_height(std::max(1, height)),
      m_id(s_nextTextureId++) {
    if (width < 1 || height < 1) Log::Warn("Texture: size below 1x1 made 1x1: " + name);
    m_pixels.assign(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4, 255);
}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::string name) {
    return std::make_shared<Texture>(width, height, std::move(name));
}

std::shared_ptr<Texture> Texture::Solid(int width, int height, const Color& color, std::string name) {
    auto t = Create(width, height, std::move(name));
    t->Fill(color);
    return t;
}

std::shared_ptr<Texture> Texture::Deferred(int width, int height, std::string name, Painter painter) {
    // Built as 1x1 and sized by hand, so no full white buffer is allocated for a picture that may
    // never be shown.
    auto t = std::make_shared<Texture>(1, 1, std::move(name));
    t->m_width = std::max(1, width);
    t->m_height = std::max(1, height);
    t->m_pixels.clear();
    t->m_painter = std::move(painter);
    return t;
}

void Texture::PaintNow() const {
    // Taken out before it runs, so a read of this texture from inside the painter does not start
    // it again.
    Painter painter = std::move(m_painter);
    m_painter = nullptr;
    const std::shared_ptr<Texture> picture = painter ? painter() : nullptr;
    // Read again after a release: from now on it stays.
    if (!m_released) m_repaint = std::move(painter);
    const size_t bytes = static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4;
    if (picture && picture->width() == m_width && picture->height() == m_height) {
        m_pixels = picture->pixels();
        return;
    }
    Log::Warn("Texture: the deferred picture does not have the promised size: " + name);
    m_pixels.assign(bytes, 255);
    // Copies the overlap from the bottom left corner and leaves the rest white: with 4x4 promised
    // and 2x8 returned, the left two pixels of all four rows are filled.
    if (picture) {
        const size_t w = static_cast<size_t>(std::min(m_width, picture->width()));
        for (int y = 0; y < std::min(m_height, picture->height()); ++y)
            std::copy_n(picture->pixels().begin() + static_cast<long>(static_cast<size_t>(y) * picture->width() * 4),
                        w * 4, m_pixels.begin() + static_cast<long>(static_cast<size_t>(y) * m_width * 4));
    }
}

bool Texture::ReleasePixels() const {
    // Refuses while the picture is still to be painted, and when no repainter is left: never
    // deferred, edited since, or already painted again after a release.
    if (m_painter || !m_repaint) return false;
    m_pixels.clear();
    m_pixels.shrink_to_fit();
    m_painter = std::move(m_repaint);
    m_repaint = nullptr;
    m_released = true;
    return true;
}

Color Texture::GetPixel(int x, int y) const {
    Paint();
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return colors::clear;
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4;
    return ColorFromBytes(m_pixels[i], m_pixels[i + 1], m_pixels[i + 2], m_pixels[i + 3]);
}

void Texture::SetPixel(int x, int y, const Color& c) {
    Paint();
    // SetPixel does not call Apply, so a batch of writes can be followed by one Apply from the
    // caller.
    m_repaint = nullptr;
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4;
    m_pixels[i] = ToByte(c.r);
    m_pixels[i + 1] = ToByte(c.g);
    m_pixels[i + 2] = ToByte(c.b);
    m_pixels[i + 3] = ToByte(c.a);
}

void Texture::Fill(const Color& c) {
    // A deferred picture has no pixels until painted, and the loops below fill only what m_pixels
    // already holds.
    Paint();
    m_repaint = nullptr;
    const uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    // Clear and opaque white fill byte by byte (every painted picture starts clear).
    if (px[0] == px[1] && px[1] == px[2] && px[2] == px[3])
        std::fill(m_pixels.begin(), m_pixels.end(), px[0]);
    else
        for (size_t i = 0; i < m_pixels.size(); i += 4)
            std::copy(px, px + 4, m_pixels.begin() + static_cast<long>(i));
    Apply();
}

void Texture::SetPixels(int width, int height, std::vector<uint8_t> rgba) {
    m_painter = nullptr; // replaced before it was ever painted
    m_repaint = nullptr;
    if (width < 1 || height < 1 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        Log::Warn("Texture: pixel data does not match its size: " + name);
        m_width = m_height = 1;
        m_pixels = {255, 0, 255, 255};
    } else {
        m_width = width;
        m_height = height;
        m_pixels = std::move(rgba);
    }
    Apply();
}

} // namespace engine
