#pragma once
// Screenshot to a PNG file. The desktop renderer implements it; the double writes a fixed tiny image.
#include <filesystem>
#include <vector>

namespace engine {

class IScreenCapture {
public:
    virtual ~IScreenCapture() = default;
    // Writes the current frame to path as PNG; false when it knows at once that nothing will be
    // written. The desktop writes the file when the frame is presented and logs a failure there.
    virtual bool Capture(const std::filesystem::path& path) = 0;
};

class FakeScreenCapture : public IScreenCapture {
public:
    bool Capture(const std::filesystem::path& path) override;
    void SetFails(bool fails) { m_fails = fails; }
    const std::vector<std::filesystem::path>& Captured() const { return m_captured; }

    static constexpr int kWidth = 2;
    static constexpr int kHeight = 2;

private:
    bool m_fails = false;
    std::vector<std::filesystem::path> m_captured;
};

} // namespace engine
