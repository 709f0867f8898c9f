#include "engine/services/ScreenCapture.h"

#include "engine/services/PngWriter.h"

#include <cstdint>

namespace engine {

bool FakeScreenCapture::Capture(const std::filesystem::path& path) {
    if (m_fails) return false;
    // Red, green / blue, half-transparent white: enough to tell orientation and channels apart.
    const std::vector<std::uint8_t> pixels = {255, 0, 0,   255, 0,   255, 0,   255,
                                              0,   0, 255, 255, 255, 255, 255, 128};
    if (!PngWriter::Write(path, kWidth, kHeight, pixels)) return false;
    m_captured.push_back(path);
    return true;
}

} // namespace engine
