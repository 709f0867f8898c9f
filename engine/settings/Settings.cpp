/*
 * Resolves deployment settings from three layers: built-in defaults, then the settings file, then
 * environment variables, each overriding the one before. The entry table defines which keys exist
 * and which are secret, and the parser, loader and accessors all consult it. Values load on first
 * use into one shared map; Set changes that map in memory only, and Reload rebuilds it.
 */
#include "engine/settings/Settings.h"

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/UserFolders.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>

namespace engine {

namespace {
// To add a setting, add a row: its default, file key, environment name and place in Keys all
// follow from it.
struct Entry {
    const char* key;
    const char* fallback;
    bool secret;
};

// The client key is a per-deployment credential: it comes from the file or the environment only.
constexpr Entry kEntries[] = {
    {"backend_url", "http://127.0.0.1:1337/parse", false},
    {"application_id", "driftblade-dev", false},
    {"client_key", "", true},
    {"rewarded_video_app_id", "", false},
    {"rewarded_video_unit_id", "", false},
    {"store_url_android", "", false},
    {"store_url_ios", "", false},
};

const Entry* FindEntry(std::string_view key) {
    for (const Entry& e : kEntries)
        if (key == e.key) return &e;
    return nullptr;
}

bool s_loaded = false;
// The transparent comparator lets Get look up a string_view without building a string.
std::map<std::string, std::string, std::less<>> s_values;

// Reads the file's values over the defaults. A file that cannot be read or is not a JSON object is
// ignored whole; a value that is not a string is ignored alone.
void ReadFile(const std::filesystem::path& file) {
    std::string bytes;
    std::string error;
    // The size limit is 1 MiB; a larger file counts as failed and the defaults stay.
    const auto status = AtomicFile::Read(file, bytes, error, 1u << 20);
    if (status == AtomicFile::ReadStatus::Missing) return;
    if (status == AtomicFile::ReadStatus::Failed) {
        Log::PlatformError("settings: " + error + "; using defaults");
        return;
    }
    for (auto& [key, value] : Settings::ParseText(bytes, file.string()))
        s_values[key] = std::move(value);
}

void LoadIfNeeded() {
    if (s_loaded) return;
    // Set before the work, so a missing or bad file is not tried again on each Get; only Reload
    // reads it anew.
    s_loaded = true;
    s_values.clear();
    // Each known key gets an entry here, which is why a failed lookup in Get means the key is
    // unknown rather than unset.
    for (const Entry& e : kEntries)
        s_values[e.key] = e.fallback;
    ReadFile(Settings::File());
    // A variable that is present wins, even when empty, so a file value can be blanked.
    for (const Entry& e : kEntries)
        if (const char* env = std::getenv(Settings::EnvName(e.key).c_str())) s_values[e.key] = env;
    // Logged after all layers are applied, so the lines show the values in effect; a secret shows
    // only whether it is empty.
    for (const Entry& e : kEntries) {
        const std::string& v = s_values[e.key];
        Log::Info(std::string("settings: ") + e.key + " = " +
                  (e.secret ? (v.empty() ? "(empty)" : "(set)") : "\"" + v + "\""));
    }
}
} // namespace

// Values are never echoed, since one may be secret.
std::map<std::string, std::string> Settings::ParseText(const std::string& bytes, const std::string& source) {
    std::map<std::string, std::string> values;
    // Settings are one flat object; deeper values are not built at all.
    bool tooDeep = false;
    const nlohmann::json::parser_callback_t limitDepth = [&tooDeep](int depth, nlohmann::json::parse_event_t,
                                                                     nlohmann::json&) {
        // Once an event lies deeper than 4, it and all later ones are refused. The flag is needed
        // because refused values are merely dropped, and the remainder could still pass for a
        // valid object.
        if (depth > 4) tooDeep = true;
        return !tooDeep;
    };
    nlohmann::json root;
    try {
        // With exceptions off, a syntax error yields a discarded value, which the check below
        // turns into an empty result.
        root = nlohmann::json::parse(bytes, limitDepth, /*allow_exceptions=*/false);
    } catch (const nlohmann::json::exception&) {
        root = nlohmann::json(nlohmann::json::value_t::discarded);
    }
    if (tooDeep || root.is_discarded() || !root.is_object()) {
        Log::PlatformError("settings: " + source + " is not a JSON object; using defaults");
        return values;
    }
    for (const auto& [key, value] : root.items()) {
        // Only keys from the table get through, so ReadFile cannot add unknown names to the shared
        // map.
        if (!FindEntry(key)) {
            Log::PlatformWarn("settings: unknown key \"" + key + "\" in " + source + " ignored");
            continue;
        }
        if (!value.is_string()) {
            Log::PlatformError("settings: \"" + key + "\" in " + source + " is not a string; using its default");
            // Leaving the key out of the result is what keeps its default in place.
            continue;
        }
        values[key] = value.get<std::string>();
    }
    return values;
}

const std::vector<std::string>& Settings::Keys() {
    static const std::vector<std::string> s_keys = [] {
        std::vector<std::string> keys;
        for (const Entry& e : kEntries)
            keys.emplace_back(e.key);
        return keys;
    }();
    return s_keys;
}

std::string Settings::Get(std::string_view key) {
    LoadIfNeeded();
    const auto it = s_values.find(key);
    if (it == s_values.end()) {
        Log::PlatformError("settings: unknown key \"" + std::string(key) + "\"");
        // Callers cannot tell this from a setting that is blank; only the log line differs.
        return {};
    }
    return it->second;
}

void Settings::Reload() {
    s_loaded = false;
    LoadIfNeeded();
}

void Settings::Set(std::string_view key, std::string value) {
    // Loading first matters: otherwise the first Get afterwards would load and wipe the value set
    // here.
    LoadIfNeeded();
    if (!FindEntry(key)) {
        Log::PlatformError("settings: cannot set unknown key \"" + std::string(key) + "\"");
        return;
    }
    s_values[std::string(key)] = std::move(value);
}

// An unknown key reads as not secret.
bool Settings::IsSecret(std::string_view key) {
    const Entry* e = FindEntry(key);
    return e && e->secret;
}

std::string Settings::EnvName(std::string_view key) {
    std::string name = "DRIFTBLADE_";
    // The cast to unsigned char is needed because toupper is undefined for negative values.
    // "client_key" gives DRIFTBLADE_CLIENT_KEY.
    for (char c : key)
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::filesystem::path Settings::File() {
    return UserFolders::Config() / "settings.json";
}

} // namespace engine
