// The sword registry: saved swords by weapon id, the shown subset, the kill and encounter lists
// and the keep-the-best record savers.
#include <algorithm>
#include <climits>
#include <cmath>
#include <unordered_set>

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "game/core/save/SafeParse.h"
#include "game/core/save/SaveLoad.h"

namespace {
using Key = SaveLoad::WEAPON_STR_KEY;

bool IsShownField(const std::string& _field) {
    return _field == "1" || _field == "true";
}

// Reads go through a const view: a writable look at the registry counts as a change to it and
// would make the network-id index rebuild.
const engine::IntStringDict& Swords() {
    return SaveLoad::m_saveInfo_weaponList;
}

// Counts up from the design's block of 1000 until the predicate reports a free id. For design 5
// with 5000 and 5001 taken it gives 5002. Designs are clamped to 0..222 first, so 300 starts at
// 222000.
template <class IsUsed> int SmallestFreeNetworkID(int _resID, IsUsed&& _isUsed) {
    const int64_t base = static_cast<int64_t>(std::clamp(_resID, 0, WeaponCatalogue::MAX_DESIGN_ID)) * 1000;
    int64_t candidate = base;
    while (_isUsed(static_cast<int>(candidate)) && candidate < INT_MAX)
        ++candidate;
    return static_cast<int>(candidate);
}
} // namespace

std::string SaveLoad::GetWeaponInfo(int _id, WEAPON_STR_KEY _key) {
    const std::string* str = Swords().Find(_id);
    return str ? GetWeaponInfo(*str, _key) : std::string();
}

std::string SaveLoad::GetWeaponInfoStr(int _weaponID) {
    if (_weaponID < 0) return std::string();
    const std::string* str = Swords().Find(_weaponID);
    return str ? *str : std::string();
}

int SaveLoad::GetTotalPoint(int _weaponID) {
    return CreateItemInfo(GetWeaponInfoStr(_weaponID)).GetTotalScore();
}

int SaveLoad::CalcNextWeaponID() {
    // Starting from 0 makes an empty registry give 1. Gaps are not refilled: ids 1 and 7 give 8.
    int largest = 0;
    for (const auto& [id, str] : Swords())
        largest = std::max(largest, id);
    if (largest < INT_MAX) return largest + 1;
    // A damaged file may hold the largest id; take the smallest free one instead of overwriting.
    int id = 1;
    while (Swords().Contains(id))
        ++id;
    return id;
}

int SaveLoad::CalcDefaultNetworkUniqID(int _resID) {
    return SmallestFreeNetworkID(_resID, [](int _netID) { return s_netIndex.IsUsed(_netID); });
}

// Two modes. With no network id it looks for the sword already saved for this carried item, and on
// a miss returns false but still hands out the next free weapon id. With a network id a miss
// leaves -1, so callers must tell the two kinds of false apart.
bool SaveLoad::SearchWeaponID(int& _weaponID, const Item& _item, const std::string& _networkUniqID) {
    _weaponID = -1;
    if (_networkUniqID.empty()) {
        // Unique id 0 names no carried item; matching on it would merge unrelated swords.
        if (_item.m_itemUniqID != 0) {
            auto it = m_uniqIDDic.find(_item.m_itemUniqID);
            if (it != m_uniqIDDic.end()) {
                _weaponID = it->second;
                return true;
            }
        }
        _weaponID = CalcNextWeaponID();
        return false;
    }
    const auto wanted = SafeParse::ParseIntInRange(_networkUniqID, 0, INT_MAX);
    if (!wanted) return false;
    // A damaged file may hold any weapon id, negative ones too, so "found" is its own flag.
    const std::vector<int>& ids = s_netIndex.WeaponIDs(*wanted);
    if (ids.empty()) return false;
    // Lists are in registry order, so the earliest sword wins when several share the id; the
    // others are only logged.
    _weaponID = ids.front();
    for (size_t i = 1; i < ids.size(); ++i)
        engine::Log::Warn("同じネットワークIDの武器があります " + std::to_string(ids[i]));
    return true;
}

bool SaveLoad::SearchWeaponIDbyNetUniqID(int& _weaponID, int _netSworUniqID) {
    _weaponID = -1;
    const std::vector<int>& ids = s_netIndex.WeaponIDs(_netSworUniqID);
    if (ids.empty()) return false;
    _weaponID = ids.front();
    return true;
}

// Inserts or updates one sword and writes the registry out, returning its weapon id or -1 when
// refused. _isShowList is 1 for shown and 2 to keep the stored flag; a new sword saved with 2 has
// no stored flag and starts hidden.
int SaveLoad::SaveWeaponInfo(const Item& _item, int _isShowList, const std::string& _networkUniqID) {
    if (_item.GetPotential("strong") < 0) return -1;
    // Must precede the search: loading replaces the registry, and a new weapon id has to be
    // computed past the saved ones.
    EnsureRegistryLoaded();

    int weaponID = -1;
    const bool found = SearchWeaponID(weaponID, _item, _networkUniqID);
    if (!found && !_networkUniqID.empty()) {
        engine::Log::Warn("ネットワークIDの武器が見つかりません " + _networkUniqID);
        return -1;
    }

    bool show = _isShowList == 1;
    if (found) {
        const std::string stored = GetWeaponInfoStr(weaponID);
        if (_isShowList == 2) show = IsShownField(GetWeaponInfo(stored, Key::IS_SHOW_LIST));
        // A sword keeps the network id it has; one that has none gets a fresh one.
        const auto storedNet = GetNetworkUniqID(stored);
        const int netID = storedNet ? *storedNet : CalcDefaultNetworkUniqID(_item.m_holyResID);
        s_netIndex.Set(weaponID, CreateWeaponInfoStr(_item, show, false, std::to_string(netID)));
    } else {
        s_netIndex.Set(weaponID, CreateWeaponInfoStr(_item, show, false, std::nullopt));
        // Remembers the carried item, so saving it again updates this sword instead of adding
        // another.
        if (_item.m_itemUniqID != 0) m_uniqIDDic[_item.m_itemUniqID] = weaponID;
    }
    SaveRegistry();
    return weaponID;
}

int SaveLoad::SaveWeaponInfoByNetUniqID(const Item& _item, int _netUniqID, bool _isShowList) {
    EnsureRegistryLoaded();
    int weaponID = -1;
    if (!SearchWeaponIDbyNetUniqID(weaponID, _netUniqID)) {
        engine::Log::Warn("ネットワークIDの武器が見つかりません " + std::to_string(_netUniqID));
        return -1;
    }
    // Writes the same network id back, so the sword can still be found under it.
    s_netIndex.Set(weaponID, CreateWeaponInfoStr(_item, _isShowList, true, std::to_string(_netUniqID)));
    SaveRegistry();
    return weaponID;
}

int SaveLoad::SearchWeaponResIDNum(int _resID) {
    int count = 0;
    for (const auto& [id, str] : Swords()) {
        const std::string field = GetWeaponInfo(str, Key::RESOURCE_ID);
        // Text that is no number parses to nullopt, which never equals _resID, so damaged entries
        // are not counted.
        if (!field.empty() && SafeParse::ParseInt64(field) == _resID) ++count;
    }
    return count;
}

int SaveLoad::CalcWeaponNum() {
    return static_cast<int>(m_saveInfo_weaponList_canShow.Size());
}

int SaveLoad::CalcWeaponNumExclude() {
    // Counts distinct designs: three shown swords of designs 4, 4 and 9 give 2.
    std::set<int> designs;
    for (const auto& [id, str] : m_saveInfo_weaponList_canShow)
        if (auto res = SafeParse::ParseIntInRange(GetWeaponInfo(str, Key::RESOURCE_ID), INT_MIN, INT_MAX))
            designs.insert(*res);
    return static_cast<int>(designs.size());
}

std::optional<std::string> SaveLoad::GetWeaponByRand() {
    const int n = static_cast<int>(m_saveInfo_weaponList_canShow.Size());
    // An empty subset never reaches the random call; the loop is skipped and nullopt returned.
    const int start = n > 0 ? engine::Random::Range(0, n) : 0;
    int i = 0;
    for (const auto& [id, str] : m_saveInfo_weaponList_canShow) {
        const int pos = i++;
        if (pos < start || m_usedWeaponIdxList.count(pos)) continue;
        m_usedWeaponIdxList.insert(pos);
        return str;
    }
    return std::nullopt;
}

void SaveLoad::DeleteWeaponInfo(int _weaponID) {
    // Without this, the removal would act on an unloaded registry, and the load inside
    // SaveDictionaryData would bring the sword back.
    EnsureRegistryLoaded();
    s_netIndex.Remove(_weaponID);
    SaveDictionaryData();
}

// Weapon ids start at 1 and every reader treats a lower one as "none", so a damaged file's sword
// under such an id would be unreachable: it moves to a free id instead of being dropped.
bool SaveLoad::RepairWeaponIDs() {
    std::vector<std::string> moved;
    engine::IntStringDict kept;
    for (const auto& [id, str] : Swords()) {
        if (id >= 1)
            kept.Set(id, str);
        else
            moved.push_back(str);
    }
    if (moved.empty()) return false;
    m_saveInfo_weaponList = std::move(kept);
    // The free id is found once: ids below 1 can be as many as the swords.
    int id = CalcNextWeaponID();
    for (std::string& str : moved) {
        while (Swords().Contains(id))
            ++id;
        engine::Log::Warn("武器IDが不正なため付け直しました " + std::to_string(id));
        m_saveInfo_weaponList.Set(id, std::move(str));
    }
    return true;
}

// One pass over the used ids: a design's next free id only ever moves up as ids are handed out, so
// each design keeps a cursor instead of searching from its base again for every sword.
bool SaveLoad::RepairNetworkUniqIDs() {
    std::unordered_set<int> used;
    used.reserve(Swords().Size());
    std::vector<int> needNew;
    for (const auto& [id, str] : Swords()) {
        const auto net = GetNetworkUniqID(str);
        if (net && used.insert(*net).second) continue;
        needNew.push_back(id);
    }
    std::vector<int64_t> next(WeaponCatalogue::MAX_DESIGN_ID + 1, -1);
    for (int id : needNew) {
        std::string* str = m_saveInfo_weaponList.Find(id);
        const int design = SafeParse::ParseIntInRange(GetWeaponInfo(*str, Key::RESOURCE_ID), 0,
                                                      WeaponCatalogue::MAX_DESIGN_ID)
                               .value_or(0);
        int64_t& candidate = next[static_cast<size_t>(design)];
        if (candidate < 0) candidate = static_cast<int64_t>(design) * 1000;
        while (candidate < INT_MAX && used.count(static_cast<int>(candidate)))
            ++candidate;
        const int netID = static_cast<int>(candidate);
        used.insert(netID);
        engine::Log::Warn("武器 " + std::to_string(id) + " に新しいネットワークID " + std::to_string(netID) +
                          " を付けました");
        *str = SetWeaponInfoField(*str, Key::NETWORK_SWORD_UNIQ_ID, std::to_string(netID));
    }
    return !needNew.empty();
}

void SaveLoad::LoadDictionaryData() {
    m_usedWeaponIdxList.clear();
    m_saveInfo_killEnemyList = LoadDictionary<int, int>(SAVE_KEY::KILL_ENEMY_INFO_LIST);
    m_saveInfo_weaponList = LoadDictionary<int, std::string>(SAVE_KEY::WEAPON_INFO_LIST);
    m_saveInfo_enemyFind = LoadList<int>(SAVE_KEY::ENEMY_FIND_LIST);
    const bool movedIDs = RepairWeaponIDs();
    const bool newNetIDs = RepairNetworkUniqIDs();
    BoundLoadedValues(movedIDs || newNetIDs);
    m_saveInfo_weaponList_canShow.Clear();
    for (const auto& [id, str] : Swords())
        if (GetWeaponInfo(str, Key::IS_SHOW_LIST) == "1") m_saveInfo_weaponList_canShow.Set(id, str);
    s_isDictionaryLoaded = true;
}

void SaveLoad::EnsureRegistryLoaded() {
    if (s_isDictionaryLoaded) return;
    // Keep what was gathered in memory before the first load, on top of the saved lists.
    const engine::IntStringDict pendingSwords = m_saveInfo_weaponList;
    const engine::IntIntDict pendingKills = m_saveInfo_killEnemyList;
    const engine::IntList pendingFinds = m_saveInfo_enemyFind;
    LoadDictionaryData();
    // On an equal weapon id the saved sword stays, whereas a pending kill entry replaces the saved
    // one.
    for (const auto& [id, str] : pendingSwords)
        if (!m_saveInfo_weaponList.Contains(id)) m_saveInfo_weaponList.Set(id, str);
    for (const auto& [kind, id] : pendingKills)
        m_saveInfo_killEnemyList.Set(kind, id);
    for (int kind : pendingFinds)
        if (std::find(m_saveInfo_enemyFind.begin(), m_saveInfo_enemyFind.end(), kind) ==
            m_saveInfo_enemyFind.end())
            m_saveInfo_enemyFind.push_back(kind);
}

void SaveLoad::SaveRegistry() {
    SaveDictionary(SAVE_KEY::WEAPON_INFO_LIST, m_saveInfo_weaponList);
}

void SaveLoad::SaveDictionaryData() {
    EnsureRegistryLoaded();
    // A named local keeps the batch open until all three lists are set, so they land in one write.
    const auto batch = SaveBatch();
    SaveDictionary(SAVE_KEY::KILL_ENEMY_INFO_LIST, m_saveInfo_killEnemyList);
    SaveRegistry();
    SaveList(SAVE_KEY::ENEMY_FIND_LIST, m_saveInfo_enemyFind);
}

bool SaveLoad::SaveHighScoreIf(int _score, int /*_weaponID*/) {
    // The HasKey test lets a first score through even if it is negative, as an absent key loads as
    // 0. Ties count as a new record: with 500 stored, 499 is refused and 500 is saved.
    if (HasKey(SAVE_KEY::HIGH_SCORE) && _score < Load<int>(SAVE_KEY::HIGH_SCORE)) return false;
    Save(SAVE_KEY::HIGH_SCORE, _score);
    return true;
}

bool SaveLoad::SaveWeaponRankInfoIf(int /*_weaponTotalPoint*/, int _weaponID) {
    // Both totals are worked out from the registry, not from the argument. Without a saved best
    // the id loads as 0, whose info string is empty unless a sword has that id. An equal total
    // takes over.
    if (GetTotalPoint(_weaponID) < GetTotalPoint(Load<int>(SAVE_KEY::MY_BEST_WEAPON_ID))) return false;
    Save(SAVE_KEY::MY_BEST_WEAPON_ID, _weaponID);
    return true;
}

bool SaveLoad::SaveDaysScoreIf(float _passDayF) {
    // NaN would pass the comparison below, since NaN < x is false, and then be stored as the
    // record.
    if (!std::isfinite(_passDayF)) return false;
    if (_passDayF < Load<float>(SAVE_KEY::DAYS)) return false;
    Save(SAVE_KEY::DAYS, _passDayF);
    return true;
}
