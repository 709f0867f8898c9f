// The settings file on arbitrary bytes: reading must not crash, only known keys take values, and
// no line logged for it can hold a line break (a value from the file cannot forge a line).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/log/Log.h"
#include "engine/settings/Settings.h"

namespace {
void CheckAt(bool _ok, int _line) {
    if (_ok) return;
    std::fprintf(stderr, "SettingsFuzz: check at line %d failed\n", _line);
    std::abort();
}
#define Check(ok) CheckAt((ok), __LINE__)
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    bool brokenLine = false;
    engine::Log::SetSink([&](engine::Log::Level, std::string_view line) {
        if (line.find('\n') != std::string_view::npos || line.find('\r') != std::string_view::npos) brokenLine = true;
    });
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::map<std::string, std::string> values = engine::Settings::ParseText(bytes, "settings.json");
    engine::Log::SetSink(nullptr);
    Check(!brokenLine);
    const auto& keys = engine::Settings::Keys();
    for (const auto& [key, value] : values)
        Check(std::find(keys.begin(), keys.end(), key) != keys.end());
    return 0;
}
