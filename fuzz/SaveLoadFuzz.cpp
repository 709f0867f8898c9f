// Save file loader on arbitrary bytes: whatever the file holds, loading the registry and lists
// must not crash, must leave only values the game could have written, saved swords must keep
// distinct network ids, and new saves must never delete or overwrite a sword already there.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "game/core/save/SafeParse.h"
#include "game/core/save/SaveLoad.h"

namespace {
// Names the broken promise before stopping, so a crash file says which one it is.
void CheckAt(bool _ok, int _line) {
    if (_ok) return;
    std::fprintf(stderr, "SaveLoadFuzz: check at line %d failed\n", _line);
    std::abort();
}
#define Check(ok) CheckAt((ok), __LINE__)

// Also: each sword is found by its network id, and no new network id is one a sword holds.
void CheckDistinctNetworkIDs() {
    std::set<int> ids;
    std::set<int> designs;
    for (const auto& [id, str] : std::as_const(SaveLoad::m_saveInfo_weaponList)) {
        const auto net = SaveLoad::GetNetworkUniqID(str);
        Check(net.has_value());
        Check(ids.insert(*net).second);
        int found = -1;
        Check(SaveLoad::SearchWeaponIDbyNetUniqID(found, *net) && found == id);
        designs.insert(*net / 1000);
    }
    for (int design : designs)
        Check(!ids.count(SaveLoad::CalcDefaultNetworkUniqID(design)));
}
// What a load leaves is what the game could have written: every number in its range.
void CheckBounded() {
    using Key = SaveLoad::WEAPON_STR_KEY;
    for (const auto& [id, str] : std::as_const(SaveLoad::m_saveInfo_weaponList)) {
        const Item sword = SaveLoad::CreateItemInfo(str);
        Check(sword.m_level >= 0 && sword.m_level <= SaveLoad::LEVEL_LIMIT);
        for (const std::string& key : Item::POTENTIAL_KEYS)
            Check(sword.GetPotential(key) >= 0);
        if (const auto design = SafeParse::ParseInt64(SaveLoad::GetWeaponInfo(str, Key::RESOURCE_ID)))
            Check(*design >= 0 && *design <= WeaponCatalogue::MAX_DESIGN_ID);
    }
    for (const auto& [kind, weaponID] : std::as_const(SaveLoad::m_saveInfo_killEnemyList))
        Check(weaponID >= 1 || weaponID == -1);
    const float days = SaveLoad::Load<float>(SaveLoad::SAVE_KEY::DAYS);
    Check(days >= 0.0f && days <= SaveLoad::MAX_DAYS);
    const int best = SaveLoad::Load<int>(SaveLoad::SAVE_KEY::MY_BEST_WEAPON_ID);
    Check(best == 0 || std::as_const(SaveLoad::m_saveInfo_weaponList).Contains(best));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Quiet, platform lines included: a sink takes every line.
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    std::map<std::string, engine::SaveValue> values;
    if (!engine::SaveStore::Parse(std::string(reinterpret_cast<const char*>(data), size), values)) return 0;

    // A store without a file keeps everything in memory.
    engine::SaveStore store;
    for (auto& [tag, value] : values)
        store.Set(tag, value);
    SaveLoad::SetStore(&store);
    SaveLoad::ResetStatics();

    (void)SaveLoad::Load<int>(SaveLoad::SAVE_KEY::HIGH_SCORE);
    (void)SaveLoad::Load<std::string>(SaveLoad::SAVE_KEY::USER_NAME);
    (void)SaveLoad::Load<float>(SaveLoad::SAVE_KEY::DAYS);
    (void)SaveLoad::Load<bool>(SaveLoad::SAVE_KEY::IS_NETWORK_AGREE);
    (void)SaveLoad::LoadList<std::string>(SaveLoad::SAVE_KEY::ISLAND_LIST);

    SaveLoad::LoadDictionaryData();
    CheckDistinctNetworkIDs();
    CheckBounded();
    const auto before = SaveLoad::m_saveInfo_weaponList;
    Check(SaveLoad::CalcWeaponNum() <= static_cast<int>(before.Size()));
    (void)SaveLoad::CalcWeaponNumExclude();
    (void)SaveLoad::GetWeaponByRand();
    (void)SaveLoad::SaveWeaponRankInfoIf(0, SaveLoad::Load<int>(SaveLoad::SAVE_KEY::MY_BEST_WEAPON_ID));

    // Hiding each saved sword by its own network id rewrites exactly that one.
    int budget = 64;
    for (const auto& [id, str] : before) {
        if (budget-- == 0) break;
        const auto net = SaveLoad::GetNetworkUniqID(SaveLoad::GetWeaponInfoStr(id));
        Item sword = SaveLoad::CreateItemInfo(str);
        sword.SetPotential("strong", 1);
        Check(SaveLoad::SaveWeaponInfo(sword, 0, std::to_string(*net)) == id);
        Check(SaveLoad::m_saveInfo_weaponList.Size() == before.Size());
    }

    // A new sword gets a new weapon id and a network id of its own.
    Item fresh;
    fresh.Setup(Item::TYPE_ITEM::WEAPON, Item::TYPE_WEAPON::SWORD_HOLY_001);
    fresh.m_itemUniqID = 100;
    fresh.m_holyResID = 16;
    const int id = SaveLoad::SaveWeaponInfo(fresh, 1, "");
    Check(id >= 1 && !before.Contains(id));
    Check(SaveLoad::m_saveInfo_weaponList.Size() == before.Size() + 1);
    for (const auto& [oldID, str] : before)
        Check(SaveLoad::m_saveInfo_weaponList.Contains(oldID));
    CheckDistinctNetworkIDs();
    SaveLoad::SaveDictionaryData();

    SaveLoad::SetStore(nullptr);
    SaveLoad::ResetStatics();
    return 0;
}
