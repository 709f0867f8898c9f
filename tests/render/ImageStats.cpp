/*
 * Measures screenshots for the render tests by visiting pixels and counting or averaging them.
 * Share and MeanColor work on a region and leave the colour rule to the caller, while
 * DistinctColors and MostCommonShare cover the whole picture on coarsened colours. ChangedShare
 * compares two pictures by itself, without the shared pixel walk. The colour classes at the end
 * are rules meant to be handed to Share.
 */
#include "render/ImageStats.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

namespace render_test {

namespace {
template <class F> void ForEach(const engine::sdl::RgbaImage& img, const Region& r, F f) {
    // Cuts the region to the picture: x = -5 with width 20 visits columns 0 to 14. A region wholly
    // outside visits nothing, so callers must cope with a count of zero.
    const int x0 = std::clamp(r.x, 0, img.width), x1 = std::clamp(r.x + r.width, 0, img.width);
    const int y0 = std::clamp(r.y, 0, img.height), y1 = std::clamp(r.y + r.height, 0, img.height);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const auto* p = img.At(x, y);
            f(glm::ivec3(p[0], p[1], p[2]));
        }
}
} // namespace

double Share(const engine::sdl::RgbaImage& img, const Region& r, const PixelTest& test) {
    long pass = 0, all = 0;
    ForEach(img, r, [&](const glm::ivec3& c) {
        ++all;
        if (test(c)) ++pass;
    });
    // An empty region gives 0, so a check that expects a low share passes on it as well.
    return all ? static_cast<double>(pass) / static_cast<double>(all) : 0.0;
}

glm::dvec3 MeanColor(const engine::sdl::RgbaImage& img, const Region& r) {
    glm::dvec3 sum(0.0);
    long n = 0;
    ForEach(img, r, [&](const glm::ivec3& c) {
        sum += glm::dvec3(c);
        ++n;
    });
    return n ? sum / static_cast<double>(n) : sum;
}

int DistinctColors(const engine::sdl::RgbaImage& img) {
    std::unordered_set<int> seen;
    // Packs 5 bits of each channel into one key: (200, 100, 50) becomes 25, 12, 6 and so 25990.
    // MostCommonShare must use the same packing for the two results to fit together.
    ForEach(img, {0, 0, img.width, img.height},
            [&](const glm::ivec3& c) { seen.insert(((c.r >> 3) << 10) | ((c.g >> 3) << 5) | (c.b >> 3)); });
    return static_cast<int>(seen.size());
}

double MostCommonShare(const engine::sdl::RgbaImage& img) {
    std::unordered_map<int, long> counts;
    long all = 0;
    ForEach(img, {0, 0, img.width, img.height}, [&](const glm::ivec3& c) {
        ++counts[((c.r >> 3) << 10) | ((c.g >> 3) << 5) | (c.b >> 3)];
        ++all;
    });
    long best = 0;
    for (const auto& [k, n] : counts)
        best = std::max(best, n);
    // An empty picture counts as entirely one colour, the same result as a blank screen.
    return all ? static_cast<double>(best) / static_cast<double>(all) : 1.0;
}

double ChangedShare(const engine::sdl::RgbaImage& a, const engine::sdl::RgbaImage& b, int threshold) {
    // A missing picture counts as fully changed, and this also keeps the divisions below from
    // dividing by zero.
    if (a.width == 0 || a.height == 0 || b.width == 0 || b.height == 0) return 1.0;
    long changed = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const auto* p = a.At(x, y);
            // The same spot of the other picture when the render size changed in between.
            const auto* q = b.At(std::min(b.width - 1, x * b.width / a.width),
                                 std::min(b.height - 1, y * b.height / a.height));
            if (std::abs(p[0] - q[0]) > threshold || std::abs(p[1] - q[1]) > threshold ||
                std::abs(p[2] - q[2]) > threshold)
                ++changed;
        }
    // The share is of a's pixels, so swapping two pictures of different sizes may change the
    // result.
    return static_cast<double>(changed) / (static_cast<double>(a.width) * a.height);
}

// The margins over the other channels keep greys out. The classes are not exclusive: (230, 140,
// 50) passes both IsRed and IsOrange.
bool IsGreen(const glm::ivec3& c) {
    return c.g > c.r + 40 && c.g > c.b + 40;
}
bool IsBlue(const glm::ivec3& c) {
    return c.b > c.r + 50 && c.b > c.g + 10;
}
bool IsRed(const glm::ivec3& c) {
    return c.r > 150 && c.r > c.g + 80 && c.r > c.b + 80;
}
bool IsOrange(const glm::ivec3& c) {
    return c.r > 200 && c.g > 80 && c.g < 170 && c.b < 90;
}
// Green must be above 180 here and below 170 for orange, so no pixel is both.
bool IsYellow(const glm::ivec3& c) {
    return c.r > 200 && c.g > 180 && c.b < 120;
}
bool IsDark(const glm::ivec3& c) {
    return c.r + c.g + c.b < 240;
}
bool IsWhite(const glm::ivec3& c) {
    return c.r > 220 && c.g > 220 && c.b > 220;
}

// Integer ratios stand in for fractions: red at least 95% of green, blue below 72% of it. (200,
// 180, 120) passes, as 12000 < 12960; with blue at 140 it fails.
bool IsSand(const glm::ivec3& c) {
    return c.r > 90 && c.r * 100 >= c.g * 95 && c.r < c.g + 60 && c.b * 100 < c.g * 72;
}

std::string Describe(const glm::dvec3& m) {
    char buf[64];
    std::snprintf(buf, sizeof(buf), "mean rgb(%.0f, %.0f, %.0f)", m.r, m.g, m.b);
    return buf;
}

} // namespace render_test
