// Names, explanations, pictures and colour sets an item gets from its kind.
#include "engine/core/Random.h"
#include "game/core/records/Item.h"

namespace {
// Text row for one kind, matched by equality and not as a bit mask, so each kind needs its own
// row.
struct KindText {
    Item::TYPE_ITEM type;
    const char* name;
    const char* explain;
    const char* tex;
};

// RAINBOW_ORE sits here and not in ORE_TEXTS, so it keeps the randomly drawn colour instead of a
// fixed one.
const KindText KIND_TEXTS[] = {
    {Item::TYPE_ITEM::WARA, "やわらかい草", "色々な材料に使えそうだし、お肉にかぶせれば燻製肉ができそうだ",
     "Texture/wara"},
    {Item::TYPE_ITEM::STONE, "石ころ", "ただの石ころだけど加工したら何かにできそう", "Texture/stone"},
    {Item::TYPE_ITEM::STONE_BLOCK, "石の塊", "石を組み合わせて尖らせた。なかなか硬くて鋭いぞ",
     "Texture/stone_block"},
    {Item::TYPE_ITEM::BLANCH, "木の枝", "いろいろ使えそうな木の枝だ", "Texture/branch"},
    {Item::TYPE_ITEM::WOOD, "木の板", "ただの木の板", "Texture/wood"},
    {Item::TYPE_ITEM::FRUIT, "リンゴ", "甘い果実。フレッシュ果汁で疲れが少し取れる。", "Texture/apple001"},
    {Item::TYPE_ITEM::MEAT, "けもの肉", "とれたて新鮮お肉。体力を付けるにはやっぱりお肉！",
     "Texture/meat001"},
    {Item::TYPE_ITEM::FIRE_PLACE, "たき火", "体が温まり疲れが取れるうえに、獣は火を恐れる様だ",
     "Texture/fire_place"},
    {Item::TYPE_ITEM::MUSHROOM_COMEON, "呼び寄せキノコ",
     "美味しそうなにおいを吹き出すキノコ。獣が寄ってきそうだ", "Texture/mushroom_comeon"},
    {Item::TYPE_ITEM::MUSHROOM_RED, "炎茸",
     "炎の様な色をしたキノコ。武器に混ぜると炎の属性が宿るとか。うかつに触ると火傷する",
     "Texture/mushroom_red"},
    {Item::TYPE_ITEM::MUSHROOM_YELLOW, "雷茸",
     "雷の様な色をしたキノコ。武器に混ぜると雷の属性が宿るとか。食べると舌が痺れる",
     "Texture/mushroom_yellow"},
    {Item::TYPE_ITEM::RAINBOW_ORE, "変化鉱石", "不思議な色をした鉱石。剣にまぜると別の形に変えることができる",
     "Texture/Jewel001"},
    {Item::TYPE_ITEM::PITFALLS, "落とし穴", "強烈な罠だ。凶暴なケモノを一瞬で無効化できそう",
     "Texture/Pitfalls"},
    {Item::TYPE_ITEM::HOME_MEATS, "備蓄肉", "保存用に加工したお肉。家でだけ食べられる。",
     "Texture/kunseiniku"},
};

// Ore row with the colour it adds when merging; the explanation is shared by all ores, so it is
// not part of the row.
struct OreText {
    Item::TYPE_ITEM type;
    const char* name;
    const char* tex;
    WeaponCatalogue::COLOR color;
};

const char* const ORE_EXPLAIN =
    "不思議色で輝く鉱石。まだ形の定まっていない剣と混ぜる事で、その色に近づける可能性が増す";

const OreText ORE_TEXTS[] = {
    {Item::TYPE_ITEM::ORE_BLUE, "青色鉱石", "Texture/ore/ore_blue01", WeaponCatalogue::COLOR::BLUE},
    {Item::TYPE_ITEM::ORE_GREEN, "緑色鉱石", "Texture/ore/ore_green01", WeaponCatalogue::COLOR::GREEN},
    {Item::TYPE_ITEM::ORE_BLACK, "黒色鉱石", "Texture/ore/ore_black01", WeaponCatalogue::COLOR::BLACK},
    {Item::TYPE_ITEM::ORE_RED, "赤色鉱石", "Texture/ore/ore_red01", WeaponCatalogue::COLOR::RED},
    {Item::TYPE_ITEM::ORE_YELLOW, "黄色鉱石", "Texture/ore/ore_yellow01", WeaponCatalogue::COLOR::YELLOW},
    {Item::TYPE_ITEM::ORE_LIGHTBLUE, "水色鉱石", "Texture/ore/ore_lightblue01", WeaponCatalogue::COLOR::LIGHTBLUE},
    {Item::TYPE_ITEM::ORE_PURPLE, "紫色鉱石", "Texture/ore/ore_purple01", WeaponCatalogue::COLOR::PURPLE},
};

struct WeaponText {
    Item::TYPE_WEAPON type;
    const char* name;
    const char* explain;
    const char* tex;
};

// The holy sword's picture is only a base path; Item::m_texPath appends the design number when the
// path is read.
const WeaponText WEAPON_TEXTS[] = {
    {Item::TYPE_WEAPON::SPEAR_001, "石の槍", "木に石を付けただけの単純な槍。無いよりはマシ。",
     "Texture/buki_yari"},
    {Item::TYPE_WEAPON::SWORD_001, "石の剣", "鋭く尖らせた石を付けた剣。切れ味は悪そう。",
     "Texture/sword_001"},
    {Item::TYPE_WEAPON::SWORD_HOLY_001, "名もなき剣", "これを作った物は神なのか、人間なのか。",
     Item::HOLY_SWORD_TEX_BASE},
};
} // namespace

// Copies the literals into the item's strings. A null pointer is not a valid source for
// std::string, so a table row must fill in all three texts.
void Item::SetTexts(const char* _name, const char* _explain, const char* _tex) {
    m_name = _name;
    m_explainText = _explain;
    m_baseTexPath = _tex;
}

// Both kinds must be stored before the other overload runs, since it chooses the texts from these
// members.
void Item::Setup(TYPE_ITEM _itemType, TYPE_WEAPON _weaponType) {
    m_itemType = _itemType;
    m_weaponType = _weaponType;
    Setup();
}

// Draws a colour for every kind first, then looks up the texts. Weapons and ordinary items keep
// the draw, while ores found in ORE_TEXTS replace it. Calling this again on the same item may
// therefore change its colour.
void Item::Setup() {
    const auto color = static_cast<WeaponCatalogue::COLOR>(engine::Random::Range(0, WeaponCatalogue::NUM_COLOR));
    // NONE gets weight 0 and a real colour weight 1.
    m_itemSpecialInfoOne = color == WeaponCatalogue::COLOR::NONE ? ColorSet(color, 0) : ColorSet(color, 1);

    if (m_itemType == TYPE_ITEM::WEAPON) {
        SetupWeapon();
        return;
    }
    for (const auto& row : KIND_TEXTS)
        if (row.type == m_itemType) {
            SetTexts(row.name, row.explain, row.tex);
            return;
        }
    for (const auto& row : ORE_TEXTS)
        if (row.type == m_itemType) {
            SetTexts(row.name, ORE_EXPLAIN, row.tex);
            // Overrides the draw with the ore's own colour at double weight: ORE_BLUE that drew
            // GREEN with 1 ends as BLUE with 2.
            m_itemSpecialInfoOne = ColorSet(row.color, 2);
            return;
        }
    // NONE, MUSHROOM and ORE_NONECOLOR keep the texts they came with.
}

// Sets texts only; the colour set comes from Setup. A weapon type without a row, such as NONE,
// keeps its current texts.
void Item::SetupWeapon() {
    for (const auto& row : WEAPON_TEXTS)
        if (row.type == m_weaponType) {
            SetTexts(row.name, row.explain, row.tex);
            return;
        }
}
