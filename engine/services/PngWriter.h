#pragma once
// Minimal PNG encoder: 8-bit RGBA, no filtering, deflate "stored" blocks. Files are larger than a real
// compressor makes them but every PNG reader accepts them, and there is nothing to link.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class PngWriter {
public:
    // rgba: width * height * 4 bytes, rows top to bottom. Empty on bad dimensions.
    static std::string Encode(int width, int height, const std::vector<std::uint8_t>& rgba);
    // Encodes and writes atomically; false (logged) on bad input or a failed write.
    static bool Write(const std::filesystem::path& file, int width, int height,
                      const std::vector<std::uint8_t>& rgba);

    static std::uint32_t Crc32(const std::uint8_t* data, size_t size, std::uint32_t crc = 0);
    static constexpr int kMaxSide = 16384;
};

} // namespace engine
