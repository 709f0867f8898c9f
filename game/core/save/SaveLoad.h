#pragma once
// The one owner of the save file and of the weapon-info string: typed values under fixed tags,
// the sword registry with its shown subset, the kill and encounter lists and the record savers.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/storage/SaveStore.h"
#include "game/core/records/Item.h"
#include "game/core/save/NetworkIDIndex.h"

class SaveLoad {
public:
    enum class SAVE_KEY : int {
        HIGH_SCORE = 0,
        WEAPON_INFO_LIST = 1,
        RANK = 2,
        KILL_ENEMY_INFO_LIST = 3,
        ENEMY_FIND_LIST = 4,
        SETTING_BUTTON_IS_LEFT = 5,
        USER_NAME = 6,
        OBJ_ID_USER_DATA = 7,
        OBJ_ID_WEAPON_DATA = 8,
        IS_NETWORK_AGREE = 9,
        MY_BEST_WEAPON_ID = 10,
        IS_FIRST_BOOT_ONECE = 11,
        ISLAND_LOG_MSG = 12,
        MY_ISLAND_ID_LIST = 13,
        OPNE_STONE_NUM_VIDEO = 14,
        OPNE_STONE_NUM_PURCHASE = 15,
        PURCHASE_ID_LIST = 16,
        ISLAND_LIST = 17,
        PURCHASE_ALL_INFO = 18,
        DAYS = 19,
        REQUEST_REVIEW = 20,
        // The backend sign-in: install id, user id and session token (tags 21 and 22 are held by no key).
        SESSION = 23,
    };
    enum class WEAPON_STR_KEY : int {
        NAME = 0,
        LEVEL = 1,
        POTENTIAL_STR = 2,
        RESOURCE_ID = 3,
        IS_SHOW_LIST = 4,
        SWORD_EXPLAIN_TEXT = 5,
        NETWORK_SWORD_UNIQ_ID = 6,
        NUM = 7,
    };

    // Address strings by key index; the order differs from the key names and is part of the file.
    static const std::vector<std::string> SAVE_KEY_LIST;
    static const std::map<WEAPON_STR_KEY, std::string> WEAPON_KEY_STR;
    // Field order of a weapon-info string.
    static const std::vector<WEAPON_STR_KEY> WEAPON_STR_ORDER;
    static constexpr std::string_view weaponStrBreakWord = "/@";
    static constexpr int LEVEL_LIMIT = 9999;
    // More nights than any run lasts: each takes seconds of sleep at the least.
    static constexpr float MAX_DAYS = 100000.0f;
    // The player name shown while none is saved (or the saved one is empty).
    static constexpr const char* DEFAULT_USER_NAME = "サバイバー";

    // Said at a run's start while this session saves nothing.
    static constexpr const char* TEXT_SAVE_IN_USE =
        "ゲームがもう1つ起動しています。\nこちらでは記録が保存されません";
    static constexpr const char* TEXT_SAVE_TOO_LARGE_HEAD =
        "セーブデータが大きすぎて読み込めません。\n記録は保存されません。";
    static constexpr const char* TEXT_SAVE_TOO_LARGE_TAIL =
        "を別のフォルダへ移してから\nゲームを起動し直してください";
    static constexpr const char* TEXT_SAVE_UNREADABLE_HEAD =
        "セーブデータを読み込めません。\n記録は保存されません。";
    static constexpr const char* TEXT_SAVE_UNREADABLE_TAIL =
        "を読み書きできるか確かめてから\nゲームを起動し直してください";

    // ---- Save store -------------------------------------------------------------------------
    // Tests point this at a store of their own; null means the game's main store.
    static void SetStore(engine::SaveStore* _store);
    static engine::SaveStore& Store();
    static const std::string& GetTag(SAVE_KEY _key);
    static bool HasKey(SAVE_KEY _key) { return Store().HasKey(GetTag(_key)); }
    // The keys one event saves inside this scope land in one write, whole or not at all.
    [[nodiscard]] static engine::SaveStore::Batch SaveBatch() { return engine::SaveStore::Batch(Store()); }
    // Why this session saves nothing, for the player (where the file is and what to do when the file
    // is at fault); nullopt while saving works.
    static std::optional<std::string> SaveTroubleNotice();

    template <class T> static void Save(SAVE_KEY _key, const T& _value) {
        static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                          std::is_same_v<T, std::string>,
                      "save values are bool, int, float or string");
        Store().Set(GetTag(_key), engine::SaveValue(_value));
    }
    static void Save(SAVE_KEY _key, const char* _value) { Save(_key, std::string(_value ? _value : "")); }

    template <class T> static void SaveList(SAVE_KEY _key, const std::vector<T>& _value) {
        static_assert(std::is_same_v<T, int> || std::is_same_v<T, std::string>, "lists hold int or string");
        Store().Set(GetTag(_key), engine::SaveValue(_value));
    }

    template <class K, class V>
    static void SaveDictionary(SAVE_KEY _key, const engine::OrderedDict<K, V>& _value) {
        static_assert(std::is_same_v<K, int> && (std::is_same_v<V, int> || std::is_same_v<V, std::string>),
                      "dictionaries map int to int or string");
        Store().Set(GetTag(_key), engine::SaveValue(_value));
    }

    // The stored value, or the type's default (false, 0, 0.0, empty) when the tag is absent or
    // holds another type.
    template <class T> static T Load(SAVE_KEY _key) {
        const std::string& tag = GetTag(_key);
        if constexpr (std::is_same_v<T, bool>)
            return Store().GetBool(tag).value_or(false);
        else if constexpr (std::is_same_v<T, int>)
            return Store().GetInt(tag).value_or(0);
        else if constexpr (std::is_same_v<T, float>)
            return Store().GetFloat(tag).value_or(0.0f);
        else {
            static_assert(std::is_same_v<T, std::string>, "load values are bool, int, float or string");
            return Store().GetString(tag).value_or(std::string());
        }
    }

    template <class T> static std::vector<T> LoadList(SAVE_KEY _key) {
        const std::string& tag = GetTag(_key);
        if constexpr (std::is_same_v<T, int>)
            return Store().GetIntList(tag).value_or(engine::IntList());
        else {
            static_assert(std::is_same_v<T, std::string>, "lists hold int or string");
            return Store().GetStringList(tag).value_or(engine::StringList());
        }
    }

    template <class K, class V> static engine::OrderedDict<K, V> LoadDictionary(SAVE_KEY _key) {
        static_assert(std::is_same_v<K, int>, "dictionaries are keyed by int");
        const std::string& tag = GetTag(_key);
        if constexpr (std::is_same_v<V, int>)
            return Store().GetIntIntDict(tag).value_or(engine::IntIntDict());
        else {
            static_assert(std::is_same_v<V, std::string>, "dictionaries map int to int or string");
            return Store().GetIntStringDict(tag).value_or(engine::IntStringDict());
        }
    }

    static std::string LoadUserNameOrDefault() {
        std::string name = Load<std::string>(SAVE_KEY::USER_NAME);
        return name.empty() ? std::string(DEFAULT_USER_NAME) : name;
    }

    // ---- Weapon-info string ------------------------------------------------------------------
    // _netWorkUniqID nullopt gives the default network id for the design.
    static std::string CreateWeaponInfoStr(const Item& _item, bool _isShowList, bool _createFromSaveStr,
                                           const std::optional<std::string>& _netWorkUniqID);
    // One field, read only where a field starts (string start or right after "/@"); empty when absent.
    static std::string GetWeaponInfo(std::string_view _weaponStr, WEAPON_STR_KEY _key);
    static std::string GetWeaponInfo(int _id, WEAPON_STR_KEY _key);
    static std::string GetWeaponInfoStr(int _weaponID);
    static Item CreateItemInfo(std::string_view _weaponStr);
    static void SplitSaveWeaponPotentialStr(std::string_view _originStr,
                                            std::vector<std::string>& _poteNameList,
                                            std::vector<std::string>& _valueStrList);
    // Potentials of a saved potential text; labels that are missing read as 0.
    static Item::PotentialDic ParsePotentialText(std::string_view _text);
    // Free text with every "/@" removed, so it can never end a field early.
    static std::string StripBreakWord(std::string_view _text);
    // Network id field of a weapon-info string; nullopt when absent or no number.
    static std::optional<int> GetNetworkUniqID(std::string_view _weaponStr);
    // The string with one field's value replaced (appended when the field is absent).
    static std::string SetWeaponInfoField(std::string_view _weaponStr, WEAPON_STR_KEY _key,
                                          std::string_view _value);

    // ---- Sword registry ----------------------------------------------------------------------
    static int GetTotalPoint(int _weaponID);
    static bool SearchWeaponID(int& _weaponID, const Item& _item, const std::string& _networkUniqID);
    static int SaveWeaponInfo(const Item& _item, int _isShowList, const std::string& _networkUniqID);
    static int SaveWeaponInfoByNetUniqID(const Item& _item, int _netUniqID, bool _isShowList);
    static bool SearchWeaponIDbyNetUniqID(int& _weaponID, int _netSworUniqID);
    static int SearchWeaponResIDNum(int _resID);
    // Design x 1000 + the smallest n whose id no saved sword uses.
    static int CalcDefaultNetworkUniqID(int _resID);
    static int CalcNextWeaponID();
    static int CalcWeaponNum();
    static int CalcWeaponNumExclude();
    static std::optional<std::string> GetWeaponByRand();
    static void DeleteWeaponInfo(int _weaponID);
    static void LoadDictionaryData();
    static void SaveDictionaryData();
    static bool IsDictionaryLoaded() { return s_isDictionaryLoaded; }

    static bool SaveHighScoreIf(int _score, int _weaponID);
    static bool SaveWeaponRankInfoIf(int _weaponTotalPoint, int _weaponID);
    // _passDayF is the hub's fractional day count.
    static bool SaveDaysScoreIf(float _passDayF);

    static engine::IntStringDict m_saveInfo_weaponList;
    static engine::IntStringDict m_saveInfo_weaponList_canShow;
    static engine::IntIntDict m_saveInfo_killEnemyList;
    static engine::IntList m_saveInfo_enemyFind;
    static std::map<uint32_t, int> m_uniqIDDic;
    static std::set<int> m_usedWeaponIdxList;

    static void ResetStatics();

private:
    // Gives every saved sword a network id of its own (older saves could hold duplicates).
    static bool RepairWeaponIDs();
    static bool RepairNetworkUniqIDs();
    // Bounds what was loaded to what the game writes and puts the bounded values back, the file as
    // read kept aside first; _registryRepaired: the repairs above changed the registry.
    static void BoundLoadedValues(bool _registryRepaired);
    // The registry must be read before any write, or a write would drop the saved swords.
    static void EnsureRegistryLoaded();
    static void SaveRegistry();

    static engine::SaveStore* s_store;
    static bool s_isDictionaryLoaded;
    // Over m_saveInfo_weaponList; SaveLoad's own registry writes go through it.
    static NetworkIDIndex s_netIndex;
};
