#pragma once
// The colour and sword catalogue shared by ores, marks and holy swords: plain tables, no scene objects,
// so records can use it. The weapon component inherits it (Weapon::COLOR and so on).
#include <array>
#include <map>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

struct WeaponCatalogue {
    enum class COLOR : int { NONE = 0, BLACK, BLUE, GREEN, LIGHTBLUE, PURPLE, RED, YELLOW, NUM };
    enum class FORM : int { NONE = 0, TOGETOGE, FUTAMATA, BIG, THIN, CURVE, SHARP, SPECIAL };

    struct SwordInfo {
        SwordInfo() = default;
        SwordInfo(COLOR _col, FORM _form) : color(_col), form(_form) {}
        COLOR color = COLOR::NONE;
        FORM form = FORM::NONE;
        bool operator==(const SwordInfo&) const = default;
    };

    static constexpr int NUM_COLOR = static_cast<int>(COLOR::NUM);
    static constexpr int MAX_DESIGN_ID = 222;

    // RGB (0..1, used with alpha 1) of colour counts and marks, by COLOR.
    static const std::array<glm::vec3, NUM_COLOR> COLOR_TEXT;
    // Ore picture per colour; index 0 is empty.
    static const std::array<std::string, NUM_COLOR> COLOR_TEXTURE;
    // Design id 0..222 to colour and form, ascending.
    static const std::map<int, SwordInfo> m_swordInfoDic;

    // Catalogue entry of a design; the blank design for ids outside the catalogue.
    static SwordInfo GetSwordInfo(int _designID);
    // Design ids of one colour in ascending order (NONE includes the blank design 0).
    static std::vector<int> DesignsOfColor(COLOR _color);
    static bool IsValidColor(int _color) { return _color >= 0 && _color < NUM_COLOR; }
};
