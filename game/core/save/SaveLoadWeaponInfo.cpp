// The weapon-info string: key word, value and "/@" per field, in a fixed order.
#include <algorithm>
#include <climits>

#include "game/core/save/SafeParse.h"
#include "game/core/save/SaveLoad.h"

namespace {
// An id missing from the table gives an empty word, which FindField reports as not found. The
// static string is there so that this case can return a reference too.
const std::string& KeyWord(SaveLoad::WEAPON_STR_KEY _key) {
    static const std::string none;
    auto it = SaveLoad::WEAPON_KEY_STR.find(_key);
    return it == SaveLoad::WEAPON_KEY_STR.end() ? none : it->second;
}

// Start and length of a field's value, searched only at field boundaries.
struct FieldSpan {
    size_t valueStart = 0;
    // One past the value, at the index of its "/@", so the length is valueEnd - valueStart.
    size_t valueEnd = 0;
    bool found = false;
};

// Steps from one "/@" to the next and tests the word only at the start of each piece, so the same
// letters inside a value do not match. The first matching field wins. Since this is a prefix test,
// no key word may begin with another one. For word "B" in "A1/@Bxy/@", the piece at 0 fails, pos
// becomes 4, and the value spans 5 to 7.
FieldSpan FindField(std::string_view _str, std::string_view _word) {
    FieldSpan span;
    if (_word.empty()) return span;
    const std::string_view brk = SaveLoad::weaponStrBreakWord;
    size_t pos = 0;
    while (pos < _str.size()) {
        const size_t end = _str.find(brk, pos);
        // A field without its terminator is cut off and does not count.
        if (end == std::string_view::npos) break;
        if (_str.substr(pos, end - pos).starts_with(_word)) {
            span.valueStart = pos + _word.size();
            span.valueEnd = end;
            span.found = true;
            return span;
        }
        pos = end + brk.size();
    }
    return span;
}
} // namespace

// Keeps a text value from ending its own field early: "a//@@b" becomes "a/@b" and then "ab".
std::string SaveLoad::StripBreakWord(std::string_view _text) {
    std::string out(_text);
    // Removing one "/@" can join a new one ("//@@"), so repeat until none is left.
    for (size_t pos = out.find(weaponStrBreakWord); pos != std::string::npos;
         pos = out.find(weaponStrBreakWord))
        out.erase(pos, weaponStrBreakWord.size());
    return out;
}

std::string SaveLoad::CreateWeaponInfoStr(const Item& _item, bool _isShowList, bool _createFromSaveStr,
                                          const std::optional<std::string>& _netWorkUniqID) {
    const std::string brk(weaponStrBreakWord);
    // The text is either taken as it was saved or built from a temporary copy, so that the call
    // does not act on the caller's const item.
    const std::string potential =
        _createFromSaveStr ? _item.m_potentialTextBySave : Item(_item).GetPotentialText(false, false);
    // A given id wins even when it is an empty string, because the optional is tested and not its
    // content.
    const std::string netID =
        _netWorkUniqID ? *_netWorkUniqID : std::to_string(CalcDefaultNetworkUniqID(_item.m_holyResID));
    std::string str;
    // Numbers are written as they are, since digits cannot contain the break word; names and other
    // texts go through StripBreakWord first.
    str += KeyWord(WEAPON_STR_KEY::RESOURCE_ID) + std::to_string(_item.m_holyResID) + brk;
    str += KeyWord(WEAPON_STR_KEY::NAME) + StripBreakWord(_item.m_name) + brk;
    str += KeyWord(WEAPON_STR_KEY::POTENTIAL_STR) + StripBreakWord(potential) + brk;
    str += KeyWord(WEAPON_STR_KEY::LEVEL) + std::to_string(_item.m_level) + brk;
    str += KeyWord(WEAPON_STR_KEY::IS_SHOW_LIST) + (_isShowList ? "1" : "0") + brk;
    str += KeyWord(WEAPON_STR_KEY::SWORD_EXPLAIN_TEXT) + StripBreakWord(_item.m_swordExplainText) + brk;
    str += KeyWord(WEAPON_STR_KEY::NETWORK_SWORD_UNIQ_ID) + StripBreakWord(netID) + brk;
    return str;
}

// An absent field and a field with an empty value both give an empty string, so callers cannot
// tell them apart.
std::string SaveLoad::GetWeaponInfo(std::string_view _weaponStr, WEAPON_STR_KEY _key) {
    const FieldSpan span = FindField(_weaponStr, KeyWord(_key));
    if (!span.found) return std::string();
    return std::string(_weaponStr.substr(span.valueStart, span.valueEnd - span.valueStart));
}

// Replaces the value in place when the field exists, leaving the other fields and their order
// alone; otherwise the field goes at the end.
std::string SaveLoad::SetWeaponInfoField(std::string_view _weaponStr, WEAPON_STR_KEY _key,
                                         std::string_view _value) {
    const std::string value = StripBreakWord(_value);
    const std::string& word = KeyWord(_key);
    const FieldSpan span = FindField(_weaponStr, word);
    std::string out(_weaponStr);
    if (span.found) return out.replace(span.valueStart, span.valueEnd - span.valueStart, value);
    // Drop a cut-off tail so the appended field starts at a boundary.
    const size_t lastBreak = out.rfind(weaponStrBreakWord);
    // In "A1/@Bx" the last break is at 2, so 4 characters stay. A string with no break at all is
    // emptied.
    out.resize(lastBreak == std::string::npos ? 0 : lastBreak + weaponStrBreakWord.size());
    return out + word + value + std::string(weaponStrBreakWord);
}

std::optional<int> SaveLoad::GetNetworkUniqID(std::string_view _weaponStr) {
    return SafeParse::ParseIntInRange(GetWeaponInfo(_weaponStr, WEAPON_STR_KEY::NETWORK_SWORD_UNIQ_ID), 0,
                                      INT_MAX);
}

// Takes the token after the first occurrence of each label. A label that is absent, stands last or
// has no readable number is set to 0. Line feeds are removed and not turned into spaces, so only
// spaces part the tokens: "A 5 \nB 3" gives A, 5, B and 3.
Item::PotentialDic SaveLoad::ParsePotentialText(std::string_view _text) {
    std::string flat;
    flat.reserve(_text.size());
    for (char c : _text)
        if (c != '\n') flat.push_back(c);
    const std::vector<std::string> tokens = SafeParse::Split(flat, ' ');
    Item::PotentialDic dic;
    for (const auto& [key, label] : Item::m_potentioalJapanese) {
        int value = 0;
        auto it = std::find(tokens.begin(), tokens.end(), label);
        if (it != tokens.end() && it + 1 != tokens.end())
            value = SafeParse::ParseIntClamped(*(it + 1), -Item::POTENTIAL_LIMIT, Item::POTENTIAL_LIMIT)
                        .value_or(0);
        dic.Set(key, value);
    }
    return dic;
}

Item SaveLoad::CreateItemInfo(std::string_view _weaponStr) {
    Item item;
    // Comes before the reads, so that the saved values overwrite whatever Setup puts in the same
    // members.
    item.Setup(Item::TYPE_ITEM::WEAPON, Item::TYPE_WEAPON::SWORD_HOLY_001);
    item.m_name = GetWeaponInfo(_weaponStr, WEAPON_STR_KEY::NAME);
    item.m_potentialTextBySave = GetWeaponInfo(_weaponStr, WEAPON_STR_KEY::POTENTIAL_STR);
    const std::string resID = GetWeaponInfo(_weaponStr, WEAPON_STR_KEY::RESOURCE_ID);
    // An empty or absent id keeps what the item already has, while one that the parser rejects
    // becomes 0. The level below follows the same pattern.
    if (!resID.empty())
        item.m_holyResID = SafeParse::ParseIntInRange(resID, 0, WeaponCatalogue::MAX_DESIGN_ID).value_or(0);
    const std::string level = GetWeaponInfo(_weaponStr, WEAPON_STR_KEY::LEVEL);
    if (!level.empty()) item.m_level = SafeParse::ParseIntClamped(level, 0, LEVEL_LIMIT).value_or(0);
    item.m_swordExplainText = GetWeaponInfo(_weaponStr, WEAPON_STR_KEY::SWORD_EXPLAIN_TEXT);
    // The raw text also stays in m_potentialTextBySave, which CreateWeaponInfoStr writes back when
    // _createFromSaveStr is set.
    item.SetPotentialDic(ParsePotentialText(item.m_potentialTextBySave));
    return item;
}

// Appends to both lists in step, so equal indexes belong together; neither list is cleared first.
// Lines with fewer than two parts and the "耐久力" line are skipped.
void SaveLoad::SplitSaveWeaponPotentialStr(std::string_view _originStr,
                                           std::vector<std::string>& _poteNameList,
                                           std::vector<std::string>& _valueStrList) {
    for (const std::string& line : SafeParse::Split(_originStr, '\n')) {
        const std::vector<std::string> parts = SafeParse::Split(line, ' ');
        if (parts.size() >= 2 && parts[0] != "耐久力") {
            _poteNameList.push_back(parts[0]);
            _valueStrList.push_back(parts[1]);
        }
    }
}
