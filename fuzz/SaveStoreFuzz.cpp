// Save file parser on arbitrary bytes: must never crash, and whatever it accepts must survive a
// serialize/parse round trip unchanged.
#include "engine/storage/SaveStore.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
// NaN never equals itself; compare floats by identity of what the format keeps.
bool SameValue(const engine::SaveValue& a, const engine::SaveValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        const float fb = std::get<float>(b);
        return (std::isnan(*fa) && std::isnan(fb)) || *fa == fb;
    }
    return a == b;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::map<std::string, engine::SaveValue> values;
    if (!engine::SaveStore::Parse(bytes, values)) return 0;

    std::map<std::string, engine::SaveValue> again;
    if (!engine::SaveStore::Parse(engine::SaveStore::Serialize(values), again)) std::abort();
    if (again.size() != values.size()) std::abort();
    for (const auto& [tag, value] : values) {
        // The parser admits only valid UTF-8, so tags and strings come back byte for byte.
        const auto it = again.find(tag);
        if (it == again.end() || !SameValue(value, it->second)) std::abort();
    }
    return 0;
}
