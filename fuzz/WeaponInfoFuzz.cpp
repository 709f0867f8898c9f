// Weapon-info string readers on arbitrary text (other players' swords arrive this way): nothing
// may crash, every number must be bounded, and what is read must write back and read the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/log/Log.h"
#include "game/core/records/WeaponCatalogue.h"
#include "game/core/save/SaveLoad.h"

namespace {
void Check(bool _ok) {
    if (!_ok) std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Quiet, platform lines included: a sink takes every line.
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    const std::string text(reinterpret_cast<const char*>(data), size);

    for (int k = 0; k < static_cast<int>(SaveLoad::WEAPON_STR_KEY::NUM); ++k) {
        const std::string field = SaveLoad::GetWeaponInfo(text, static_cast<SaveLoad::WEAPON_STR_KEY>(k));
        // A field never runs past its terminator.
        Check(field.find(SaveLoad::weaponStrBreakWord) == std::string::npos);
    }
    (void)SaveLoad::GetNetworkUniqID(text);

    const Item item = SaveLoad::CreateItemInfo(text);
    Check(item.m_holyResID >= 0 && item.m_holyResID <= WeaponCatalogue::MAX_DESIGN_ID);
    Check(item.m_level >= 0 && item.m_level <= SaveLoad::LEVEL_LIMIT);
    Check(item.GetPotentialDic().Size() == Item::POTENTIAL_NUM);
    for (const auto& [key, value] : item.GetPotentialDic())
        Check(value >= -Item::POTENTIAL_LIMIT && value <= Item::POTENTIAL_LIMIT);
    const int total = item.GetTotalScore();
    Check(total >= -4 * Item::POTENTIAL_LIMIT && total <= 4 * Item::POTENTIAL_LIMIT);

    // Written back, the record reads as itself and carries no stray terminator in free text.
    const std::string again = SaveLoad::CreateWeaponInfoStr(item, true, true, std::string("123"));
    const Item back = SaveLoad::CreateItemInfo(again);
    Check(back.m_name == SaveLoad::StripBreakWord(item.m_name));
    Check(back.m_swordExplainText == SaveLoad::StripBreakWord(item.m_swordExplainText));
    Check(back.m_holyResID == item.m_holyResID);
    Check(back.m_level == item.m_level);
    Check(SaveLoad::GetWeaponInfo(again, SaveLoad::WEAPON_STR_KEY::IS_SHOW_LIST) == "1");
    Check(SaveLoad::GetNetworkUniqID(again) == 123);
    Check(back.GetPotentialDic() ==
          SaveLoad::ParsePotentialText(SaveLoad::StripBreakWord(item.m_potentialTextBySave)));

    std::vector<std::string> names, values;
    SaveLoad::SplitSaveWeaponPotentialStr(text, names, values);
    Check(names.size() == values.size());
    return 0;
}
