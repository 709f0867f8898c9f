// Values that parse but that the game can never have written (a days record of -1 or NaN, a kill
// list entry below -1, a sword's design or level out of range, a best sword that names no sword):
// each is bounded to what the game produces and said in one line, and the file it came from is kept
// aside before the bounded value is written back in its place.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "game/core/save/SafeParse.h"
#include "game/core/save/SaveLoad.h"

namespace {
using Key = SaveLoad::WEAPON_STR_KEY;
using SK = SaveLoad::SAVE_KEY;

// A hostile file may hold millions of such values: the lines stop after a while, with a count.
class BoundLines {
public:
    void Say(const std::string& _line) {
        if (++m_count <= kMost) engine::Log::PlatformWarn("save: " + _line);
    }
    ~BoundLines() {
        if (m_count > kMost)
            engine::Log::PlatformWarn("save: " + std::to_string(m_count - kMost) +
                                      " more values out of range were bounded");
    }

private:
    static constexpr int kMost = 100;
    int m_count = 0;
};

// The number a field holds, bounded to [_min, _max]; nullopt when it is in range already or no
// number at all (which every reader takes as 0).
std::optional<int64_t> Bounded(std::string_view _field, int64_t _min, int64_t _max) {
    const auto value = SafeParse::ParseInt64(_field);
    if (!value || (*value >= _min && *value <= _max)) return std::nullopt;
    return std::clamp(*value, _min, _max);
}

// Each potential value of a saved text, bounded where the reader finds it (the token after the
// first one that is the label, line breaks removed); the rest of the text stays as it is.
std::string BoundPotentials(int _id, std::string _text, BoundLines& _lines, bool& _changed) {
    std::string flat;
    std::vector<size_t> at;
    for (size_t i = 0; i < _text.size(); ++i)
        if (_text[i] != '\n') {
            flat.push_back(_text[i]);
            at.push_back(i);
        }
    std::vector<std::pair<size_t, size_t>> tokens;
    for (size_t i = 0, start = 0; i <= flat.size(); ++i)
        if (i == flat.size() || flat[i] == ' ') {
            tokens.emplace_back(start, i);
            start = i + 1;
        }
    struct Edit {
        size_t from;
        size_t to;
        std::string value;
    };
    std::vector<Edit> edits;
    for (const auto& [key, label] : Item::m_potentioalJapanese) {
        size_t k = 0;
        while (k < tokens.size() &&
               flat.compare(tokens[k].first, tokens[k].second - tokens[k].first, label) != 0)
            ++k;
        if (k + 1 >= tokens.size()) continue;
        const auto [first, last] = tokens[k + 1];
        const std::string value = flat.substr(first, last - first);
        const auto bounded = Bounded(value, 0, Item::POTENTIAL_LIMIT);
        if (!bounded) continue;
        _lines.Say("sword " + std::to_string(_id) + ": " + label + " " + value + " is out of 0.." +
                   std::to_string(Item::POTENTIAL_LIMIT) + "; " + std::to_string(*bounded) + " is used");
        edits.push_back({at[first], at[last - 1] + 1, std::to_string(*bounded)});
    }
    std::sort(edits.begin(), edits.end(), [](const Edit& _a, const Edit& _b) { return _a.from > _b.from; });
    for (const Edit& e : edits)
        _text.replace(e.from, e.to - e.from, e.value);
    _changed = _changed || !edits.empty();
    return _text;
}

std::string BoundSword(int _id, std::string _str, BoundLines& _lines, bool& _changed) {
    struct Range {
        Key key;
        const char* what;
        int64_t min;
        int64_t max;
    };
    const Range ranges[] = {
        {.key = Key::RESOURCE_ID, .what = "design", .min = 0, .max = WeaponCatalogue::MAX_DESIGN_ID},
        {.key = Key::LEVEL, .what = "level", .min = 0, .max = SaveLoad::LEVEL_LIMIT},
    };
    for (const Range& r : ranges) {
        const std::string field = SaveLoad::GetWeaponInfo(_str, r.key);
        if (field.empty()) continue;
        const auto bounded = Bounded(field, r.min, r.max);
        if (!bounded) continue;
        _lines.Say("sword " + std::to_string(_id) + ": " + r.what + " " + field + " is out of " +
                   std::to_string(r.min) + ".." + std::to_string(r.max) + "; " + std::to_string(*bounded) +
                   " is used");
        _str = SaveLoad::SetWeaponInfoField(_str, r.key, std::to_string(*bounded));
        _changed = true;
    }
    bool potentialsChanged = false;
    const std::string bounded =
        BoundPotentials(_id, SaveLoad::GetWeaponInfo(_str, Key::POTENTIAL_STR), _lines, potentialsChanged);
    if (potentialsChanged) {
        _str = SaveLoad::SetWeaponInfoField(_str, Key::POTENTIAL_STR, bounded);
        _changed = true;
    }
    return _str;
}
} // namespace

void SaveLoad::BoundLoadedValues(bool _registryRepaired) {
    BoundLines lines;
    bool registryChanged = _registryRepaired;
    std::vector<std::pair<int, std::string>> swords;
    for (const auto& [id, str] : std::as_const(m_saveInfo_weaponList)) {
        bool changed = false;
        std::string bounded = BoundSword(id, str, lines, changed);
        if (changed) swords.emplace_back(id, std::move(bounded));
    }
    for (auto& [id, str] : swords)
        m_saveInfo_weaponList.Set(id, std::move(str));
    registryChanged = registryChanged || !swords.empty();

    // A kill is recorded with the id its sword was saved under, or -1 when that save was refused.
    bool killsChanged = false;
    for (const auto& [kind, weaponID] : std::as_const(m_saveInfo_killEnemyList)) {
        if (weaponID >= 1 || weaponID == -1) continue;
        lines.Say("kill list: the sword id " + std::to_string(weaponID) + " of enemy kind " +
                  std::to_string(kind) + " is none the game writes; -1 is used");
        killsChanged = true;
    }
    if (killsChanged) {
        engine::IntIntDict kills;
        for (const auto& [kind, weaponID] : std::as_const(m_saveInfo_killEnemyList))
            kills.Set(kind, weaponID >= 1 || weaponID == -1 ? weaponID : -1);
        m_saveInfo_killEnemyList = std::move(kills);
    }

    std::optional<float> days;
    if (HasKey(SK::DAYS)) {
        const float stored = Load<float>(SK::DAYS);
        const float bounded = std::isnan(stored) ? 0.0f : std::clamp(stored, 0.0f, MAX_DAYS);
        if (std::isnan(stored) || bounded != stored) {
            lines.Say("the days record " + std::to_string(stored) + " is out of 0.." +
                      std::to_string(static_cast<int>(MAX_DAYS)) + "; " + std::to_string(bounded) +
                      " is used");
            days = bounded;
        }
    }
    bool bestCleared = false;
    if (HasKey(SK::MY_BEST_WEAPON_ID)) {
        const int best = Load<int>(SK::MY_BEST_WEAPON_ID);
        if (best != 0 && !std::as_const(m_saveInfo_weaponList).Contains(best)) {
            lines.Say("the best sword " + std::to_string(best) + " names no saved sword; none is used");
            bestCleared = true;
        }
    }
    if (!registryChanged && !killsChanged && !days && !bestCleared) return;

    // The file as read is kept before the bounded values replace it.
    engine::SaveStore& store = Store();
    if (registryChanged) store.MarkUnread(GetTag(SK::WEAPON_INFO_LIST));
    if (killsChanged) store.MarkUnread(GetTag(SK::KILL_ENEMY_INFO_LIST));
    if (days) store.MarkUnread(GetTag(SK::DAYS));
    if (bestCleared) store.MarkUnread(GetTag(SK::MY_BEST_WEAPON_ID));
    const auto batch = SaveBatch();
    if (registryChanged) SaveRegistry();
    if (killsChanged) SaveDictionary(SK::KILL_ENEMY_INFO_LIST, m_saveInfo_killEnemyList);
    if (days) Save(SK::DAYS, *days);
    if (bestCleared) Save(SK::MY_BEST_WEAPON_ID, 0);
}
