// Weapon-info string codec and the sword registry: the text form, network ids, weapon ids, the
// shown subset and hand-out, the lists and the record savers, and what outside text may do.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "game/core/save/SaveLoad.h"
#include "tests/unit/core/SwordTestUtil.h"
#include "tests/unit/core/TempSaveStore.h"

namespace {
using Key = SaveLoad::WEAPON_STR_KEY;

// Each entry is a label, a space and the value. Knock-back stands before durability here, while
// the arrays in these tests put strong before nockBack, so {4, 0, 2, 7, 3} is written as 4, 0, 2,
// 3, 7. Durability is also the one entry without a space before its line break.
const std::string kPote4_0_2_7_3 = "攻撃力 4 \n攻撃速度 0 \n攻撃範囲 2 \nノックバック 3 \n耐久力 7\n";
// Every field is a key word directly followed by its value and closed by "/@", even when the value
// is empty, as the legend is here. The network id 16000 is design 16 times 1000, the first number
// of that design.
const std::string kFullSword16 = "ResourceID16/@Name名もなき剣/@PotentialStr" + kPote4_0_2_7_3 +
                                 "/@Level3/@IsShowList1/@HolyExplainText/@NetworkSwordUniqID16000/@";

// A seed whose first draw satisfies the predicate, so a test can choose the registry's random start.
uint32_t SeedWhere(const std::function<bool()>& _firstDraw) {
    for (uint32_t seed = 1; seed < 100000; ++seed) {
        engine::Random::Seed(seed);
        if (_firstDraw()) {
            // The trial has used up the draw, so the same seed is set again. The code that runs
            // next then gets the accepted value as its first draw.
            engine::Random::Seed(seed);
            return seed;
        }
    }
    ADD_FAILURE() << "no seed found";
    return 0;
}

// Registry as the file holds it: weapon id to string.
void StoreRegistry(const std::vector<std::pair<int, std::string>>& _entries) {
    engine::IntStringDict dic;
    for (const auto& [id, str] : _entries)
        dic.Set(id, str);
    // Writes to the store only. The tests call LoadDictionaryData afterwards to bring the entries,
    // checked and repaired, into m_saveInfo_weaponList.
    SaveLoad::SaveDictionary(SaveLoad::SAVE_KEY::WEAPON_INFO_LIST, dic);
}

// An empty optional means that the file could not be opened, which keeps it apart from an empty
// file. Binary mode keeps the bytes unchanged for exact comparison.
std::optional<std::string> ReadAll(const std::filesystem::path& _file) {
    std::ifstream in(_file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The field order is that of kFullSword16; design 16, id 16000, shown and the same name give
// exactly that string. Level 3, the potentials and the empty legend are fixed, so swords differ
// only in what a test passes in.
std::string SwordStr(int _design, int _netID, bool _shown, const std::string& _name = "剣") {
    return "ResourceID" + std::to_string(_design) + "/@Name" + _name + "/@PotentialStr" + kPote4_0_2_7_3 +
           "/@Level3/@IsShowList" + (_shown ? "1" : "0") + "/@HolyExplainText/@NetworkSwordUniqID" +
           std::to_string(_netID) + "/@";
}

// The store starts empty, and SaveLoad's static data are reset with it, so no registry entry
// passes from one test to the next.
class WeaponInfoRegistry : public ::testing::Test {
protected:
    TempSaveStore m_save;
};

// ---- Reading outside text: every field bounded, nothing throws --------------------------------

struct ReadCase {
    const char* label;
    std::string input;
    int design;
    int level;
    std::string name;
    std::string legend;
    std::array<int, 5> pote; // power, attackSpeed, attackRange, strong, nockBack
    // Durability is not part of the total: {4, 0, 2, 7, 3} gives 4 + 0 + 2 + 3 = 9.
    int total;
};

TEST_F(WeaponInfoRegistry, CreateItemInfoReadsEveryFieldTotally) {
    // The values lie at or beyond the int range in both directions. Each is cut to the limit with
    // its sign kept, so the total is L + L - L + L = 2L, with the durability of 7 left out.
    const std::string big = "PotentialStr攻撃力 2147483647 \n攻撃速度 99999999999 \n攻撃範囲 -99999999999 \n"
                            "ノックバック 2147483647 \n耐久力 7\n/@";
    // A field without its closing "/@" counts as absent, so the cut-off potentials all read 0,
    // even the power line that was complete. A design outside the catalogue reads 0. A level that
    // fits 64 bits is cut to the limit, but one too long for 64 bits reads 0.
    const std::vector<ReadCase> cases = {
        {"full string", kFullSword16, 16, 3, "名もなき剣", "", {4, 0, 2, 7, 3}, 9},
        {"empty string", "", 0, 0, "", "", {0, 0, 0, 0, 0}, 0},
        {"key word inside a name",
         "ResourceID5/@NameLevel99/@PotentialStr" + kPote4_0_2_7_3 + "/@Level2/@",
         5,
         2,
         "Level99",
         "",
         {4, 0, 2, 7, 3},
         9},
        {"key word inside a legend",
         "HolyExplainTextResourceID77 Level8/@ResourceID9/@Level1/@",
         9,
         1,
         "",
         "ResourceID77 Level8",
         {0, 0, 0, 0, 0},
         0},
        {"design above the catalogue", "ResourceID999/@Level3/@", 0, 3, "", "", {0, 0, 0, 0, 0}, 0},
        {"negative design", "ResourceID-5/@", 0, 0, "", "", {0, 0, 0, 0, 0}, 0},
        {"design not a number", "ResourceIDabc/@Level x/@", 0, 0, "", "", {0, 0, 0, 0, 0}, 0},
        {"level beyond 64 bits", "Level99999999999999999999999/@", 0, 0, "", "", {0, 0, 0, 0, 0}, 0},
        {"level far too high", "Level99999999999/@", 0, SaveLoad::LEVEL_LIMIT, "", "", {0, 0, 0, 0, 0}, 0},
        {"truncated inside the potentials",
         "ResourceID16/@Name名もなき剣/@PotentialStr攻撃力 4 \n攻撃",
         16,
         0,
         "名もなき剣",
         "",
         {0, 0, 0, 0, 0},
         0},
        {"truncated inside a name", "ResourceID16/@Name名もな", 16, 0, "", "", {0, 0, 0, 0, 0}, 0},
        {"missing potentials read as 0", "PotentialStr攻撃範囲 6 \n/@", 0, 0, "", "", {0, 0, 6, 0, 0}, 6},
        {"label without a value", "PotentialStr攻撃力/@", 0, 0, "", "", {0, 0, 0, 0, 0}, 0},
        {"value not a number",
         "PotentialStr攻撃力 強い \n耐久力 -99\n/@",
         0,
         0,
         "",
         "",
         {0, 0, 0, -99, 0},
         0},
        {"huge potentials are bounded",
         big,
         0,
         0,
         "",
         "",
         {Item::POTENTIAL_LIMIT, Item::POTENTIAL_LIMIT, -Item::POTENTIAL_LIMIT, 7, Item::POTENTIAL_LIMIT},
         2 * Item::POTENTIAL_LIMIT},
        {"garbage", "/@/@@/Name/@//@ResourceID\n\n/@", 0, 0, "", "", {0, 0, 0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const Item item = SaveLoad::CreateItemInfo(c.input);
        EXPECT_EQ(item.m_holyResID, c.design);
        EXPECT_EQ(item.m_level, c.level);
        EXPECT_EQ(item.m_name, c.name);
        EXPECT_EQ(item.m_swordExplainText, c.legend);
        // All five potentials must be present even when the text names none of them, so that a
        // reader finds 0 and not a missing entry.
        ASSERT_EQ(item.GetPotentialDic().Size(), 5u);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(item.GetPotential(Item::POTENTIAL_KEYS[i]), c.pote[i]) << Item::POTENTIAL_KEYS[i];
        EXPECT_EQ(item.GetTotalScore(), c.total);
        EXPECT_EQ(item.m_weaponType, Item::TYPE_WEAPON::SWORD_HOLY_001);
    }
}

TEST_F(WeaponInfoRegistry, FieldsAreReadOnlyAtAFieldBoundary) {
    // A key word counts only at the start of the string or right after "/@". The Level7 and
    // NetworkSwordUniqID5 inside the name are therefore skipped, and the real fields behind it
    // give 2 and 3001.
    const std::string str = "ResourceID3/@NameLevel7 NetworkSwordUniqID5/@Level2/@NetworkSwordUniqID3001/@";
    EXPECT_EQ(SaveLoad::GetWeaponInfo(str, Key::LEVEL), "2");
    EXPECT_EQ(SaveLoad::GetWeaponInfo(str, Key::NETWORK_SWORD_UNIQ_ID), "3001");
    EXPECT_EQ(SaveLoad::GetWeaponInfo(str, Key::IS_SHOW_LIST), "");
    EXPECT_EQ(SaveLoad::GetWeaponInfo("", Key::NAME), "");
    // The field is there but holds no number. That gives an empty optional, since 0 would look
    // like a real id.
    EXPECT_EQ(SaveLoad::GetNetworkUniqID("NetworkSwordUniqID/@"), std::nullopt);
}

TEST_F(WeaponInfoRegistry, HostileNamesAndLegendsCannotRewriteOtherFields) {
    struct Hostile {
        std::string name;
        std::string legend;
        std::string storedName;
        std::string storedLegend;
    };
    // Removing "/@" must go on until none is left. In the second name, "//@@" becomes "/@" after
    // one removal and would still end the field; only the next removal leaves ResourceID200. A
    // single "/" or "@" does no harm and stays.
    const std::vector<Hostile> cases = {
        {"Level99/@NetworkSwordUniqID1/@", "IsShowList0/@Name偽物/@", "Level99NetworkSwordUniqID1",
         "IsShowList0Name偽物"},
        {"//@@ResourceID200/@", "/@/@/@", "ResourceID200", ""},
        {"/", "@", "/", "@"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Item sword = MakeHolySword(16, c.name, {4, 0, 2, 7, 3});
        sword.m_swordExplainText = c.legend;
        const std::string str = SaveLoad::CreateWeaponInfoStr(sword, true, false, std::string("16000"));
        const Item back = SaveLoad::CreateItemInfo(str);
        EXPECT_EQ(back.m_name, c.storedName);
        EXPECT_EQ(back.m_swordExplainText, c.storedLegend);
        EXPECT_EQ(back.m_holyResID, 16);
        EXPECT_EQ(back.m_level, 3);
        EXPECT_EQ(SaveLoad::GetWeaponInfo(str, Key::IS_SHOW_LIST), "1");
        EXPECT_EQ(SaveLoad::GetNetworkUniqID(str), 16000);
        EXPECT_EQ(back.GetTotalScore(), 9);
    }
}

// ---- Writing and the registry -----------------------------------------------------------------

TEST_F(WeaponInfoRegistry, FullStringRoundTrip) {
    SaveLoad::LoadDictionaryData();
    const Item sword = MakeHolySword(16, "名もなき剣", {4, 0, 2, 7, 3}, 100);
    // Three ids are in play: the unique id 100 marks the record during this run, the returned 1 is
    // its key in the registry, and 16000 is the network id written into the string. An empty last
    // argument asks for a new network id.
    const int id = SaveLoad::SaveWeaponInfo(sword, 1, "");
    EXPECT_EQ(id, 1);
    EXPECT_EQ(SaveLoad::GetWeaponInfoStr(1), kFullSword16);

    const Item back = SaveLoad::CreateItemInfo(kFullSword16);
    EXPECT_EQ(back.m_potentialTextBySave, kPote4_0_2_7_3);
    // A sword read from its text and written again gives the same string byte for byte, so
    // repeated loads and saves do not alter an entry.
    EXPECT_EQ(SaveLoad::CreateWeaponInfoStr(back, true, true, std::string("16000")), kFullSword16);
    EXPECT_EQ(SaveLoad::GetTotalPoint(1), 9);
    EXPECT_EQ(SaveLoad::GetTotalPoint(2), 0);

    std::vector<std::string> names, values;
    // The two lists run in parallel, a label and its value at the same index. Durability is left
    // out, so five lines of text give four pairs.
    SaveLoad::SplitSaveWeaponPotentialStr(kPote4_0_2_7_3, names, values);
    EXPECT_EQ(names, (std::vector<std::string>{"攻撃力", "攻撃速度", "攻撃範囲", "ノックバック"}));
    EXPECT_EQ(values, (std::vector<std::string>{"4", "0", "2", "3"}));

    // The file holds what memory holds, under the registry's tag.
    m_save.Reopen();
    SaveLoad::LoadDictionaryData();
    EXPECT_EQ(SaveLoad::GetWeaponInfoStr(1), kFullSword16);
}

TEST_F(WeaponInfoRegistry, NetworkIdsNeverCollide) {
    SaveLoad::LoadDictionaryData();
    const int a = SaveLoad::SaveWeaponInfo(MakeHolySword(16, "A", {1, 1, 1, 5, 1}, 100), 1, "");
    const int b = SaveLoad::SaveWeaponInfo(MakeHolySword(16, "B", {1, 1, 1, 5, 1}, 101), 1, "");
    EXPECT_EQ(SaveLoad::GetNetworkUniqID(SaveLoad::GetWeaponInfoStr(a)), 16000);
    EXPECT_EQ(SaveLoad::GetNetworkUniqID(SaveLoad::GetWeaponInfoStr(b)), 16001);
    EXPECT_EQ(SaveLoad::SearchWeaponResIDNum(16), 2);

    // A legend set on A keeps A's network id, so a third sword cannot take it.
    Item legendA = SaveLoad::CreateItemInfo(SaveLoad::GetWeaponInfoStr(a));
    legendA.m_swordExplainText = "伝説";
    EXPECT_EQ(SaveLoad::SaveWeaponInfoByNetUniqID(legendA, 16000, true), a);
    EXPECT_EQ(SaveLoad::GetNetworkUniqID(SaveLoad::GetWeaponInfoStr(a)), 16000);
    const int c = SaveLoad::SaveWeaponInfo(MakeHolySword(16, "C", {1, 1, 1, 5, 1}, 102), 1, "");
    EXPECT_EQ(SaveLoad::GetNetworkUniqID(SaveLoad::GetWeaponInfoStr(c)), 16002);

    // Hiding B rewrites only B.
    const std::string aBefore = SaveLoad::GetWeaponInfoStr(a);
    // The 0 clears the show flag, and the text 16001 selects the entry to rewrite. The item comes
    // from the stored string, so its other fields go back as they were.
    EXPECT_EQ(SaveLoad::SaveWeaponInfo(SaveLoad::CreateItemInfo(SaveLoad::GetWeaponInfoStr(b)), 0, "16001"),
              b);
    EXPECT_EQ(SaveLoad::GetWeaponInfo(b, Key::IS_SHOW_LIST), "0");
    EXPECT_EQ(SaveLoad::GetWeaponInfoStr(a), aBefore);
    EXPECT_EQ(SaveLoad::m_saveInfo_weaponList.Size(), 3u);
}

TEST_F(WeaponInfoRegistry, NewNetworkIdTakesTheSmallestFreeNumber) {
    StoreRegistry({{1, SwordStr(16, 16001, true)}, {2, SwordStr(7, 7000, true)}});
    SaveLoad::LoadDictionaryData();
    // The search starts at the design times 1000 and takes the first gap. 16001 is held but 16000
    // is free, so 16000 is the answer and not 16002; a design without swords gets its first
    // number.
    EXPECT_EQ(SaveLoad::CalcDefaultNetworkUniqID(16), 16000);
    EXPECT_EQ(SaveLoad::CalcDefaultNetworkUniqID(7), 7001);
    EXPECT_EQ(SaveLoad::CalcDefaultNetworkUniqID(1), 1000);
}

TEST_F(WeaponInfoRegistry, DuplicateNetworkIdsOfAnOldSaveAreSeparatedWithoutLoss) {
    StoreRegistry({{1, SwordStr(16, 16002, true, "先")},
                   {2, SwordStr(16, 16002, true, "後")},
                   {3, SwordStr(16, 16000, true, "三")},
                   {4, "ResourceID16/@Name番号なし/@"}});
    SaveLoad::LoadDictionaryData();
    ASSERT_EQ(SaveLoad::m_saveInfo_weaponList.Size(), 4u);
    std::set<int> ids;
    for (const auto& [id, str] : SaveLoad::m_saveInfo_weaponList) {
        const auto net = SaveLoad::GetNetworkUniqID(str);
        ASSERT_TRUE(net.has_value()) << id;
        EXPECT_TRUE(ids.insert(*net).second) << *net;
    }
    // Ids already held are claimed before new ones are given out. Swords 1 and 3 keep 16002 and
    // 16000; then sword 2, which repeats 16002, gets 16001, and sword 4, which has no id, gets
    // 16003.
    EXPECT_EQ(SaveLoad::GetNetworkUniqID(SaveLoad::GetWeaponInfoStr(1)), 16002);
    EXPECT_EQ(SaveLoad::GetNetworkUniqID(SaveLoad::GetWeaponInfoStr(2)), 16001);
    EXPECT_EQ(SaveLoad::GetWeaponInfo(4, Key::NAME), "番号なし");
    EXPECT_EQ(SaveLoad::GetNetworkUniqID(SaveLoad::GetWeaponInfoStr(4)), 16003);

    // Hiding the second sword by its network id leaves the first untouched.
    int found = -1;
    EXPECT_TRUE(SaveLoad::SearchWeaponIDbyNetUniqID(found, 16002));
    EXPECT_EQ(found, 1);
    EXPECT_EQ(SaveLoad::SaveWeaponInfo(SaveLoad::CreateItemInfo(SaveLoad::GetWeaponInfoStr(2)), 0, "16001"),
              2);
    EXPECT_EQ(SaveLoad::GetWeaponInfo(1, Key::IS_SHOW_LIST), "1");
    EXPECT_EQ(SaveLoad::m_saveInfo_weaponList.Size(), 4u);
}

// Many swords needing a new id at once, of designs whose ranges run into each other: each still
// takes the smallest number of its design that no sword holds, in registry order.
TEST_F(WeaponInfoRegistry, RepairGivesEachSwordTheSmallestFreeIdOfItsDesign) {
    std::vector<std::pair<int, std::string>> entries;
    int id = 0;
    // Design 16 overflows its thousand into design 17's range, which already holds a few ids.
    entries.emplace_back(++id, SwordStr(17, 17000, true));
    entries.emplace_back(++id, SwordStr(17, 17002, true));
    // The first of these keeps 16000 and the other 1199 need new ids. They take 16001 to 16999,
    // then 17001, then 17003 to 17201, stepping over the 17000 and 17002 held by design 17. The
    // next sword of design 17 therefore gets 17202.
    for (int i = 0; i < 1200; ++i)
        entries.emplace_back(++id, SwordStr(16, 16000, true));
    for (int i = 0; i < 5; ++i)
        entries.emplace_back(++id, SwordStr(17, 17000, true));
    entries.emplace_back(++id, "ResourceID16/@Name番号なし/@");
    StoreRegistry(entries);
    SaveLoad::LoadDictionaryData();

    // The rule, one sword at a time.
    std::set<int> used;
    std::map<int, int> expected;
    // The first pass lets the first holder of each id keep it and must cover the whole registry
    // before the second pass hands out numbers. In a single pass, a new number could be one that a
    // later sword already holds.
    for (const auto& [weaponID, str] : entries) {
        const auto net = SaveLoad::GetNetworkUniqID(str);
        if (net && used.insert(*net).second) expected[weaponID] = *net;
    }
    for (const auto& [weaponID, str] : entries) {
        if (expected.count(weaponID)) continue;
        int candidate = std::stoi(SaveLoad::GetWeaponInfo(str, Key::RESOURCE_ID)) * 1000;
        while (used.count(candidate))
            ++candidate;
        used.insert(candidate);
        expected[weaponID] = candidate;
    }
    ASSERT_EQ(SaveLoad::m_saveInfo_weaponList.Size(), entries.size());
    for (const auto& [weaponID, net] : expected)
        ASSERT_EQ(SaveLoad::GetNetworkUniqID(SaveLoad::GetWeaponInfoStr(weaponID)), net) << weaponID;
    EXPECT_EQ(SaveLoad::GetNetworkUniqID(SaveLoad::GetWeaponInfoStr(1203)), 17202) << "after 16's overflow";
}

// Values that parse but that the game never writes: each is bounded to what the game can produce,
// said in one line, and the file it came from kept aside before the bounded value replaces it.
TEST_F(WeaponInfoRegistry, ValuesThatCannotBeRightAreBoundedSaidAndTheirFileKept) {
    using SK = SaveLoad::SAVE_KEY;
    const std::string sword = SwordStr(16, 16000, true);
    // Changes one field of a sword that is otherwise valid, so the load has exactly one value to
    // correct and to report.
    auto withField = [&sword](Key _key, const std::string& _value) {
        return SaveLoad::SetWeaponInfoField(sword, _key, _value);
    };
    auto days = [] { return std::to_string(SaveLoad::Load<float>(SK::DAYS)); };
    struct Case {
        const char* name;
        std::function<void()> write;
        std::function<std::string()> read;
        std::string bounded;
        const char* line;
    };
    // NaN and negative days become 0, while infinity and 2^31-1 become MAX_DAYS. Comparing the
    // results as text lets one table hold days, counts and string fields.
    const Case cases[] = {
        {"a days record of -1", [] { SaveLoad::Save(SK::DAYS, -1.0f); }, days, std::to_string(0.0f),
         "the days record"},
        {"a days record of NaN", [] { SaveLoad::Save(SK::DAYS, std::nanf("")); }, days, std::to_string(0.0f),
         "the days record"},
        {"an endless days record", [] { SaveLoad::Save(SK::DAYS, INFINITY); }, days,
         std::to_string(SaveLoad::MAX_DAYS), "the days record"},
        {"a days record of 2^31-1", [] { SaveLoad::Save(SK::DAYS, 2147483647.0f); }, days,
         std::to_string(SaveLoad::MAX_DAYS), "the days record"},
        {"a kill below -1",
         [] {
             engine::IntIntDict kills;
             kills.Set(2, -5);
             // -1 is an allowed value. The load below may report only one bounded value, the -5 of
             // entry 2, so this entry must pass without a line of its own.
             kills.Set(3, -1);
             SaveLoad::SaveDictionary(SK::KILL_ENEMY_INFO_LIST, kills);
         },
         [] { return std::to_string(*SaveLoad::m_saveInfo_killEnemyList.Find(2)); }, "-1", "kill list"},
        {"a design past the catalogue",
         [&] {
             // Loading the registry cuts 999 to 222, the highest design, and writes that back.
             // CreateItemInfo on its own reads the same text as design 0.
             StoreRegistry({{1, withField(Key::RESOURCE_ID, "999")}});
         },
         [] { return SaveLoad::GetWeaponInfo(1, Key::RESOURCE_ID); }, "222", "design 999"},
        {"a level past the limit",
         [&] {
             StoreRegistry({{1, withField(Key::LEVEL, "123456")}});
         },
         [] { return SaveLoad::GetWeaponInfo(1, Key::LEVEL); }, "9999", "level 123456"},
        {"a negative potential",
         [&] {
             StoreRegistry({{1, withField(Key::POTENTIAL_STR, "攻撃力 -7 \n耐久力 7\n")}});
         },
         [] { return SaveLoad::GetWeaponInfo(1, Key::POTENTIAL_STR); }, "攻撃力 0 \n耐久力 7\n", "攻撃力 -7"},
        {"a best sword that names no sword",
         [&] {
             StoreRegistry({{1, sword}});
             // The registry holds only sword 1, so 42 points at nothing and is set back to 0.
             SaveLoad::Save(SK::MY_BEST_WEAPON_ID, 42);
         },
         [] { return std::to_string(SaveLoad::Load<int>(SK::MY_BEST_WEAPON_ID)); }, "0", "best sword 42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder of its own for each case means that the first file kept aside there is always
        // the one ending in ".unread-1".
        TempSaveStore save;
        c.write();
        save.Reopen();
        // Taken before the load corrects anything. The kept file must match these bytes, so it has
        // to be copied before the bounded value is written over the original.
        const std::string original = *ReadAll(save.File());
        std::vector<std::string> lines;
        engine::Log::SetSink([&lines](engine::Log::Level, std::string_view _line) {
            if (_line.starts_with("save: ")) lines.emplace_back(_line);
        });
        SaveLoad::LoadDictionaryData();
        EXPECT_EQ(c.read(), c.bounded);
        ASSERT_EQ(lines.size(), 2u) << "the bounded value, and the kept file";
        EXPECT_NE(lines[0].find(c.line), std::string::npos) << lines[0];
        EXPECT_EQ(ReadAll(engine::AtomicFile::WithSuffix(save.File(), ".unread-1")), original);

        // The bounded value stands in the file from now on.
        lines.clear();
        // The second load starts from the file again. Silence together with the bounded value
        // proves that the correction was saved and is not repeated at every start.
        save.Reopen();
        SaveLoad::LoadDictionaryData();
        engine::Log::SetSink(nullptr);
        EXPECT_EQ(c.read(), c.bounded);
        EXPECT_TRUE(lines.empty()) << lines.front();
    }
}

TEST_F(WeaponInfoRegistry, UnknownNetworkIdChangesNothing) {
    StoreRegistry({{1, SwordStr(16, 16000, true)}});
    SaveLoad::LoadDictionaryData();
    const auto before = SaveLoad::m_saveInfo_weaponList;
    const Item sword = MakeHolySword(16, "X", {1, 1, 1, 5, 1}, 100);
    // Starts at 7 so that the -1 checked below shows that a failed search overwrites its output.
    int found = 7;
    EXPECT_FALSE(SaveLoad::SearchWeaponIDbyNetUniqID(found, 99999));
    EXPECT_EQ(found, -1);
    EXPECT_EQ(SaveLoad::SaveWeaponInfoByNetUniqID(sword, 99999, true), -1);
    EXPECT_EQ(SaveLoad::SaveWeaponInfo(sword, 0, "99999"), -1);
    EXPECT_EQ(SaveLoad::SaveWeaponInfo(sword, 0, "not a number"), -1);
    EXPECT_EQ(SaveLoad::m_saveInfo_weaponList, before);
    // A refused save must not record the item's unique id 100 either; otherwise a later save of
    // the same item could be matched to an entry that does not exist.
    EXPECT_TRUE(SaveLoad::m_uniqIDDic.empty());
}

TEST_F(WeaponInfoRegistry, WeaponIdsAndRewritesByUniqueId) {
    StoreRegistry({{1, SwordStr(1, 1000, true)}, {2, SwordStr(2, 2000, true)}, {5, SwordStr(5, 5000, true)}});
    SaveLoad::LoadDictionaryData();
    int next = 0;
    const Item fresh = MakeHolySword(16, "新", {2, 2, 2, 5, 2}, 300);
    EXPECT_FALSE(SaveLoad::SearchWeaponID(next, fresh, ""));
    // The new id is one above the highest, 5 + 1, and does not fill the gap at 3. It is set
    // although the search returns false, because false only says that the sword has no entry yet.
    EXPECT_EQ(next, 6);
    EXPECT_EQ(SaveLoad::SaveWeaponInfo(fresh, 1, ""), 6);

    // Made, then named in the same run: one entry, found again by the unique id.
    Item named = fresh;
    named.m_name = "名付け";
    EXPECT_EQ(SaveLoad::SaveWeaponInfo(named, 1, ""), 6);
    EXPECT_EQ(SaveLoad::m_saveInfo_weaponList.Size(), 4u);
    EXPECT_EQ(SaveLoad::GetWeaponInfo(6, Key::NAME), "名付け");
    EXPECT_EQ(SaveLoad::GetNetworkUniqID(SaveLoad::GetWeaponInfoStr(6)), 16000);

    // Keep (2) keeps the stored show flag; a record without a unique id never matches another.
    EXPECT_EQ(SaveLoad::SaveWeaponInfo(SaveLoad::CreateItemInfo(SaveLoad::GetWeaponInfoStr(6)), 0, "16000"),
              6);
    // The entry is hidden first, so a 0 read afterwards can only come from the stored flag; a 2
    // taken as "show" would give 1.
    EXPECT_EQ(SaveLoad::SaveWeaponInfo(named, 2, ""), 6);
    EXPECT_EQ(SaveLoad::GetWeaponInfo(6, Key::IS_SHOW_LIST), "0");
    const Item noID = MakeHolySword(16, "無", {2, 2, 2, 5, 2}, 0);
    EXPECT_EQ(SaveLoad::SaveWeaponInfo(noID, 1, ""), 7);
    EXPECT_EQ(SaveLoad::SaveWeaponInfo(noID, 1, ""), 8);
}

TEST_F(WeaponInfoRegistry, WornSwordsAreRefusedAndZeroDurabilityIsSaved) {
    SaveLoad::LoadDictionaryData();
    Item worn = MakeHolySword(16, "欠", {9, 9, 9, -99, 9}, 100);
    EXPECT_EQ(SaveLoad::SaveWeaponInfo(worn, 1, ""), -1);
    EXPECT_TRUE(SaveLoad::m_saveInfo_weaponList.Empty());
    EXPECT_FALSE(SaveLoad::HasKey(SaveLoad::SAVE_KEY::WEAPON_INFO_LIST));
    // The refusal comes before any write, so not even an empty registry or a file is created.
    EXPECT_FALSE(std::filesystem::exists(m_save.File()));

    // Zero durability is accepted, unlike the -99 above, and must read back as 0.
    Item broken = MakeHolySword(16, "折", {9, 9, 9, 0, 9}, 101);
    EXPECT_EQ(SaveLoad::SaveWeaponInfo(broken, 1, ""), 1);
    EXPECT_EQ(SaveLoad::CreateItemInfo(SaveLoad::GetWeaponInfoStr(1)).GetPotential("strong"), 0);
}

TEST_F(WeaponInfoRegistry, HandOutWithoutWrapAround) {
    // Sword 2 is hidden, so the shown swords are 1, 3 and 4 at indexes 0 to 2. The random start is
    // an index into that list and not a weapon id.
    StoreRegistry({{1, SwordStr(1, 1000, true)},
                   {2, SwordStr(2, 2000, false)},
                   {3, SwordStr(3, 3000, true)},
                   {4, SwordStr(4, 4000, true)}});
    SaveLoad::LoadDictionaryData();
    EXPECT_EQ(SaveLoad::CalcWeaponNum(), 3);
    EXPECT_EQ(SaveLoad::CalcWeaponNumExclude(), 3);
    EXPECT_EQ(Item::CountShowWeapon(), 3);

    SeedWhere([] { return engine::Random::Range(0, 3) == 2; });
    EXPECT_EQ(SaveLoad::GetWeaponByRand(), SwordStr(4, 4000, true));
    // Sword 4 is already handed out and the search only moves upward from its start. It ends with
    // nothing, although swords 1 and 3 are still free.
    SeedWhere([] { return engine::Random::Range(0, 3) == 2; });
    EXPECT_EQ(SaveLoad::GetWeaponByRand(), std::nullopt);
    SeedWhere([] { return engine::Random::Range(0, 3) == 0; });
    EXPECT_EQ(SaveLoad::GetWeaponByRand(), SwordStr(1, 1000, true));

    // A new load frees the hand-outs again.
    SaveLoad::LoadDictionaryData();
    SeedWhere([] { return engine::Random::Range(0, 3) == 2; });
    EXPECT_EQ(SaveLoad::GetWeaponByRand(), SwordStr(4, 4000, true));

    StoreRegistry({});
    SaveLoad::LoadDictionaryData();
    EXPECT_EQ(SaveLoad::GetWeaponByRand(), std::nullopt);
}

TEST_F(WeaponInfoRegistry, ListsAndRecordSaversKeepTheBest) {
    StoreRegistry({{1, SwordStr(1, 1000, true)}});
    SaveLoad::LoadDictionaryData();
    SaveLoad::m_saveInfo_killEnemyList.Set(2, 1);
    SaveLoad::m_saveInfo_enemyFind = {4, 0};
    SaveLoad::SaveDictionaryData();
    m_save.Reopen();
    SaveLoad::LoadDictionaryData();
    EXPECT_EQ(SaveLoad::m_saveInfo_killEnemyList.Entries(), (std::vector<engine::IntIntDict::Entry>{{2, 1}}));
    EXPECT_EQ(SaveLoad::m_saveInfo_enemyFind, (engine::IntList{4, 0}));

    // A score equal to the record counts as a new record and only a lower one is refused. The
    // sword rank and the days below follow the same rule.
    EXPECT_TRUE(SaveLoad::SaveHighScoreIf(500, 0));
    EXPECT_FALSE(SaveLoad::SaveHighScoreIf(499, 0));
    EXPECT_TRUE(SaveLoad::SaveHighScoreIf(500, 0));
    EXPECT_EQ(SaveLoad::Load<int>(SaveLoad::SAVE_KEY::HIGH_SCORE), 500);

    // The totals leave out durability: this sword and the next both have 4 x 9 = 36, the weak one
    // 4. The later of the two equals becomes the best sword.
    const int strong = SaveLoad::SaveWeaponInfo(MakeHolySword(2, "強", {9, 9, 9, 5, 9}, 100), 1, "");
    const int tie = SaveLoad::SaveWeaponInfo(MakeHolySword(3, "同", {9, 9, 9, 5, 9}, 101), 1, "");
    const int weak = SaveLoad::SaveWeaponInfo(MakeHolySword(4, "弱", {1, 1, 1, 5, 1}, 102), 1, "");
    EXPECT_TRUE(SaveLoad::SaveWeaponRankInfoIf(0, strong));
    EXPECT_FALSE(SaveLoad::SaveWeaponRankInfoIf(0, weak));
    EXPECT_TRUE(SaveLoad::SaveWeaponRankInfoIf(0, tie));
    EXPECT_EQ(SaveLoad::Load<int>(SaveLoad::SAVE_KEY::MY_BEST_WEAPON_ID), tie);

    EXPECT_TRUE(SaveLoad::SaveDaysScoreIf(3.5f));
    EXPECT_FALSE(SaveLoad::SaveDaysScoreIf(3.4f));
    EXPECT_TRUE(SaveLoad::SaveDaysScoreIf(3.5f));
    EXPECT_FLOAT_EQ(SaveLoad::Load<float>(SaveLoad::SAVE_KEY::DAYS), 3.5f);
}

TEST_F(WeaponInfoRegistry, NoSaveLosesTheSavedSwords) {
    // A save before the registry was read still keeps the swords already in the file.
    StoreRegistry({{1, SwordStr(1, 1000, true)}, {2, SwordStr(2, 2000, true)}});
    m_save.Reopen();
    // Reopen has cleared the lists in memory and nothing has loaded them again. The returned 3
    // shows that the save reads the two stored swords first; starting from an empty list would
    // give 1 and overwrite a sword.
    EXPECT_EQ(SaveLoad::SaveWeaponInfo(MakeHolySword(16, "新", {1, 1, 1, 5, 1}, 100), 1, ""), 3);
    SaveLoad::SaveDictionaryData();
    m_save.Reopen();
    SaveLoad::LoadDictionaryData();
    EXPECT_EQ(SaveLoad::m_saveInfo_weaponList.Size(), 3u);

    // A damaged file falls back to the last good copy; the next save keeps its swords.
    {
        std::ofstream damage(m_save.File(), std::ios::binary | std::ios::trunc);
        damage << "\x01garbage{{{";
    }
    m_save.Reopen();
    SaveLoad::LoadDictionaryData();
    EXPECT_EQ(SaveLoad::m_saveInfo_weaponList.Size(), 3u);
    // The id 4 proves that the three recovered swords were in memory before the new one was added.
    EXPECT_EQ(SaveLoad::SaveWeaponInfo(MakeHolySword(7, "後", {1, 1, 1, 5, 1}, 101), 1, ""), 4);
    m_save.Reopen();
    SaveLoad::LoadDictionaryData();
    EXPECT_EQ(SaveLoad::m_saveInfo_weaponList.Size(), 4u);
    EXPECT_EQ(SaveLoad::GetWeaponInfo(1, Key::NETWORK_SWORD_UNIQ_ID), "1000");
}

// The kill list, the registry and the encounter list are one event: one write, whole or nothing.
TEST_F(WeaponInfoRegistry, DictionarySaveLandsInOneWriteOrNotAtAll) {
    StoreRegistry({{1, SwordStr(1, 1000, true)}});
    SaveLoad::LoadDictionaryData();
    int writes = 0;
    bool fail = false;
    // Only the replace step is counted and, once fail is set, made to fail; the other steps go
    // through. A count of 1 therefore means that all three lists reached the file in the same
    // write.
    engine::AtomicFile::SetFaultHook([&](engine::AtomicFile::Step _step) {
        if (_step != engine::AtomicFile::Step::Replace) return false;
        ++writes;
        return fail;
    });
    SaveLoad::m_saveInfo_killEnemyList.Set(2, 1);
    SaveLoad::m_saveInfo_weaponList.Set(2, SwordStr(2, 2000, true));
    SaveLoad::m_saveInfo_enemyFind = {4};
    SaveLoad::SaveDictionaryData();
    EXPECT_EQ(writes, 1);

    fail = true;
    SaveLoad::m_saveInfo_killEnemyList.Set(3, 1);
    SaveLoad::m_saveInfo_weaponList.Remove(1);
    SaveLoad::m_saveInfo_enemyFind = {4, 5};
    SaveLoad::SaveDictionaryData();
    engine::AtomicFile::SetFaultHook(nullptr);
    // Drops the changed lists in memory, two kills and one sword, and reads the file again. It
    // must still hold the state of the first save: one kill, two swords and encounter 4.
    m_save.Reopen();
    SaveLoad::LoadDictionaryData();
    EXPECT_EQ(SaveLoad::m_saveInfo_killEnemyList.Size(), 1u);
    EXPECT_EQ(SaveLoad::m_saveInfo_weaponList.Size(), 2u);
    EXPECT_EQ(SaveLoad::m_saveInfo_enemyFind, (engine::IntList{4}));
}

TEST_F(WeaponInfoRegistry, HostileRegistryIdsNeverOverwrite) {
    StoreRegistry({{INT_MAX, SwordStr(1, 1000, true)}, {1, SwordStr(2, 2000, true)}});
    SaveLoad::LoadDictionaryData();
    // One above the highest id would overflow an int here, so the lowest free id, 2, is used and
    // neither stored sword is overwritten.
    EXPECT_EQ(SaveLoad::SaveWeaponInfo(MakeHolySword(3, "新", {1, 1, 1, 5, 1}, 100), 1, ""), 2);
    EXPECT_EQ(SaveLoad::m_saveInfo_weaponList.Size(), 3u);
    EXPECT_EQ(SaveLoad::GetWeaponInfoStr(-1), "");
}

TEST_F(WeaponInfoRegistry, SwordUnderAnIdBelowOneMovesToAFreeIdAndStaysReachable) {
    // The highest id is 3, so the sword under -2 moves to 4 and the one under 0 to 5, in that
    // order. Each keeps its own network id, which is how the checks below recognise it.
    StoreRegistry({{-2, SwordStr(4, 4000, true)}, {0, SwordStr(5, 5000, true)}, {3, SwordStr(6, 6000, true)}});
    SaveLoad::LoadDictionaryData();
    ASSERT_EQ(SaveLoad::m_saveInfo_weaponList.Size(), 3u) << "no sword is dropped";
    EXPECT_FALSE(SaveLoad::m_saveInfo_weaponList.Contains(-2));
    EXPECT_FALSE(SaveLoad::m_saveInfo_weaponList.Contains(0));
    EXPECT_EQ(SaveLoad::GetNetworkUniqID(SaveLoad::GetWeaponInfoStr(4)), 4000);
    EXPECT_EQ(SaveLoad::GetNetworkUniqID(SaveLoad::GetWeaponInfoStr(5)), 5000);
    // Rewriting it by its network id finds it under the new id.
    Item sword = SaveLoad::CreateItemInfo(SaveLoad::GetWeaponInfoStr(4));
    EXPECT_EQ(SaveLoad::SaveWeaponInfo(sword, 0, "4000"), 4);
    EXPECT_EQ(SaveLoad::m_saveInfo_weaponList.Size(), 3u);
}

} // namespace
