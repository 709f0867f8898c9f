// The fixed preload list: 71 templates and 28 textures by path, and the 222 sword pictures and models.
#include "game/core/records/GameCommonTables.h"
#include "game/core/util/GameUtility.h"
#include "game/core/util/ResourceManager.h"

namespace {
using K = ResourceManager::RES_KIND;

// Templates and textures are mixed in one list, and each entry carries its kind because the start
// step uses that, not the path, to choose the loader and the cache. The order here is the order in
// which the loads are issued.
std::vector<ResourceManager::PreloadEntry> BuildPreloadList() {
    std::vector<ResourceManager::PreloadEntry> list;
    // Gives one kind to a whole group and keeps the written order. Each literal is copied into the
    // entry's own string.
    auto add = [&](K _kind, std::initializer_list<const char*> _paths) {
        for (const char* p : _paths)
            list.push_back({p, _kind});
    };
    // These strings are also the keys for later lookups. GetResource compares the whole path,
    // including upper and lower case, so a path changed here must be changed wherever it is
    // requested.
    add(K::TEMPLATE, {"Prefab/UI/ItemNode_new", "Prefab/UI/ItemNode_weapon", "Prefab/UI/ItemNode_none_sword",
                      "Prefab/UI/ItemNodeCanvas", "Prefab/UI/ItemNodeCanvasFood"});
    // Textures go to a separate cache. A path listed here under the wrong kind would not be found
    // by GetResource for textures, even after its load had finished.
    add(K::TEXTURE, {"Texture/meat001",
                     "Texture/kunseiniku",
                     "Texture/apple001",
                     "Texture/buki_yari",
                     "Texture/branch",
                     "Texture/stone_block",
                     "Texture/stone",
                     "Texture/wara",
                     "Texture/wood",
                     "Texture/sword_001",
                     "Texture/fire_place",
                     "Texture/Pitfalls",
                     "Texture/mushroom_comeon",
                     "Texture/mushroom_red",
                     "Texture/mushroom_yellow",
                     "Texture/Jewel001",
                     "Texture/ore/ore_yellow01",
                     "Texture/ore/ore_lightblue01",
                     "Texture/ore/ore_purple01",
                     "Texture/ore/ore_red01",
                     "Texture/ore/ore_black01",
                     "Texture/ore/ore_blue01",
                     "Texture/ore/ore_green01"});
    // Design numbers start at 1 and include the upper limit, so each design adds one texture.
    // Raising the constant lengthens this loop and the model loop below together, and both assets
    // must then exist for each new number.
    for (int n = 1; n <= GameCommonTables::NUM_HOLY_SWORD; ++n)
        list.push_back({ResourceManager::SwordTexturePath(n), K::TEXTURE});
    // The numbers are not continuous, so these paths are written out and not counted in a loop.
    add(K::TEXTURE, {"Texture/ending/ending00", "Texture/ending/ending01", "Texture/ending/ending02",
                     "Texture/ending/ending04"});
    add(K::TEMPLATE, {"Prefab/Food/Apple", "Prefab/Food/Meat_001", "Prefab/Food/Home_meat"});
    add(K::TEXTURE, {"Texture/item_bg"});
    // The shared helpers rely on entries in this group. ShowPopup uses the first two,
    // ShowPopupNoneBtn picks among the next three by colour index, and Show3DText needs FloatText.
    // If one is removed, the helper finds nothing in the cache and returns null, unless the path
    // is loaded in another way.
    add(K::TEMPLATE, {"Prefab/UI/GeneralPopup",
                      "Prefab/UI/GeneralPopup_oneBtn",
                      "Prefab/UI/GeneralPopup_noBtn",
                      "Prefab/UI/GeneralPopup_noBtn_Red",
                      "Prefab/UI/GeneralPopup_noBtn_big",
                      "Prefab/Enemy/Wolf",
                      "Prefab/Enemy/Bear",
                      "Prefab/Enemy/Bear2",
                      "Prefab/Enemy/Cow",
                      "Prefab/Enemy/Elephant",
                      "Prefab/Enemy/Rabbit",
                      "Prefab/Enemy/Seagul",
                      "Prefab/Enemy/T-Rex",
                      "Prefab/FreeAnimal/Cat",
                      "Prefab/FreeAnimal/Cat_orange",
                      "Prefab/FreeAnimal/Cat_black2",
                      "Prefab/FreeAnimal/Cat_brown",
                      "Prefab/FreeAnimal/Cat_white",
                      "Prefab/FreeAnimal/Cat_buchi",
                      "Prefab/CraftMaterial/Stone_001",
                      "Prefab/Island/Branch_001",
                      "Prefab/CraftMaterial/BigWood",
                      "Prefab/CraftMaterial/StoneBlock",
                      "Prefab/CraftMaterial/Wara",
                      "Prefab/CraftMaterial/Mushroom_red",
                      "Prefab/CraftMaterial/Mushroom_yellow",
                      "Prefab/CraftMaterial/Jewel001",
                      "Prefab/CraftMaterial/ore/ore_yellow01",
                      "Prefab/CraftMaterial/ore/ore_lightblue01",
                      "Prefab/CraftMaterial/ore/ore_purple01",
                      "Prefab/CraftMaterial/ore/ore_red01",
                      "Prefab/CraftMaterial/ore/ore_black01",
                      "Prefab/CraftMaterial/ore/ore_blue01",
                      "Prefab/CraftMaterial/ore/ore_green01",
                      "Prefab/OtherItem/FirePlace",
                      "Prefab/OtherItem/Mushroom_comeon",
                      "Prefab/OtherItem/Pitfalls",
                      "Prefab/OtherItem/Pitfalls_broken",
                      "Prefab/UI/FloatText",
                      "Prefab/UI/CircleGageObj",
                      "Prefab/UI/ItemInfo_complete",
                      "Prefab/UI/RankingNode",
                      "Prefab/UI/WordObj",
                      "Prefab/UI/IslandOne",
                      "Prefab/UI/EnemyGage_HP",
                      "Prefab/UI/OreImage",
                      "Prefab/UI/Tutorial_item",
                      "Prefab/UI/Tutorial_item_1",
                      "Prefab/UI/Tutorial_home",
                      "Prefab/UI/Tutorial_firePlace",
                      "Prefab/UI/Tutorial_HP",
                      "Prefab/UI/Tutorial_go_home",
                      "Prefab/UI/Tutorial_meat",
                      "Prefab/UI/icon_gem",
                      "Prefab/Island/SwordStone",
                      "Prefab/Island/IslandNew004_s",
                      "Prefab/Island/IslandNew006_s",
                      "Prefab/Island/IslandNew002_s",
                      "Prefab/Island/IslandNew005_s",
                      "Prefab/Island/IslandNew001_home",
                      "Prefab/Weapon/Spear",
                      "Prefab/Weapon/Sword_base",
                      "Prefab/Weapon/ColiderCube"});
    // Runs over the same numbers as the texture loop, so design n has both a picture and a model.
    // With 222 designs the two loops add 444 entries to the 99 fixed ones, which makes 543.
    for (int n = 1; n <= GameCommonTables::NUM_HOLY_SWORD; ++n)
        list.push_back({ResourceManager::SwordPrefabPath(n), K::TEMPLATE});
    return list;
}
} // namespace

// The list is built on the first call and then kept for the rest of the run, so the returned
// reference stays valid. ResetStatics drops only the manager's instance and does not rebuild this
// list.
const std::vector<ResourceManager::PreloadEntry>& ResourceManager::PreloadList() {
    static const std::vector<PreloadEntry> list = BuildPreloadList();
    return list;
}

// The base ends with a space that belongs to the asset's name, so it must not be trimmed. Code
// that wants a sword picture should build its path here, as the preload does; then the lookup key
// matches the cached one.
std::string ResourceManager::SwordTexturePath(int _design) {
    return SWORD_TEX_BASE + GameUtility::CreateNumStr(_design, 1, -1);
}

// Formats the number with the same arguments as SwordTexturePath, so the picture and the model of
// one design carry the same number. Change both functions together.
std::string ResourceManager::SwordPrefabPath(int _design) {
    return SWORD_PREFAB_BASE + GameUtility::CreateNumStr(_design, 1, -1);
}
