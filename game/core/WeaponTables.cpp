/*
 * Defines the colour tables and builds the sword catalogue once during static initialisation, from
 * rows that an included data file expands through a macro. Both lookups read that one map.
 */
#include "game/core/Weapon.h"

const std::array<glm::vec3, Weapon::NUM_COLOR> Weapon::COLOR_TEXT = {
    glm::vec3(0.0f, 0.0f, 0.0f),  // NONE
    glm::vec3(0.5f, 0.5f, 0.5f),  // BLACK
    glm::vec3(0.0f, 0.13f, 1.0f), // BLUE
    glm::vec3(0.0f, 1.0f, 0.2f),  // GREEN
    glm::vec3(0.0f, 1.0f, 1.0f),  // LIGHTBLUE
    glm::vec3(0.8f, 0.0f, 0.8f),  // PURPLE
    glm::vec3(1.0f, 0.2f, 0.0f),  // RED
    glm::vec3(1.0f, 0.8f, 0.0f),  // YELLOW
};

// Entries are matched to COLOR by position, so both colour tables must keep the enum's order.
const std::array<std::string, Weapon::NUM_COLOR> Weapon::COLOR_TEXTURE = {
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
std::map<int, Weapon::SwordInfo> BuildSwordInfoDic() {
    using C = Weapon::COLOR;
    using F = Weapon::FORM;
    std::map<int, Weapon::SwordInfo> dic;
// emplace keeps the first row when an id occurs twice.
#define SWORD_ROW(id, col, form) dic.emplace(id, Weapon::SwordInfo(C::col, F::form));
#include "data/SwordCatalogue.inc"
#undef SWORD_ROW
    return dic;
}
} // namespace

// Built at start-up, so initialisers of statics in other source files cannot rely on it being
// filled.
const std::map<int, Weapon::SwordInfo> Weapon::m_swordInfoDic = BuildSwordInfoDic();

Weapon::SwordInfo Weapon::GetSwordInfo(int _designID) {
    auto it = m_swordInfoDic.find(_designID);
    return it == m_swordInfoDic.end() ? SwordInfo() : it->second;
}

// The map iterates by key, which gives the ascending order without sorting; a colour without
// designs gives an empty list.
std::vector<int> Weapon::DesignsOfColor(COLOR _color) {
    std::vector<int> ids;
    for (const auto& [id, info] : m_swordInfoDic)
        if (info.color == _color) ids.push_back(id);
    return ids;
}
