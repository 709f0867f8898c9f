/*
 * Works out per-user folder paths from the environment. Each folder lookup hands its variable
 * names and fallback to Resolve, which takes the first absolute path and otherwise builds on Home.
 * Nothing is cached, created or checked on disk.
 */
#include "engine/storage/UserFolders.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace engine {

namespace {
// An unset or empty variable counts as absent; XDG says relative paths are to be ignored.
const char* AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value || value[0] != '/') return nullptr;
    return value;
}

const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// The override is used as it stands, while the XDG folder may get the application's name added: /x
// in DRIFTBLADE_DATA_HOME gives /x, in XDG_DATA_HOME /x/driftblade.
std::filesystem::path Resolve(const char* overrideVar, const char* xdgVar, const char* homeRelative,
                              bool xdgHasAppFolder) {
    if (const char* own = AbsoluteEnv(overrideVar)) return own;
    if (const char* xdg = AbsoluteEnv(xdgVar))
        return xdgHasAppFolder ? std::filesystem::path(xdg) / "driftblade" : std::filesystem::path(xdg);
    return UserFolders::Home() / homeRelative;
}
} // namespace

std::filesystem::path UserFolders::Home() {
    if (const char* home = NonEmptyEnv("HOME")) return home;
    // getpwuid returns shared storage that a later call may overwrite, so the text is copied into
    // a path at once.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    // With an error code, current_path reports failure instead of throwing.
    std::error_code ec;
    std::filesystem::path here = std::filesystem::current_path(ec);
    return ec ? std::filesystem::path(".") : here;
}

std::filesystem::path UserFolders::Data() {
    return Resolve("DRIFTBLADE_DATA_HOME", "XDG_DATA_HOME", ".local/share/driftblade", true);
}

std::filesystem::path UserFolders::Config() {
    return Resolve("DRIFTBLADE_CONFIG_HOME", "XDG_CONFIG_HOME", ".config/driftblade", true);
}

std::filesystem::path UserFolders::State() {
    return Resolve("DRIFTBLADE_STATE_HOME", "XDG_STATE_HOME", ".local/state/driftblade", true);
}

std::filesystem::path UserFolders::Pictures() {
    return Resolve("DRIFTBLADE_PICTURES_HOME", "XDG_PICTURES_DIR", "Pictures", false);
}

} // namespace engine
