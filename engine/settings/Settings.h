#pragma once
// Deployment settings (backend, ad ids, store pages). Read from settings.json in the user's config
// folder, each key overridable by DRIFTBLADE_<KEY> in the environment; defaults point at the local
// development backend. No secret is compiled in, and secret values are never logged.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Settings {
public:
    // The known keys, in a fixed order.
    static const std::vector<std::string>& Keys();
    // The value for a known key (loaded on first use); an unknown key logs and reads as empty.
    static std::string Get(std::string_view key);
    // Re-reads the file and the environment, dropping values given by Set.
    static void Reload();
    // Tests and tools: replaces one value until the next Reload.
    static void Set(std::string_view key, std::string value);

    // The known keys' values in a settings file's text (logging what it ignores, never a value);
    // source names the file in those lines. Used by the loader and the fuzzer.
    static std::map<std::string, std::string> ParseText(const std::string& bytes, const std::string& source);

    static bool IsSecret(std::string_view key);
    // The environment variable that overrides a key: DRIFTBLADE_<KEY in upper case>.
    static std::string EnvName(std::string_view key);
    // $DRIFTBLADE_CONFIG_HOME, $XDG_CONFIG_HOME/driftblade or ~/.config/driftblade, plus "settings.json".
    static std::filesystem::path File();
};

} // namespace engine
