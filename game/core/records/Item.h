#pragma once
// The one item record of the game: materials, food, traps, ores, spears, stone and holy swords.
// Carried items, merge results and swords read back from text are plain values of this class.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/SaveStore.h"
#include "game/core/records/WeaponCatalogue.h"

class Item {
public:
    // Bit flags of item kinds; FOOD and ELEMENT_MUSHROOM are masks.
    enum class TYPE_ITEM : int {
        NONE = 1,
        WARA = 2,
        STONE = 4,
        STONE_BLOCK = 8,
        BLANCH = 16,
        WOOD = 32,
        WEAPON = 64,
        FRUIT = 128,
        MUSHROOM = 256,
        MEAT = 512,
        FIRE_PLACE = 1024,
        MUSHROOM_COMEON = 2048,
        MUSHROOM_RED = 4096,
        MUSHROOM_YELLOW = 8192,
        RAINBOW_ORE = 16384,
        ORE_BLUE = 32768,
        ORE_GREEN = 65536,
        ORE_BLACK = 131072,
        ORE_NONECOLOR = 262144,
        ORE_RED = 524288,
        ORE_YELLOW = 1048576,
        ORE_LIGHTBLUE = 4194304,
        ORE_PURPLE = 8388608,
        PITFALLS = 16777216,
        HOME_MEATS = 33554432,
        FOOD = FRUIT | MUSHROOM | MEAT,
        ELEMENT_MUSHROOM = MUSHROOM_RED | MUSHROOM_YELLOW,
    };
    enum class TYPE_WEAPON : int { NONE = 0, SPEAR_001 = 1, SWORD_001 = 2, SWORD_HOLY_001 = 3 };
    enum class TYPE_EFFICACY : int { STA_HEAL = 0, HP_HEAL = 1, NONE = 2 };

    struct ColorSet {
        ColorSet(WeaponCatalogue::COLOR _color, int _num) : color(_color), num(_num) {}
        WeaponCatalogue::COLOR color;
        int num; // the colour's weight when merging
        bool operator==(const ColorSet&) const = default;
    };

    using PotentialDic = engine::OrderedDict<std::string, int>;

    static constexpr int POTENTIAL_NUM = 5;
    // Keys in their fixed order; positions in this order are part of the data.
    static const std::array<std::string, POTENTIAL_NUM> POTENTIAL_KEYS;
    // Potential key to its Japanese label (part of the saved potential text).
    static const engine::OrderedDict<std::string, std::string> m_potentioalJapanese;
    static constexpr int POS_POWER = 0, POS_ATTACK_SPEED = 1, POS_ATTACK_RANGE = 2, POS_STRONG = 3,
                         POS_NOCK_BACK = 4;
    // Values read from outside text are clamped into this range so that sums never overflow.
    static constexpr int POTENTIAL_LIMIT = 1000000;

    static constexpr const char* HOLY_SWORD_TEX_BASE = "Texture/sword/Series000/Sword_016 ";

    Item();
    Item(const Item& _item);
    Item& operator=(const Item& _item);
    Item(Item&&) = default;
    Item& operator=(Item&&) = default;

    // Flags a world item gets on creation.
    void Init();
    void Clone(const Item& _item);

    void Setup(TYPE_ITEM _itemType, TYPE_WEAPON _weaponType);
    void Setup();
    void SetupWeapon();

    PotentialDic& GetPotentialDic() { return m_potential; }
    const PotentialDic& GetPotentialDic() const { return m_potential; }
    void SetPotentialDic(const PotentialDic& _var);
    void SetPotential(const std::string& _key, int _val);
    int GetPotential(std::string_view _key) const;
    void AttachPotential(const PotentialDic& _poteDic, int _level);
    // World spawn roll; _passDay is the hub's day count.
    void AttachPotentialRandom(int _passDay);
    void RaiseAllPotentials(float _rate);
    void RaiseAllPotentialsVal(const PotentialDic& _plusValDic);
    int CountNoneZeroPotential() const;
    static int SearchPoteIdxByStr(std::string_view _poteName);

    bool CheckHoly();
    int CheckHolyIdxWithoutZero(bool _isSkipStrong) const;
    float CalcPoteValue(std::string_view _name) const;
    int GetTotalScore() const;

    float pote_power() const { return CalcPoteValue("power"); }
    float pote_attackSpeed() const { return CalcPoteValue("attackSpeed") * 0.2f; }
    float pote_attackRange() const { return CalcPoteValue("attackRange") * 0.2f; }
    float pote_strong() const { return static_cast<float>(GetPotential("strong")); }
    float pote_nockBack() const { return CalcPoteValue("nockBack"); }

    std::string GetPotentialText(bool _isZeroNone, bool _isHolyValue);
    std::string GetPotentialTextOnlyStr(bool _isZeroNone) const;
    std::string GetPotentialTextOnlyValue(bool _isZeroNone, bool _isHolyValue,
                                          const PotentialDic* _addPoteDic);

    // Lowers durability; at 0 the weapon breaks and the broken handler runs.
    void SubWeaponDurability(int _subValue);

    bool IsRare() const { return m_rareItemIdx >= 0; }
    bool IsFood() const { return HasType(m_itemType, TYPE_ITEM::FOOD); }
    TYPE_ITEM GetItemType() const { return m_itemType; }
    float GetDirMag() const { return m_getDir; }
    // Picture path; holy swords append their design number in parentheses.
    std::string m_texPath() const;

    // Number of registry swords whose IsShowList field is "1".
    static int CountShowWeapon();

    static bool HasType(TYPE_ITEM _type, TYPE_ITEM _mask) {
        return (static_cast<int>(_type) & static_cast<int>(_mask)) != 0;
    }

    // Runs when a weapon breaks (flavour text, notice, model rebuild, sound live with the services
    // that own them); reset with the game's statics.
    static std::function<void(Item&)> s_onWeaponBroken;
    static void ResetStatics();

    float m_getDir = 2.0f;
    TYPE_EFFICACY m_itemEfficacy = TYPE_EFFICACY::STA_HEAL;
    TYPE_ITEM m_itemType = static_cast<TYPE_ITEM>(0);
    TYPE_WEAPON m_weaponType = TYPE_WEAPON::NONE;
    float m_value = 0.0f;
    int m_dummyTotalScore = 0;
    uint32_t m_itemUniqID = 0;
    int m_level = 0;
    PotentialDic m_potential;
    int m_rareItemIdx = -1;
    std::optional<ColorSet> m_itemSpecialInfoOne;
    std::string m_explainText;
    std::string m_name;
    std::string m_baseTexPath;
    int m_holyResID = 0;
    std::string m_potentialTextBySave;
    bool m_canGet = false;
    bool m_activePotential = false;
    std::string m_swordExplainText;
    int m_islandID = 0;
    int m_holySaveIdx = 0;

private:
    void SetTexts(const char* _name, const char* _explain, const char* _tex);
};
