// Saved potential text on arbitrary input: five bounded potentials always, and the saved form
// written from them reads back to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/log/Log.h"
#include "game/core/save/SaveLoad.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Quiet, platform lines included: a sink takes every line.
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Item::PotentialDic dic = SaveLoad::ParsePotentialText(text);
    if (dic.Size() != Item::POTENTIAL_NUM) std::abort();
    int pos = 0;
    for (const auto& [key, value] : dic) {
        if (key != Item::POTENTIAL_KEYS[static_cast<size_t>(pos++)]) std::abort();
        if (value < -Item::POTENTIAL_LIMIT || value > Item::POTENTIAL_LIMIT) std::abort();
    }

    Item item;
    item.m_weaponType = Item::TYPE_WEAPON::SWORD_HOLY_001;
    item.SetPotentialDic(dic);
    if (SaveLoad::ParsePotentialText(item.GetPotentialText(false, false)) != dic) std::abort();
    // The display texts stay well formed whatever the values.
    (void)item.GetPotentialText(true, true);
    (void)item.GetPotentialTextOnlyValue(true, true, &dic);
    (void)item.CheckHolyIdxWithoutZero(true);

    std::vector<std::string> names, values;
    SaveLoad::SplitSaveWeaponPotentialStr(text, names, values);
    if (names.size() != values.size()) std::abort();
    return 0;
}
