#pragma once
// Reading a screenshot: shares of pixels matching a colour test inside a region.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/sdl/PngFile.h"

namespace render_test {

// A region in picture pixels, origin top-left (as the PNG is stored).
struct Region {
    int x = 0, y = 0, width = 0, height = 0;
};

using PixelTest = std::function<bool(const glm::ivec3& rgb)>;

// Share of the region's pixels that pass.
double Share(const engine::sdl::RgbaImage& img, const Region& r, const PixelTest& test);
glm::dvec3 MeanColor(const engine::sdl::RgbaImage& img, const Region& r);
// Colours after dropping the low 3 bits of each channel, counted over the whole picture.
int DistinctColors(const engine::sdl::RgbaImage& img);
// Share of the picture taken by its most common colour (same rounding as DistinctColors).
double MostCommonShare(const engine::sdl::RgbaImage& img);
// Share of pixels that differ by more than `threshold` in some channel between two pictures (compared
// spot for spot when their sizes differ).
double ChangedShare(const engine::sdl::RgbaImage& a, const engine::sdl::RgbaImage& b, int threshold = 24);

// Broad colour classes for scene checks.
bool IsGreen(const glm::ivec3& c);
bool IsBlue(const glm::ivec3& c);
bool IsRed(const glm::ivec3& c);
bool IsOrange(const glm::ivec3& c);
bool IsYellow(const glm::ivec3& c);
bool IsDark(const glm::ivec3& c);
bool IsWhite(const glm::ivec3& c);
// Beach sand, lit or in shade: warm, with little blue (skin tones have more).
bool IsSand(const glm::ivec3& c);

std::string Describe(const glm::dvec3& mean);

} // namespace render_test
