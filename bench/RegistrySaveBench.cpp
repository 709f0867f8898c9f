// Saving the sword registry as a run end and the dictionary screen do, into a real save file in a
// temporary folder: the dictionaries with 300 swords, and one more sword registered among them.
// Then the registry's own work without the file: finding a sword by network id, the free network
// id for a new one, and registering one more sword in a store that writes no file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "game/core/records/Item.h"
#include "game/core/save/SaveLoad.h"

namespace {

Item Sword(int _design, uint32_t _uniqID) {
    Item item;
    item.Setup(Item::TYPE_ITEM::WEAPON, Item::TYPE_WEAPON::SWORD_HOLY_001);
    item.m_holyResID = _design;
    item.m_name = "剣" + std::to_string(_uniqID);
    item.m_level = 3;
    item.m_itemUniqID = _uniqID;
    for (int i = 0; i < Item::POTENTIAL_NUM; ++i)
        item.SetPotential(Item::POTENTIAL_KEYS[i], 10 + i);
    return item;
}

// A store in a fresh folder with `swords` swords registered (written once before timing). Without
// a file the store keeps everything in memory.
struct SavedSwords {
    explicit SavedSwords(int swords, bool withFile = true) {
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("driftblade-savebench-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        store = withFile ? std::make_unique<engine::SaveStore>(dir / "someFile")
                         : std::make_unique<engine::SaveStore>();
        store->Load();
        SaveLoad::SetStore(store.get());
        SaveLoad::ResetStatics();
        for (int i = 1; i <= swords; ++i)
            SaveLoad::SaveWeaponInfo(Sword(1 + i % 222, static_cast<uint32_t>(i)), 1, "");
    }
    ~SavedSwords() {
        SaveLoad::SetStore(nullptr);
        SaveLoad::ResetStatics();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
    std::unique_ptr<engine::SaveStore> store;
};

void BM_SaveSwordDictionaries(benchmark::State& state) {
    SavedSwords saved(static_cast<int>(state.range(0)));
    for (auto _ : state)
        SaveLoad::SaveDictionaryData();
}
BENCHMARK(BM_SaveSwordDictionaries)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_SaveOneMoreSword(benchmark::State& state) {
    SavedSwords saved(static_cast<int>(state.range(0)));
    uint32_t next = 100000;
    for (auto _ : state)
        SaveLoad::SaveWeaponInfo(Sword(7, next++), 1, "");
}
BENCHMARK(BM_SaveOneMoreSword)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_FindSwordByNetworkID(benchmark::State& state) {
    const int swords = static_cast<int>(state.range(0));
    SavedSwords saved(swords, false);
    std::vector<int> netIDs;
    for (const auto& [id, str] : std::as_const(SaveLoad::m_saveInfo_weaponList))
        netIDs.push_back(SaveLoad::GetNetworkUniqID(str).value_or(0));
    size_t i = 0;
    for (auto _ : state) {
        int weaponID = -1;
        benchmark::DoNotOptimize(SaveLoad::SearchWeaponIDbyNetUniqID(weaponID, netIDs[i++ % netIDs.size()]));
        benchmark::DoNotOptimize(weaponID);
    }
}
BENCHMARK(BM_FindSwordByNetworkID)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_FreeNetworkID(benchmark::State& state) {
    SavedSwords saved(static_cast<int>(state.range(0)), false);
    int design = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveLoad::CalcDefaultNetworkUniqID(1 + design++ % 222));
}
BENCHMARK(BM_FreeNetworkID)->Arg(300)->Unit(benchmark::kMicrosecond);

// The sword is deleted again untimed, so the registry keeps its size.
void BM_SaveOneMoreSwordInMemory(benchmark::State& state) {
    SavedSwords saved(static_cast<int>(state.range(0)), false);
    uint32_t next = 100000;
    for (auto _ : state) {
        const int id = SaveLoad::SaveWeaponInfo(Sword(7, next++), 1, "");
        state.PauseTiming();
        SaveLoad::DeleteWeaponInfo(id);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveOneMoreSwordInMemory)->Arg(300)->Unit(benchmark::kMicrosecond);

// An old or hostile save whose swords all need a new network id, loaded as the title's start does:
// every sword sharing one id, or none carrying any.
void LoadSwordsNeedingNetworkIDs(benchmark::State& state, const std::string& _netField) {
    const int swords = static_cast<int>(state.range(0));
    engine::SaveStore store;
    SaveLoad::SetStore(&store);
    engine::IntStringDict registry;
    for (int i = 1; i <= swords; ++i)
        registry.Set(i, "ResourceID16/@Name剣" + std::to_string(i) +
                            "/@PotentialStr攻撃力 4 \n耐久力 7\n/@Level3/@IsShowList1/@HolyExplainText/@" +
                            _netField);
    SaveLoad::SaveDictionary(SaveLoad::SAVE_KEY::WEAPON_INFO_LIST, registry);
    // The game's developer lines are off once the main scene stands, as they are here.
    const bool logWasOn = engine::Log::IsEnabled();
    engine::Log::SetEnabled(false);
    for (auto _ : state) {
        SaveLoad::ResetStatics();
        SaveLoad::LoadDictionaryData();
        benchmark::DoNotOptimize(SaveLoad::m_saveInfo_weaponList.Size());
    }
    engine::Log::SetEnabled(logWasOn);
    state.SetComplexityN(swords);
    SaveLoad::SetStore(nullptr);
    SaveLoad::ResetStatics();
}

void BM_LoadSwordsSharingOneNetworkID(benchmark::State& state) {
    LoadSwordsNeedingNetworkIDs(state, "NetworkSwordUniqID16000/@");
}
BENCHMARK(BM_LoadSwordsSharingOneNetworkID)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void BM_LoadSwordsWithoutNetworkIDs(benchmark::State& state) {
    LoadSwordsNeedingNetworkIDs(state, "");
}
BENCHMARK(BM_LoadSwordsWithoutNetworkIDs)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace

BENCHMARK_MAIN();
