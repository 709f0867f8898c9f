/*
 * Puts shared text on the clipboard and files shared pictures in the user's pictures folder. A
 * picture share first forgets the previous saved path, and sets it again only once a copy has
 * succeeded, so an empty path afterwards means that share saved nothing.
 */
#include "engine/services/ShareSheet.h"

#include "engine/log/Log.h"
#include "engine/storage/UserFolders.h"

#include <ctime>

namespace engine {

namespace fs = std::filesystem;

// An empty part brings no stray newline: "hi" with no url stays "hi".
std::string DesktopShareSheet::Join(const std::string& text, const std::string& url) {
    if (url.empty()) return text;
    if (text.empty()) return url;
    return text + "\n" + url;
}

void DesktopShareSheet::ShareText(const std::string& text, const std::string& url) {
    if (m_clipboard) m_clipboard->SetText(Join(text, url));
    Log::Info("share: text copied to the clipboard");
}

void DesktopShareSheet::ShareImage(const std::string& text, const fs::path& pngPath) {
    m_lastSaved.clear();
    // A picture without a caption leaves the clipboard's contents alone.
    if (m_clipboard && !text.empty()) m_clipboard->SetText(text);

    const fs::path folder = UserFolders::Pictures();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        Log::PlatformError("share: cannot create " + folder.string() + ": " + ec.message());
        return;
    }
    // "image" stays as the stamp if the local time cannot be had.
    char stamp[32] = "image";
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local)) std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    for (int n = 1; n < 1000; ++n) {
        // Appended in order: a literal put before a temporary string trips GCC 12's -Wrestrict.
        std::string name = "driftblade-";
        name += stamp;
        // Shares within one second get the same stamp, so the second becomes "<stamp>-2" and the
        // third "<stamp>-3".
        if (n > 1) name.append("-").append(std::to_string(n));
        name += ".png";
        const fs::path target = folder / name;
        // copy_file without overwrite fails on an existing name, so an earlier picture is never lost.
        if (fs::copy_file(pngPath, target, fs::copy_options::none, ec)) {
            m_lastSaved = target;
            Log::Info("share: image saved to " + target.string());
            return;
        }
        // Only a taken name is worth another try; any other error would meet the next name too,
        // and ec keeps it for the log.
        if (ec != std::errc::file_exists) break;
    }
    Log::PlatformError("share: cannot save " + pngPath.string() + " to " + folder.string() + ": " + ec.message());
}

} // namespace engine
