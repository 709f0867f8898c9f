#pragma once
// RGBA8 images to and from PNG files (screenshots, and reading them back in tests).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::sdl {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // rows top to bottom, 4 bytes per pixel

    const std::uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Writes atomically (temporary file, then rename) so a half-written picture never appears.
bool WritePng(const std::filesystem::path& file, const RgbaImage& image, std::string& error);
bool ReadPng(const std::filesystem::path& file, RgbaImage& image, std::string& error);

} // namespace engine::sdl
