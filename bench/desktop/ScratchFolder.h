#pragma once
// A temporary folder for a benchmark's save, settings, log and pictures, removed afterwards, so no
// benchmark reads or writes the player's own folders.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace bench {

class ScratchFolder {
public:
    ScratchFolder() {
        std::string dir = (std::filesystem::temp_directory_path() / "driftblade-bench-XXXXXX").string();
        if (mkdtemp(dir.data())) m_dir = dir;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!m_dir.empty()) std::filesystem::remove_all(m_dir, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return m_dir; }

    // Points the game's data, settings, log and pictures folders of this process (and of the
    // processes it starts) here.
    void UseForGameFolders() const {
        for (const char* key :
             {"DRIFTBLADE_DATA_HOME", "DRIFTBLADE_CONFIG_HOME", "DRIFTBLADE_STATE_HOME", "DRIFTBLADE_PICTURES_HOME"})
            setenv(key, m_dir.c_str(), 1);
    }

private:
    std::filesystem::path m_dir;
};

} // namespace bench
