#pragma once
// Per-user folders (XDG), each with a DRIFTBLADE_* override so tests and portable installs can redirect them.
// Relative values of either kind are ignored, as the XDG rules say: a save must not follow the current folder.
#include <filesystem>

namespace engine {

class UserFolders {
public:
    // DRIFTBLADE_DATA_HOME, else $XDG_DATA_HOME/driftblade, else ~/.local/share/driftblade.
    static std::filesystem::path Data();
    // DRIFTBLADE_CONFIG_HOME, else $XDG_CONFIG_HOME/driftblade, else ~/.config/driftblade.
    static std::filesystem::path Config();
    // DRIFTBLADE_STATE_HOME, else $XDG_STATE_HOME/driftblade, else ~/.local/state/driftblade (the log).
    static std::filesystem::path State();
    // DRIFTBLADE_PICTURES_HOME, else $XDG_PICTURES_DIR, else ~/Pictures.
    static std::filesystem::path Pictures();
    // $HOME, else the password database entry, else the current folder.
    static std::filesystem::path Home();
};

} // namespace engine
