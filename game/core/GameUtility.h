#pragma once
// Static helpers used from every subsystem: random choices, the holy-sword design and name draws,
// number formatting, ground height, UI hit tests, delayed actions and slow turns.
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "game/core/Weapon.h"

class GameUtility {
public:
    // Index drawn with probability proportional to its weight; 0 when no weight is positive.
    static int GetProbIdx(const std::vector<int>& _weights);
    // Random design of a colour, never the colour's lowest design; -1 when the colour has fewer than two.
    static int GetWeaponRandIDByColor(int _max, Weapon::COLOR _color);
    static int GetWeaponRandID(int _max, const Weapon::SwordInfo& _info);
    static std::string GetRandomName();
    static int RandZeroOne();
    static int GetRandMinus();

    // Decimal text of _num, left-padded with "0" to _digit characters unless _digit is -1;
    // _type 1 wraps it in "(...)", _type 0 puts "_" in front, any other type leaves it bare.
    static std::string CreateNumStr(int _num, int _type, int _digit);
    static std::string CreateBRstrByList(const std::vector<std::string>& _list);
    // Cuts a UTF-8 text into pieces of _count characters (the last may be shorter).
    static std::vector<std::string> SplitStrByCount(std::string_view _text, int _count);
    static float Cross2D(const glm::vec2& _a, const glm::vec2& _b) { return _a.x * _b.y - _a.y * _b.x; }
    static float GetInSidePos(float _value, float _min, float _max);

    static bool s_setting_item;
    static void ResetStatics();
};
