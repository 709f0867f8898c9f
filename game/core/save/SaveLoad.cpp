/*
 * Defines the storage behind the save layer: the tables that turn keys into stored text, the lists
 * held in memory, and the choice of store. Typed saves and loads pass through GetTag for the
 * address and Store for the destination. The in-memory lists are filled by LoadDictionaryData,
 * which EnsureRegistryLoaded runs when s_isDictionaryLoaded is still false, so the flag and the
 * lists have to be reset together.
 */
#include "game/core/save/SaveLoad.h"

#include "engine/core/Statics.h"
#include "engine/log/Log.h"

// Indexed by the number of SAVE_KEY, not by matching names: WEAPON_INFO_LIST is 1 and so lives
// under KEY_RANK, and DAYS is 19 and lives under KEY_ISLAND_LIST. Inserting, removing or sorting
// entries would make existing saves read under the wrong keys.
const std::vector<std::string> SaveLoad::SAVE_KEY_LIST = {
    "someFile?tag=KEY_HIGH_SCORE",
    "someFile?tag=KEY_RANK",
    "someFile?tag=KEY_KILL_ENEMY_INFO_LIST",
    "someFile?tag=KEY_WEAPON_INFO_LIST",
    "someFile?tag=KEY_ENEMY_FIND_LIST",
    "someFile?tag=KEY_SETTING_BUTTON_IS_LEFT",
    "someFile?tag=KEY_USER_NAME",
    "someFile?tag=KEY_OBJ_ID_HIGH_SCORE",
    "someFile?tag=KEY_HIGH_SCORE_WEAPON_ID",
    "someFile?tag=KEY_IS_NETWORK_AGREE",
    "someFile?tag=KEY_OBJ_ID_HIGH_SCORE_WEAPON",
    "someFile?tag=KEY_BEST_WEAPON_TOTAL_POINT",
    "someFile?tag=KEY_BEST_WEAPON_ID",
    "someFile?tag=KEY_IS_FIRST_BOOT_ONECE",
    "someFile?tag=KEY_ISLAND_LOG_MSG",
    "someFile?tag=KEY_MY_ISLAND_ID_LIST",
    "someFile?tag=KEY_OPNE_STONE_NUM_VIDEO",
    "someFile?tag=KEY_OPNE_STONE_NUM_PURCHASE",
    "someFile?tag=KEY_PURCHASE_ID_LIST",
    "someFile?tag=KEY_ISLAND_LIST",
    "someFile?tag=KEY_PURCHASE_ALL_INFO",
    "someFile?tag=KEY_DAYS",
    "someFile?tag=KEY_REQUEST_REVIEW",
    "someFile?tag=KEY_SESSION",
};

const std::map<SaveLoad::WEAPON_STR_KEY, std::string> SaveLoad::WEAPON_KEY_STR = {
    {WEAPON_STR_KEY::NAME, "Name"},
    {WEAPON_STR_KEY::LEVEL, "Level"},
    {WEAPON_STR_KEY::POTENTIAL_STR, "PotentialStr"},
    {WEAPON_STR_KEY::RESOURCE_ID, "ResourceID"},
    {WEAPON_STR_KEY::IS_SHOW_LIST, "IsShowList"},
    {WEAPON_STR_KEY::SWORD_EXPLAIN_TEXT, "HolyExplainText"},
    {WEAPON_STR_KEY::NETWORK_SWORD_UNIQ_ID, "NetworkSwordUniqID"},
};

const std::vector<SaveLoad::WEAPON_STR_KEY> SaveLoad::WEAPON_STR_ORDER = {
    WEAPON_STR_KEY::RESOURCE_ID,           WEAPON_STR_KEY::NAME,
    WEAPON_STR_KEY::POTENTIAL_STR,         WEAPON_STR_KEY::LEVEL,
    WEAPON_STR_KEY::IS_SHOW_LIST,          WEAPON_STR_KEY::SWORD_EXPLAIN_TEXT,
    WEAPON_STR_KEY::NETWORK_SWORD_UNIQ_ID,
};

engine::SaveStore* SaveLoad::s_store = nullptr;
bool SaveLoad::s_isDictionaryLoaded = false;
engine::IntStringDict SaveLoad::m_saveInfo_weaponList;
// Holds a reference to the registry above, so both must live equally long.
NetworkIDIndex SaveLoad::s_netIndex(SaveLoad::m_saveInfo_weaponList);
engine::IntStringDict SaveLoad::m_saveInfo_weaponList_canShow;
engine::IntIntDict SaveLoad::m_saveInfo_killEnemyList;
engine::IntList SaveLoad::m_saveInfo_enemyFind;
// Maps a carried item's unique id to its weapon id, so saving that item again overwrites its entry
// instead of adding another.
std::map<uint32_t, int> SaveLoad::m_uniqIDDic;
// Positions in the shown subset that GetWeaponByRand has already handed out, not weapon ids.
std::set<int> SaveLoad::m_usedWeaponIdxList;

// The store pointer is test wiring, not game state, so it survives the reset.
void SaveLoad::ResetStatics() {
    // Left true over an emptied registry, this would let the next save replace the stored swords
    // with almost nothing.
    s_isDictionaryLoaded = false;
    m_saveInfo_weaponList.Clear();
    s_netIndex.Reset();
    m_saveInfo_weaponList_canShow.Clear();
    m_saveInfo_killEnemyList.Clear();
    m_saveInfo_enemyFind.clear();
    m_uniqIDDic.clear();
    m_usedWeaponIdxList.clear();
}
ENGINE_RESET_STATICS([] { SaveLoad::ResetStatics(); });

// Takes no ownership and reloads nothing: lists already in memory stay until a reset or load.
void SaveLoad::SetStore(engine::SaveStore* _store) {
    s_store = _store;
}

engine::SaveStore& SaveLoad::Store() {
    return s_store ? *s_store : engine::SaveStore::Main();
}

const std::string& SaveLoad::GetTag(SAVE_KEY _key) {
    static const std::string invalid = "someFile?tag=KEY_INVALID";
    const int index = static_cast<int>(_key);
    if (index < 0 || index >= static_cast<int>(SAVE_KEY_LIST.size())) {
        engine::Log::Error("セーブキーが範囲外です " + std::to_string(index));
        return invalid;
    }
    return SAVE_KEY_LIST[static_cast<size_t>(index)];
}
