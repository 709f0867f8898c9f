// The save file's JSON image: {"version":1,"values":{"<tag>":{"t":"<type>","v":<value>}, ...}}.
// Each value carries its type so every alternative reads back as itself; dictionaries are arrays of
// [key, value] pairs so their order survives.
#include "engine/storage/SaveStore.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

namespace {
// Parse accepts this version and no other, and LoadFrom treats a rejected file as damaged. Raising
// the number therefore sets every existing save aside unless Parse also learns to read the older
// version.
constexpr int kFormatVersion = 1;
// The format nests five deep; anything much deeper is not ours and is not built.
constexpr int kMaxDepth = 8;

// Non-finite floats have no JSON number, so they are written as these strings.
constexpr const char* kNaN = "nan";
constexpr const char* kInf = "inf";
constexpr const char* kNegInf = "-inf";

// The primary template has no body, so an alternative added to SaveValue needs its own name here
// before the code builds. The names are part of the file: after one is changed, ReadValue no
// longer knows it in older saves and the whole file is rejected.
template <class> constexpr const char* TypeName();
template <> constexpr const char* TypeName<bool>() {
    return "bool";
}
template <> constexpr const char* TypeName<int>() {
    return "int";
}
template <> constexpr const char* TypeName<float>() {
    return "float";
}
template <> constexpr const char* TypeName<std::string>() {
    return "string";
}
template <> constexpr const char* TypeName<IntList>() {
    return "int_list";
}
template <> constexpr const char* TypeName<StringList>() {
    return "string_list";
}
template <> constexpr const char* TypeName<IntIntDict>() {
    return "int_int_dict";
}
template <> constexpr const char* TypeName<IntStringDict>() {
    return "int_string_dict";
}

// The scalar overloads must stay above the two templates below. A call such as ToJson(k) with an
// int finds only overloads declared before the template, since int brings no namespace of its own
// to search.
json ToJson(bool v) {
    return v;
}
json ToJson(int v) {
    return v;
}
json ToJson(const std::string& v) {
    return v;
}
json ToJson(float v) {
    // Dumped as a number, a non-finite value would come out as null, which the float reader
    // refuses, and one refused value rejects the whole file.
    if (std::isnan(v)) return kNaN;
    if (std::isinf(v)) return v > 0 ? kInf : kNegInf;
    // A float widens to double exactly and the shortest double text reads back to the same double.
    return static_cast<double>(v);
}
template <class T> json ToJson(const std::vector<T>& list) {
    // Starting from an explicit array matters for an empty list: a default json is null, which
    // FromJson does not accept as a list.
    json out = json::array();
    for (const auto& v : list)
        out.push_back(ToJson(v));
    return out;
}
template <class V> json ToJson(const OrderedDict<int, V>& dict) {
    // As for lists, an empty dictionary has to be written as [] and not null. With entries 7 then
    // 3 it gives [[7,...],[3,...]], in insertion order.
    json out = json::array();
    for (const auto& [k, v] : dict)
        out.push_back(json::array({ToJson(k), ToJson(v)}));
    return out;
}

// What reading one value had to mend: numbers out of range clamped, dictionary entries dropped.
struct Mends {
    // Numbers replaced by the nearest limit of their type, including those inside lists and
    // dictionary values.
    int clamped = 0;
    // Entries left out because their key did not fit an int.
    int dropped = 0;
};

bool FromJson(const json& j, bool& out, Mends&) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}
// Only JSON integers are taken: 1.0 and "1" return false. 3000000000 is stored as INT_MAX and
// counted as clamped.
bool FromJson(const json& j, int& out, Mends& mends) {
    // Unsigned numbers go first because is_number_integer is true for them as well. Read as int64,
    // 18446744073709551615 would turn into -1 and pass as in range.
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT_MAX)) {
            ++mends.clamped;
            out = INT_MAX;
            return true;
        }
        out = static_cast<int>(u);
        return true;
    }
    if (j.is_number_integer()) {
        const auto i = j.get<std::int64_t>();
        if (i < INT_MIN || i > INT_MAX) ++mends.clamped;
        out = static_cast<int>(std::clamp<std::int64_t>(i, INT_MIN, INT_MAX));
        return true;
    }
    return false;
}
// Accepts the three strings ToJson writes for non-finite values, or any JSON number, so a plain 1
// reads as 1.0f.
bool FromJson(const json& j, float& out, Mends& mends) {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == kNaN)
            out = std::numeric_limits<float>::quiet_NaN();
        else if (s == kInf)
            out = std::numeric_limits<float>::infinity();
        else if (s == kNegInf)
            out = -std::numeric_limits<float>::infinity();
        else
            return false;
        return true;
    }
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    if (!std::isfinite(d)) return false;
    constexpr double kMax = static_cast<double>(std::numeric_limits<float>::max());
    if (std::fabs(d) > kMax) ++mends.clamped;
    // Clamping happens while the value is still a double, because converting a double beyond
    // float's range is undefined. 1e39 becomes the largest float, about 3.4e38.
    out = static_cast<float>(std::clamp(d, -kMax, kMax));
    return true;
}
bool FromJson(const json& j, std::string& out, Mends&) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}
// One element of the wrong type fails the whole list; out may then be partly filled, which is
// harmless because ReadAlternative passes a local.
template <class T> bool FromJson(const json& j, std::vector<T>& out, Mends& mends) {
    if (!j.is_array()) return false;
    out.clear();
    out.reserve(j.size());
    for (const auto& e : j) {
        T v{};
        if (!FromJson(e, v, mends)) return false;
        out.push_back(std::move(v));
    }
    return true;
}
// [[1,5],[3000000000,7],[2,9]] reads as 1:5, 2:9 with one entry dropped. Key mends are counted
// apart from value mends, so a bad key is reported as a drop and not as a clamp.
template <class V> bool FromJson(const json& j, OrderedDict<int, V>& out, Mends& mends) {
    if (!j.is_array()) return false;
    out.Clear();
    for (const auto& pair : j) {
        if (!pair.is_array() || pair.size() != 2) return false;
        V v{};
        Mends keyMends;
        int k = 0;
        // The value is read even when the key is out of range, so a value of the wrong type still
        // rejects the file.
        if (!FromJson(pair[0], k, keyMends) || !FromJson(pair[1], v, mends)) return false;
        // A clamped key would land on another entry's key: the entry goes instead.
        if (keyMends.clamped > 0) {
            ++mends.dropped;
            continue;
        }
        // The writer never repeats a key; a repeat means the file is not ours.
        if (out.Contains(k)) return false;
        out.Set(k, std::move(v));
    }
    return true;
}

// T is named by the caller because the JSON alone does not decide it: [] fits both list types and
// both dictionaries. out changes only on success.
template <class T> bool ReadAlternative(const json& v, SaveValue& out, Mends& mends) {
    T value{};
    if (!FromJson(v, value, mends)) return false;
    out = std::move(value);
    return true;
}

// An unknown type name returns false just like a mismatched value, and Parse then rejects the
// whole file.
bool ReadValue(const std::string& type, const json& v, SaveValue& out, Mends& mends) {
    if (type == TypeName<bool>()) return ReadAlternative<bool>(v, out, mends);
    if (type == TypeName<int>()) return ReadAlternative<int>(v, out, mends);
    if (type == TypeName<float>()) return ReadAlternative<float>(v, out, mends);
    if (type == TypeName<std::string>()) return ReadAlternative<std::string>(v, out, mends);
    if (type == TypeName<IntList>()) return ReadAlternative<IntList>(v, out, mends);
    if (type == TypeName<StringList>()) return ReadAlternative<StringList>(v, out, mends);
    if (type == TypeName<IntIntDict>()) return ReadAlternative<IntIntDict>(v, out, mends);
    if (type == TypeName<IntStringDict>()) return ReadAlternative<IntStringDict>(v, out, mends);
    return false;
}

bool Reject(std::string& why, std::string reason) {
    why = std::move(reason);
    return false;
}
} // namespace

std::string SaveStore::Serialize(const std::map<std::string, SaveValue>& values) {
    // An empty store must write "values" as {}, since Parse rejects null there.
    json entries = json::object();
    for (const auto& [tag, value] : values) {
        std::visit(
            [&, &tag = tag](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // TypeName is qualified because the unqualified name would find the member
                // SaveStore::TypeName, which is not a template.
                entries[tag] = json{{"t", engine::TypeName<T>()}, {"v", ToJson(v)}};
            },
            value);
    }
    // A store holding only int 5 under "hp" becomes
    // {"values":{"hp":{"t":"int","v":5}},"version":1}; json sorts object keys.
    const json root{{"version", kFormatVersion}, {"values", std::move(entries)}};
    // Strings are meant to be UTF-8; stray bytes become U+FFFD instead of failing the whole save.
    return root.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

// A file with clamped or dropped numbers still counts as valid here, and the caller is not told.
// Flush uses this form to decide whether an unseen file may become the backup.
bool SaveStore::Parse(const std::string& bytes, std::map<std::string, SaveValue>& out) {
    std::string why;
    return Parse(bytes, out, why);
}

bool SaveStore::Parse(const std::string& bytes, std::map<std::string, SaveValue>& out, std::string& why) {
    std::vector<ParseNote> notes;
    return Parse(bytes, out, why, notes);
}

const char* SaveStore::TypeName(const SaveValue& value) {
    return std::visit([](const auto& v) { return engine::TypeName<std::decay_t<decltype(v)>>(); }, value);
}

namespace {
// The file's JSON, nested no deeper than the format goes; false with the reason otherwise.
bool ParseRoot(const std::string& bytes, json& root, std::string& why) {
    // Once set, the flag makes the callback refuse every later event, so nothing below the limit
    // is built while the parser finishes.
    bool tooDeep = false;
    const json::parser_callback_t limitDepth = [&tooDeep](int depth, json::parse_event_t, json&) {
        if (depth > kMaxDepth) tooDeep = true;
        return !tooDeep;
    };
    try {
        root = json::parse(bytes, limitDepth, /*allow_exceptions=*/false);
    } catch (const json::exception& e) {
        return Reject(why, std::string("not JSON: ") + e.what());
    }
    // Checked before is_discarded, because a refused parse can also end up discarded and would
    // then be logged as "not JSON".
    if (tooDeep) return Reject(why, "nested too deep");
    if (root.is_discarded()) return Reject(why, "not JSON");
    if (!root.is_object()) return Reject(why, "top level is not an object");
    return true;
}
} // namespace

// Compares the raw JSON, not the values as read: 3000000000 and 4000000000 both load as INT_MAX
// but give different texts, so KeepUnreadAside does not mistake one original for the other.
std::optional<std::string> SaveStore::ValuesText(const std::string& bytes,
                                                 const std::set<std::string>& tags) {
    json root;
    std::string why;
    if (!ParseRoot(bytes, root, why)) return std::nullopt;
    const auto values = root.find("values");
    if (values == root.end() || !values->is_object()) return std::nullopt;
    std::string text;
    for (const std::string& tag : tags) {
        const auto entry = values->find(tag);
        // Dumping the tag escapes quotes and line breaks, so each tag stays on one line. An absent
        // tag gives "-", which is not valid JSON and so cannot equal a real entry.
        text += json(tag).dump() + "=" +
                (entry == values->end() ? "-" : entry->dump(-1, ' ', false, json::error_handler_t::replace)) +
                "\n";
    }
    return text;
}

bool SaveStore::Parse(const std::string& bytes, std::map<std::string, SaveValue>& out, std::string& why,
                      std::vector<ParseNote>& notes) {
    notes.clear();
    json root;
    if (!ParseRoot(bytes, root, why)) return false;

    const auto version = root.find("version");
    int versionNumber = 0;
    Mends versionMends;
    // A version that had to be clamped is no version at all, so it is refused here.
    if (version == root.end() || !FromJson(*version, versionNumber, versionMends) || versionMends.clamped)
        return Reject(why, "no format version");
    if (versionNumber != kFormatVersion)
        return Reject(why, "unknown format version " + std::to_string(versionNumber));

    const auto values = root.find("values");
    if (values == root.end() || !values->is_object()) return Reject(why, "no \"values\" object");

    // Entries gather in a local map, so a rejection at any tag leaves out as it was.
    std::map<std::string, SaveValue> parsed;
    for (const auto& [tag, entry] : values->items()) {
        if (!entry.is_object()) return Reject(why, "value of \"" + tag + "\" is not an object");
        // Other members of an entry are ignored, and the next Serialize does not write them back.
        const auto type = entry.find("t");
        const auto value = entry.find("v");
        if (type == entry.end() || !type->is_string() || value == entry.end())
            return Reject(why, "value of \"" + tag + "\" has no type or value");
        SaveValue v;
        Mends mends;
        if (!ReadValue(type->get_ref<const std::string&>(), *value, v, mends))
            return Reject(why, "value of \"" + tag + "\" does not match its type \"" +
                                   type->get_ref<const std::string&>() + "\"");
        // One tag can add both notes; LoadFrom collects the tags in a set, so the repeat does no
        // harm.
        if (mends.clamped > 0)
            notes.push_back({tag, "\"" + tag + "\": " + std::to_string(mends.clamped) +
                                      " number(s) out of range clamped"});
        if (mends.dropped > 0)
            notes.push_back({tag, "\"" + tag + "\": " + std::to_string(mends.dropped) +
                                      " entry(ies) under a key out of range dropped"});
        parsed.emplace(tag, std::move(v));
    }
    out = std::move(parsed);
    return true;
}

} // namespace engine
