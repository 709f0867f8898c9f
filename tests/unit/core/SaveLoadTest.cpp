// Save file keys: the crossed key-to-tag pairing, typed access and the defaults of a fresh install.
#include <gtest/gtest.h>

#include "game/core/save/SaveLoad.h"
#include "tests/unit/core/TempSaveStore.h"

namespace {
using K = SaveLoad::SAVE_KEY;

// Each test gets its own TempSaveStore, which points SaveLoad at an empty folder and resets its
// static data, then detaches the store and resets them again at the end.
class SaveLoadPairing : public ::testing::Test {
protected:
    TempSaveStore m_save;
};

TEST_F(SaveLoadPairing, KeysMapToTheirCrossedTags) {
    // The 24 tags are the 22 paired below plus the two at indexes 21 and 22, which no key in the
    // table uses.
    ASSERT_EQ(SaveLoad::SAVE_KEY_LIST.size(), 24u);
    // A key's name does not tell its tag: DAYS is stored under KEY_ISLAND_LIST, and ISLAND_LIST
    // under KEY_OPNE_STONE_NUM_PURCHASE. Straightening a pair would make files already written
    // read back under the wrong key.
    const std::vector<std::pair<K, const char*>> pairs = {
        {K::HIGH_SCORE, "someFile?tag=KEY_HIGH_SCORE"},
        {K::WEAPON_INFO_LIST, "someFile?tag=KEY_RANK"},
        {K::RANK, "someFile?tag=KEY_KILL_ENEMY_INFO_LIST"},
        {K::KILL_ENEMY_INFO_LIST, "someFile?tag=KEY_WEAPON_INFO_LIST"},
        {K::ENEMY_FIND_LIST, "someFile?tag=KEY_ENEMY_FIND_LIST"},
        {K::SETTING_BUTTON_IS_LEFT, "someFile?tag=KEY_SETTING_BUTTON_IS_LEFT"},
        {K::USER_NAME, "someFile?tag=KEY_USER_NAME"},
        {K::OBJ_ID_USER_DATA, "someFile?tag=KEY_OBJ_ID_HIGH_SCORE"},
        {K::OBJ_ID_WEAPON_DATA, "someFile?tag=KEY_HIGH_SCORE_WEAPON_ID"},
        {K::IS_NETWORK_AGREE, "someFile?tag=KEY_IS_NETWORK_AGREE"},
        {K::MY_BEST_WEAPON_ID, "someFile?tag=KEY_OBJ_ID_HIGH_SCORE_WEAPON"},
        {K::IS_FIRST_BOOT_ONECE, "someFile?tag=KEY_BEST_WEAPON_TOTAL_POINT"},
        {K::ISLAND_LOG_MSG, "someFile?tag=KEY_BEST_WEAPON_ID"},
        {K::MY_ISLAND_ID_LIST, "someFile?tag=KEY_IS_FIRST_BOOT_ONECE"},
        {K::OPNE_STONE_NUM_VIDEO, "someFile?tag=KEY_ISLAND_LOG_MSG"},
        {K::OPNE_STONE_NUM_PURCHASE, "someFile?tag=KEY_MY_ISLAND_ID_LIST"},
        {K::PURCHASE_ID_LIST, "someFile?tag=KEY_OPNE_STONE_NUM_VIDEO"},
        {K::ISLAND_LIST, "someFile?tag=KEY_OPNE_STONE_NUM_PURCHASE"},
        {K::PURCHASE_ALL_INFO, "someFile?tag=KEY_PURCHASE_ID_LIST"},
        {K::DAYS, "someFile?tag=KEY_ISLAND_LIST"},
        {K::REQUEST_REVIEW, "someFile?tag=KEY_PURCHASE_ALL_INFO"},
        {K::SESSION, "someFile?tag=KEY_SESSION"},
    };
    for (const auto& [key, tag] : pairs)
        EXPECT_EQ(SaveLoad::GetTag(key), tag) << static_cast<int>(key);
    EXPECT_EQ(SaveLoad::SAVE_KEY_LIST[21], "someFile?tag=KEY_DAYS");
    EXPECT_EQ(SaveLoad::SAVE_KEY_LIST[22], "someFile?tag=KEY_REQUEST_REVIEW");

    // The registry lives under KEY_RANK, the kill list under KEY_WEAPON_INFO_LIST.
    engine::IntStringDict registry;
    registry.Set(1, "ResourceID3/@");
    SaveLoad::SaveDictionary(K::WEAPON_INFO_LIST, registry);
    engine::IntIntDict kills;
    kills.Set(4, 1);
    SaveLoad::SaveDictionary(K::KILL_ENEMY_INFO_LIST, kills);
    SaveLoad::Save(K::RANK, 12);
    // Reopen reads the file into a new store, so the checks see what was really written. The first
    // three go by raw tag, past the key mapping, and the last two go through it.
    m_save.Reopen();
    EXPECT_EQ(m_save.Store().GetIntStringDict("someFile?tag=KEY_RANK"), registry);
    EXPECT_EQ(m_save.Store().GetIntIntDict("someFile?tag=KEY_WEAPON_INFO_LIST"), kills);
    EXPECT_EQ(m_save.Store().GetInt("someFile?tag=KEY_KILL_ENEMY_INFO_LIST"), 12);
    EXPECT_EQ((SaveLoad::LoadDictionary<int, int>(K::KILL_ENEMY_INFO_LIST)), kills);
    EXPECT_EQ(SaveLoad::Load<int>(K::RANK), 12);
}

TEST_F(SaveLoadPairing, FreshInstallReadsEveryDefault) {
    EXPECT_EQ(SaveLoad::Load<int>(K::HIGH_SCORE), 0);
    EXPECT_EQ(SaveLoad::Load<int>(K::SETTING_BUTTON_IS_LEFT), 0);
    EXPECT_EQ(SaveLoad::Load<std::string>(K::USER_NAME), "");
    // The substitute name comes only from this call; the plain Load above still returns an empty
    // string, which tells an unset name from a chosen one.
    EXPECT_EQ(SaveLoad::LoadUserNameOrDefault(), "サバイバー");
    EXPECT_EQ(SaveLoad::Load<std::string>(K::OBJ_ID_USER_DATA), "");
    EXPECT_FALSE(SaveLoad::Load<bool>(K::IS_NETWORK_AGREE));
    EXPECT_FALSE(SaveLoad::Load<bool>(K::REQUEST_REVIEW));
    EXPECT_EQ(SaveLoad::Load<float>(K::DAYS), 0.0f);
    EXPECT_TRUE(SaveLoad::LoadList<std::string>(K::ISLAND_LIST).empty());
    // Fills the three static containers from the store. With nothing saved it has to leave them
    // empty, and the sword count then follows as 0.
    SaveLoad::LoadDictionaryData();
    EXPECT_TRUE(SaveLoad::m_saveInfo_weaponList.Empty());
    EXPECT_TRUE(SaveLoad::m_saveInfo_killEnemyList.Empty());
    EXPECT_TRUE(SaveLoad::m_saveInfo_enemyFind.empty());
    EXPECT_EQ(SaveLoad::CalcWeaponNum(), 0);
}

TEST_F(SaveLoadPairing, TypedValuesRoundTripAndMistypedReadsAsDefault) {
    SaveLoad::Save(K::USER_NAME, std::string("プレイヤー"));
    SaveLoad::Save(K::IS_NETWORK_AGREE, true);
    SaveLoad::Save(K::DAYS, 4.5f);
    SaveLoad::SaveList(K::ENEMY_FIND_LIST, std::vector<int>{3, 1});
    // The first entry contains the mark that ends a field in the weapon strings and the last entry
    // is empty. Both must survive, so list entries cannot be split at that mark or dropped when
    // empty.
    SaveLoad::SaveList(K::ISLAND_LIST, std::vector<std::string>{"a/@b", ""});
    m_save.Reopen();
    EXPECT_EQ(SaveLoad::Load<std::string>(K::USER_NAME), "プレイヤー");
    EXPECT_EQ(SaveLoad::LoadUserNameOrDefault(), "プレイヤー");
    EXPECT_TRUE(SaveLoad::Load<bool>(K::IS_NETWORK_AGREE));
    EXPECT_FLOAT_EQ(SaveLoad::Load<float>(K::DAYS), 4.5f);
    EXPECT_EQ(SaveLoad::LoadList<int>(K::ENEMY_FIND_LIST), (std::vector<int>{3, 1}));
    EXPECT_EQ(SaveLoad::LoadList<std::string>(K::ISLAND_LIST), (std::vector<std::string>{"a/@b", ""}));

    // A value stored with another type reads as absent, never as a crash.
    m_save.Store().Set(SaveLoad::GetTag(K::HIGH_SCORE), std::string("九十九"));
    // An int now sits where the registry dictionary belongs, and the load must treat it as an
    // empty registry.
    m_save.Store().Set(SaveLoad::GetTag(K::WEAPON_INFO_LIST), 5);
    EXPECT_EQ(SaveLoad::Load<int>(K::HIGH_SCORE), 0);
    SaveLoad::LoadDictionaryData();
    EXPECT_TRUE(SaveLoad::m_saveInfo_weaponList.Empty());
    // 99 lies beyond the 24 tags, so GetTag must answer with the invalid tag instead of indexing
    // the list.
    EXPECT_EQ(SaveLoad::GetTag(static_cast<K>(99)), "someFile?tag=KEY_INVALID");
}

} // namespace
