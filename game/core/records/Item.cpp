/*
 * Keeps an item's five potentials in a fixed key order and derives scores, bonuses, display text
 * and wear from them. A position in that order doubles as an index: CheckHoly stores the strongest
 * one in m_holySaveIdx, which CalcPoteValue and the text builders then read. Writes by key go
 * through SetPotential, which ignores unknown keys, while the bulk raises edit values in place and
 * clamp them. Durability is the "strong" potential; when it runs out, SubWeaponDurability hands
 * the item to the shared s_onWeaponBroken handler.
 */
#include "game/core/records/Item.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "game/core/util/GameUtility.h"
#include "game/core/save/SafeParse.h"
#include "game/core/save/SaveLoad.h"

// The POS_ constants, m_rareItemIdx and m_holySaveIdx are positions in this order, so reordering
// the keys changes the meaning of indices already held by items.
const std::array<std::string, Item::POTENTIAL_NUM> Item::POTENTIAL_KEYS = {
    "power", "attackSpeed", "attackRange", "strong", "nockBack"};

namespace {
engine::OrderedDict<std::string, std::string> BuildLabels() {
    engine::OrderedDict<std::string, std::string> labels;
    labels.Set("power", "攻撃力");
    labels.Set("attackSpeed", "攻撃速度");
    labels.Set("attackRange", "攻撃範囲");
    labels.Set("strong", "耐久力");
    labels.Set("nockBack", "ノックバック");
    return labels;
}

// Starts a record with all five keys present, because the raise and text methods walk the
// dictionary and would pass over a missing key.
Item::PotentialDic ZeroPotentials() {
    Item::PotentialDic dic;
    for (const auto& key : Item::POTENTIAL_KEYS)
        dic.Set(key, 0);
    return dic;
}

// Takes 64 bits so that callers can add or subtract two ints first and clamp the exact result.
int ClampPotential(int64_t _value) {
    return static_cast<int>(std::clamp<int64_t>(_value, -Item::POTENTIAL_LIMIT, Item::POTENTIAL_LIMIT));
}
} // namespace

const engine::OrderedDict<std::string, std::string> Item::m_potentioalJapanese = BuildLabels();
std::function<void(Item&)> Item::s_onWeaponBroken;

void Item::ResetStatics() {
    s_onWeaponBroken = nullptr;
}
ENGINE_RESET_STATICS([] { Item::ResetStatics(); });

Item::Item() : m_potential(ZeroPotentials()) {}

Item::Item(const Item& _item) : m_potential(ZeroPotentials()) {
    Clone(_item);
}

// Clone resets flags and holy indices before it reads the source, so assigning an item to itself
// without this test would lose them.
Item& Item::operator=(const Item& _item) {
    if (this != &_item) Clone(_item);
    return *this;
}

void Item::Init() {
    m_canGet = true;
    m_activePotential = false;
    m_holySaveIdx = -1;
    m_holyResID = -1;
}

// m_activePotential is not carried over: Init leaves it false in the copy. A source without a
// colour set gives the copy NONE with weight 1, so m_itemSpecialInfoOne holds a value afterwards.
void Item::Clone(const Item& _item) {
    Init();
    m_itemType = _item.m_itemType;
    m_getDir = _item.m_getDir;
    m_itemEfficacy = _item.m_itemEfficacy;
    m_value = _item.m_value;
    m_name = _item.m_name;
    m_explainText = _item.m_explainText;
    m_baseTexPath = _item.m_baseTexPath;
    m_weaponType = _item.m_weaponType;
    m_itemUniqID = _item.m_itemUniqID;
    PotentialDic copy;
    for (const auto& [key, value] : _item.m_potential)
        copy.Set(key, value);
    m_potential = std::move(copy);
    m_level = _item.m_level;
    m_canGet = _item.m_canGet;
    m_holySaveIdx = _item.m_holySaveIdx;
    m_holyResID = _item.m_holyResID;
    m_potentialTextBySave = _item.m_potentialTextBySave;
    m_swordExplainText = _item.m_swordExplainText;
    m_dummyTotalScore = _item.m_dummyTotalScore;
    m_islandID = _item.m_islandID;
    m_itemSpecialInfoOne =
        _item.m_itemSpecialInfoOne ? *_item.m_itemSpecialInfoOne : ColorSet(WeaponCatalogue::COLOR::NONE, 1);
    m_rareItemIdx = _item.m_rareItemIdx;
}

// Missing keys become 0 and unknown ones are dropped. The result is built aside, so passing the
// item's own dictionary also works.
void Item::SetPotentialDic(const PotentialDic& _var) {
    // The record always keeps exactly the five keys in their fixed order.
    PotentialDic dic;
    for (const auto& key : POTENTIAL_KEYS) {
        const int* v = _var.Find(key);
        dic.Set(key, v ? *v : 0);
    }
    m_potential = std::move(dic);
}

void Item::SetPotential(const std::string& _key, int _val) {
    if (SearchPoteIdxByStr(_key) < 0) return;
    m_potential.Set(_key, _val);
}

int Item::GetPotential(std::string_view _key) const {
    for (const auto& [key, value] : m_potential)
        if (key == _key) return value;
    return 0;
}

// Merges rather than replaces: potentials that _poteDic does not name keep their values, unlike in
// SetPotentialDic.
void Item::AttachPotential(const PotentialDic& _poteDic, int _level) {
    for (const auto& [key, value] : _poteDic)
        SetPotential(key, value);
    m_level = _level;
}

void Item::AttachPotentialRandom(int _passDay) {
    // The integer division lifts the bound by one every four days: day 9 gives 9 / 4 + 2 = 4.
    m_level = engine::Random::Range(0, _passDay / 4 + 2);
    for (const char* key : {"attackSpeed", "power", "attackRange", "nockBack"})
        if (GameUtility::RandZeroOne() == 0) SetPotential(key, engine::Random::Range(0, 5));
    SetPotential("strong", engine::Random::Range(5, 10));
    // Only a roll of 0, 1 or 2 goes on to the rare bonus.
    if (engine::Random::Range(0, 100) > 2) return;
    if (m_itemType == TYPE_ITEM::HOME_MEATS || HasType(m_itemType, TYPE_ITEM::FOOD)) return;
    // The index is used on POTENTIAL_KEYS at once, so this relies on Range leaving out its upper
    // bound. The rare value replaces whatever was rolled for that key above, "strong" included.
    m_rareItemIdx = engine::Random::Range(0, POTENTIAL_NUM);
    SetPotential(POTENTIAL_KEYS[m_rareItemIdx], engine::Random::Range(10, 20));
}

// Fractions are cut toward zero: 7 at rate 1.5 gives 10.5 and is stored as 10, and -7 gives -10.
void Item::RaiseAllPotentials(float _rate) {
    for (auto& [key, value] : m_potential) {
        double raised = std::trunc(static_cast<double>(value) * _rate);
        // Converting NaN or an out-of-range double to int is undefined, so non-finite results
        // become 0 and the rest are clamped before the cast.
        if (!std::isfinite(raised)) raised = 0.0;
        raised =
            std::clamp(raised, -static_cast<double>(POTENTIAL_LIMIT), static_cast<double>(POTENTIAL_LIMIT));
        value = static_cast<int>(raised);
    }
}

// Walks the item's own keys, so a key missing from _plusValDic adds 0 and a foreign key there has
// no effect.
void Item::RaiseAllPotentialsVal(const PotentialDic& _plusValDic) {
    for (auto& [key, value] : m_potential) {
        const int* plus = _plusValDic.Find(key);
        value = ClampPotential(static_cast<int64_t>(value) + (plus ? *plus : 0));
    }
}

// Negative values are not counted, and "strong" is counted like the others.
int Item::CountNoneZeroPotential() const {
    int count = 0;
    for (const auto& [key, value] : m_potential)
        if (value > 0) ++count;
    return count;
}

int Item::SearchPoteIdxByStr(std::string_view _poteName) {
    for (int i = 0; i < POTENTIAL_NUM; ++i)
        if (POTENTIAL_KEYS[i] == _poteName) return i;
    return -1;
}

// The comparison is strict, so the earliest key wins a tie: power 3, attackSpeed 7, attackRange 7
// selects 1. With no positive value outside "strong" the index stays -1, yet a sword still returns
// true.
bool Item::CheckHoly() {
    m_holySaveIdx = -1;
    if (m_weaponType != TYPE_WEAPON::SWORD_001 && m_weaponType != TYPE_WEAPON::SWORD_HOLY_001) return false;
    int maxValue = 0;
    int pos = 0;
    for (const auto& [key, value] : m_potential) {
        if (key != "strong" && value > maxValue) {
            maxValue = value;
            m_holySaveIdx = pos;
        }
        // Advances for "strong" as well, to keep pos equal to the index in POTENTIAL_KEYS.
        ++pos;
    }
    return true;
}

// Turns m_holySaveIdx into a row number in a list that hides values below 1. With power 0,
// attackSpeed 4 and attackRange 9, index 2 becomes row 1. Run CheckHoly first; an index of -1
// matches no position and returns -1.
int Item::CheckHolyIdxWithoutZero(bool _isSkipStrong) const {
    int rows = 0;
    int pos = 0;
    for (const auto& [key, value] : m_potential) {
        if (pos == m_holySaveIdx) return rows;
        if (value >= 1 && !(_isSkipStrong && key == "strong")) ++rows;
        ++pos;
    }
    return -1;
}

// Zero durability takes priority over the holy bonus. Power 10 at holy index 0 counts as 15 while
// "strong" is positive and as 5 once it is 0. The index is used as stored, so CheckHoly must run
// again after potentials change.
float Item::CalcPoteValue(std::string_view _name) const {
    const float value = static_cast<float>(GetPotential(_name));
    if (_name == "strong") return value;
    float factor = 1.0f;
    if (GetPotential("strong") <= 0)
        factor = 0.5f;
    else if (m_holySaveIdx >= 0 && m_holySaveIdx == SearchPoteIdxByStr(_name))
        factor = 1.5f;
    return value * factor;
}

// A nonzero m_dummyTotalScore overrides the sum; durability is left out of the score.
int Item::GetTotalScore() const {
    if (m_dummyTotalScore != 0) return m_dummyTotalScore;
    int64_t sum = 0;
    for (const char* key : {"power", "attackSpeed", "attackRange", "nockBack"})
        sum += GetPotential(key);
    return SafeParse::ClampToInt(sum);
}

// Not const, because _isHolyValue makes CheckHoly store a fresh index. Durability is held back
// from the loop and written as the last line.
std::string Item::GetPotentialText(bool _isZeroNone, bool _isHolyValue) {
    if (_isHolyValue) CheckHoly();
    std::string text;
    int pos = 0;
    for (const auto& [key, value] : m_potential) {
        // Counted before the skips, so hidden rows do not shift the comparison with m_holySaveIdx.
        const int myPos = pos++;
        if (key == "strong") continue;
        if (_isZeroNone && value < 1) continue;
        std::string mark;
        if (_isHolyValue) {
            if (pote_strong() <= 0)
                mark = "×0.5";
            else if (myPos == m_holySaveIdx)
                mark = "×1.5";
        }
        const std::string* label = m_potentioalJapanese.Find(key);
        text += (label ? *label : key) + " " + std::to_string(value) + " " + mark + "\n";
    }
    text += "耐久力 " + std::to_string(GetPotential("strong")) + "\n";
    return text;
}

// Uses the same zero filter as GetPotentialTextOnlyValue, so labels and values line up when both
// get the same _isZeroNone. Negative values keep their row.
std::string Item::GetPotentialTextOnlyStr(bool _isZeroNone) const {
    std::string text;
    for (const auto& [key, value] : m_potential) {
        if (_isZeroNone && value == 0) continue;
        const std::string* label = m_potentioalJapanese.Find(key);
        text += (label ? *label : key) + "\n";
    }
    return text;
}

// Each row is value, holy mark, then increase: 12 at the holy index with 3 to add reads "12
// ×1.5(↑3)".
std::string Item::GetPotentialTextOnlyValue(bool _isZeroNone, bool _isHolyValue,
                                            const PotentialDic* _addPoteDic) {
    if (_isHolyValue) CheckHoly();
    std::string text;
    int pos = 0;
    for (const auto& [key, value] : m_potential) {
        const int myPos = pos++;
        if (_isZeroNone && value == 0) continue;
        text += std::to_string(value) + " ";
        if (_isHolyValue && myPos == m_holySaveIdx) text += "×1.5";
        if (_addPoteDic) {
            if (const int* add = _addPoteDic->Find(key)) text += "(↑" + std::to_string(*add) + ")";
        }
        text += "\n";
    }
    return text;
}

void Item::SubWeaponDurability(int _subValue) {
    const int strong = GetPotential("strong");
    // A weapon already at 0 stops here, so further hits do not run the broken handler again.
    if (strong <= 0) return;
    const int64_t rest = static_cast<int64_t>(strong) - _subValue;
    if (rest > 0) {
        SetPotential("strong", ClampPotential(rest));
        return;
    }
    // Stored before the handler runs, so the handler sees the item as broken. With 3 left and 5
    // taken, rest is -2 and durability becomes 0.
    SetPotential("strong", 0);
    // Calling an empty std::function throws, and ResetStatics leaves it empty.
    if (s_onWeaponBroken) s_onWeaponBroken(*this);
}

std::string Item::m_texPath() const {
    if (m_weaponType == TYPE_WEAPON::SWORD_HOLY_001)
        return m_baseTexPath + GameUtility::CreateNumStr(m_holyResID, 1, -1);
    return m_baseTexPath;
}

int Item::CountShowWeapon() {
    int count = 0;
    // Read through a const view: a writable walk would count as a change of the registry.
    for (const auto& [id, str] : std::as_const(SaveLoad::m_saveInfo_weaponList))
        if (SaveLoad::GetWeaponInfo(str, SaveLoad::WEAPON_STR_KEY::IS_SHOW_LIST) == "1") ++count;
    return count;
}
