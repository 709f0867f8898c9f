/*
 * Builds the constant tables behind the sword designs and colours, and answers lookups on them.
 * Rows of an included data file fill the design map once, at static initialisation, and both
 * queries only read it.
 */
#include "game/core/records/WeaponCatalogue.h"

// Indexed by the COLOR value, so rows must stay in enum order: GREEN is 3 and reads the fourth
// row.
const std::array<glm::vec3, WeaponCatalogue::NUM_COLOR> WeaponCatalogue::COLOR_TEXT = {
    glm::vec3(0.0f, 0.0f, 0.0f),  // NONE
    glm::vec3(0.5f, 0.5f, 0.5f),  // BLACK
    glm::vec3(0.0f, 0.13f, 1.0f), // BLUE
    glm::vec3(0.0f, 1.0f, 0.2f),  // GREEN
    glm::vec3(0.0f, 1.0f, 1.0f),  // LIGHTBLUE
    glm::vec3(0.8f, 0.0f, 0.8f),  // PURPLE
    glm::vec3(1.0f, 0.2f, 0.0f),  // RED
    glm::vec3(1.0f, 0.8f, 0.0f),  // YELLOW
};

const std::array<std::string, WeaponCatalogue::NUM_COLOR> WeaponCatalogue::COLOR_TEXTURE = {
    "",
    "Texture/ore/ore_black01",
    "Texture/ore/ore_blue01",
    "Texture/ore/ore_green01",
    "Texture/ore/ore_lightblue01",
    "Texture/ore/ore_purple01",
    "Texture/ore/ore_red01",
    "Texture/ore/ore_yellow01",
};

namespace {
std::map<int, WeaponCatalogue::SwordInfo> BuildSwordInfoDic() {
    using C = WeaponCatalogue::COLOR;
    using F = WeaponCatalogue::FORM;
    std::map<int, WeaponCatalogue::SwordInfo> dic;
// Each row of the included file becomes one emplace, which keeps the first entry if an id appears
// twice.
#define SWORD_ROW(id, col, form) dic.emplace(id, WeaponCatalogue::SwordInfo(C::col, F::form));
#include "data/SwordCatalogue.inc"
#undef SWORD_ROW
    return dic;
}
} // namespace

const std::map<int, WeaponCatalogue::SwordInfo> WeaponCatalogue::m_swordInfoDic = BuildSwordInfoDic();

WeaponCatalogue::SwordInfo WeaponCatalogue::GetSwordInfo(int _designID) {
    auto it = m_swordInfoDic.find(_designID);
    return it == m_swordInfoDic.end() ? SwordInfo() : it->second;
}

std::vector<int> WeaponCatalogue::DesignsOfColor(COLOR _color) {
    std::vector<int> ids;
    // The map iterates by ascending id, so the result needs no sort.
    for (const auto& [id, info] : m_swordInfoDic)
        if (info.color == _color) ids.push_back(id);
    return ids;
}
