// Finding saved swords by network id, and the free network id for a new one, stay right however
// the registry was changed: through SaveLoad, straight into the public dictionary, by removal,
// assignment or a reload from disk, and with several swords sharing one id.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "game/core/save/SaveLoad.h"
#include "tests/unit/core/SwordTestUtil.h"
#include "tests/unit/core/TempSaveStore.h"

namespace {

// Builds one registry entry in the saved text form, where each field is a key followed directly by
// its value and closed by "/@". Sword(16, 16000) starts with "ResourceID16/@" and ends with
// "NetworkSwordUniqID16000/@".
std::string Sword(int _design, int _netID, const std::string& _name = "剣") {
    return "ResourceID" + std::to_string(_design) + "/@Name" + _name +
           "/@PotentialStr耐久力 5\n/@Level1/@IsShowList1/@NetworkSwordUniqID" + std::to_string(_netID) +
           "/@";
}

// Sets the entries in the order given. That order counts, because the first entry in registry
// order wins when several share a network id.
engine::IntStringDict Registry(const std::vector<std::pair<int, std::string>>& _entries) {
    engine::IntStringDict dic;
    for (const auto& [id, str] : _entries)
        dic.Set(id, str);
    return dic;
}

// Weapon id found for a network id (-1: none), through both searches, which must agree.
int Found(int _netID) {
    // Both outputs start at 7, a weapon id that no test here expects. A search that reports a miss
    // without writing -1 therefore fails the check below.
    int byNet = 7;
    const bool hit = SaveLoad::SearchWeaponIDbyNetUniqID(byNet, _netID);
    EXPECT_EQ(hit, byNet != -1) << _netID;
    int byItem = 7;
    // Design 1 occurs in no registry entry of these tests, so the network id string is the only
    // thing that can lead this search to a sword.
    const Item any = MakeHolySword(1, "x", {1, 1, 1, 5, 1}, 0);
    EXPECT_EQ(SaveLoad::SearchWeaponID(byItem, any, std::to_string(_netID)), hit) << _netID;
    EXPECT_EQ(byItem, byNet) << _netID;
    return byNet;
}

class NetworkIDIndexTest : public ::testing::Test {
protected:
    // The swords are written to the store and then loaded, so each test starts from a registry
    // that went through the loader. Logging is forced on because the shared-id test reads the
    // warnings from the captured lines.
    void SetUp() override {
        m_logWasOn = engine::Log::IsEnabled();
        engine::Log::SetEnabled(true);
        engine::Log::SetSink(
            [this](engine::Log::Level, std::string_view _line) { m_lines.emplace_back(_line); });
        SaveLoad::SaveDictionary(
            SaveLoad::SAVE_KEY::WEAPON_INFO_LIST,
            Registry({{1, Sword(16, 16000)}, {2, Sword(16, 16001)}, {3, Sword(7, 7000)}}));
        SaveLoad::LoadDictionaryData();
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it has to be taken out before the fixture
        // is destroyed.
        engine::Log::SetSink(nullptr);
        engine::Log::SetEnabled(m_logWasOn);
    }

    // Exists before SetUp runs, so the swords saved there already go to the temporary store.
    TempSaveStore m_save;
    bool m_logWasOn = true;
    std::vector<std::string> m_lines;
};

TEST_F(NetworkIDIndexTest, LookupsFollowEveryKindOfWrite) {
    // A reference to the live dictionary, not a copy: the steps below use it to change the
    // registry without going through SaveLoad.
    auto& swords = SaveLoad::m_saveInfo_weaponList;
    struct Step {
        const char* label;
        std::function<void()> write;
        std::vector<std::pair<int, int>> found; // network id -> weapon id, -1 for none
        std::vector<std::pair<int, int>> free;  // design -> the network id a new sword gets
    };
    // The steps build on each other, so changing or moving one changes what the later ones must
    // expect. A free id is the lowest unused one from design * 1000 upwards: with 16000 and 16001
    // taken it is 16002, and once weapon 2 has moved from 16001 to 16010 it is 16001 again.
    const std::vector<Step> steps = {
        {"as loaded", [] {}, {{16000, 1}, {16001, 2}, {7000, 3}, {16002, -1}}, {{16, 16002}, {7, 7001}}},
        {"a new sword through SaveLoad",
         [] {
             // Weapon ids 1 to 3 are taken, so the new sword becomes 4. It gets the network id
             // that the step before reported as free, 16002.
             EXPECT_EQ(SaveLoad::SaveWeaponInfo(MakeHolySword(16, "新", {1, 1, 1, 5, 1}, 100), 1, ""), 4);
         },
         {{16002, 4}, {16000, 1}},
         {{16, 16003}}},
        {"a rewrite by network id through SaveLoad",
         [] {
             // The return value is the weapon id that already held network id 16000, so the sword
             // is rewritten in place and no new entry appears.
             EXPECT_EQ(
                 SaveLoad::SaveWeaponInfoByNetUniqID(MakeHolySword(16, "改", {1, 1, 1, 5, 1}), 16000, true),
                 1);
         },
         {{16000, 1}},
         {{16, 16003}}},
        {"a new entry set straight into the dictionary",
         [&] { swords.Set(5, Sword(16, 16003)); },
         {{16003, 5}},
         {{16, 16004}}},
        {"an entry's network id changed straight in the dictionary",
         [&] { swords.Set(2, Sword(16, 16010)); },
         {{16001, -1}, {16010, 2}},
         {{16, 16001}}},
        {"a write through a pointer into the dictionary",
         [&] { *swords.Find(3) = Sword(7, 7005); },
         {{7000, -1}, {7005, 3}},
         {{7, 7000}}},
        {"a write while iterating the dictionary",
         [&] {
             // A plain assignment to the iterated string, with no call to Set. Lookups that were
             // refreshed only by Set or Remove would still find 16003 here.
             for (auto& [id, str] : swords)
                 if (id == 5) str = Sword(16, 16020);
         },
         {{16003, -1}, {16020, 5}},
         {{16, 16001}}},
        {"a removal straight from the dictionary",
         [&] { EXPECT_TRUE(swords.Remove(5)); },
         {{16020, -1}, {16002, 4}},
         {{16, 16001}}},
        {"a deletion through SaveLoad", [] { SaveLoad::DeleteWeaponInfo(4); }, {{16002, -1}}, {{16, 16001}}},
        {"the dictionary replaced by assignment",
         [&] {
             // This assignment and the Clear after it change memory only, which is why the later
             // reload brings weapons 1 to 3 back.
             swords = Registry({{9, Sword(16, 16001)}});
         },
         {{16001, 9}, {16000, -1}, {16010, -1}},
         {{16, 16000}, {7, 7000}}},
        {"the dictionary cleared", [&] { swords.Clear(); }, {{16001, -1}}, {{16, 16000}}},
        // The deletion above saved {1: 16000, 2: 16010, 3: 7005}.
        {"reloaded from the store",
         [] { SaveLoad::LoadDictionaryData(); },
         {{16000, 1}, {16010, 2}, {7005, 3}, {16001, -1}},
         {{16, 16001}, {7, 7000}}},
        {"reloaded from disk after a restart",
         [this] {
             // Reopening first makes the reload read what reached the disk, not what the open
             // store still held in memory.
             m_save.Reopen();
             SaveLoad::LoadDictionaryData();
         },
         {{16000, 1}, {16010, 2}, {7005, 3}, {16002, -1}},
         {{16, 16001}}},
        {"a new sword after the restart",
         [] {
             // Weapon 4 was deleted before the restart, so its id is given out again. The network
             // id is 16001, the gap between 16000 and 16010.
             EXPECT_EQ(SaveLoad::SaveWeaponInfo(MakeHolySword(16, "後", {1, 1, 1, 5, 1}, 100), 1, ""), 4);
         },
         {{16001, 4}},
         {{16, 16002}}},
    };
    // Lookups run after every single write, so a stale result is caught at the step that caused
    // it. The trace adds that step's label to a failure.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        step.write();
        for (const auto& [net, id] : step.found)
            EXPECT_EQ(Found(net), id) << "network id " << net;
        for (const auto& [design, net] : step.free)
            EXPECT_EQ(SaveLoad::CalcDefaultNetworkUniqID(design), net) << "design " << design;
    }
}

TEST_F(NetworkIDIndexTest, SharedNetworkIdsFindTheFirstAndWarnOfEachOther) {
    auto& swords = SaveLoad::m_saveInfo_weaponList;
    ASSERT_EQ(Found(16000), 1);
    // Written around SaveLoad, so the loader's repair never saw them.
    swords.Set(6, Sword(16, 16000, "二"));
    // Negative on purpose: a weapon id below one is still a valid hit, so callers must rely on the
    // returned flag or on -1, not on the sign. Registry order is now 1, 2, 3, 6, -4, the order of
    // insertion and not of number.
    swords.Set(-4, Sword(16, 16000, "三"));
    // Hands over the warnings collected so far and empties the log, so two calls in a row never
    // report the same line twice.
    const auto warnings = [this] {
        std::vector<std::string> out;
        for (const auto& line : m_lines)
            if (line.find("同じネットワークIDの武器があります") != std::string::npos) out.push_back(line);
        m_lines.clear();
        return out;
    };

    // Drops the lines logged by the Found call and the writes above, so the check below sees the
    // warnings of one search only.
    m_lines.clear();
    int found = 0;
    EXPECT_TRUE(SaveLoad::SearchWeaponID(found, MakeHolySword(16, "x", {1, 1, 1, 5, 1}), "16000"));
    EXPECT_EQ(found, 1);
    EXPECT_EQ(warnings(), (std::vector<std::string>{"同じネットワークIDの武器があります 6",
                                                    "同じネットワークIDの武器があります -4"}));

    // Rewriting the first keeps it first; the others stay untouched.
    EXPECT_EQ(SaveLoad::SaveWeaponInfo(MakeHolySword(16, "改", {1, 1, 1, 5, 1}), 0, "16000"), 1);
    EXPECT_EQ(warnings().size(), 2u);
    EXPECT_EQ(SaveLoad::GetWeaponInfo(6, SaveLoad::WEAPON_STR_KEY::NAME), "二");
    // 16000 counts as taken once, however many swords share it, and weapon 2 holds 16001, so the
    // next free id is 16002.
    EXPECT_EQ(SaveLoad::CalcDefaultNetworkUniqID(16), 16002);

    // Without the first, the next in registry order is found, even under an id below one.
    SaveLoad::DeleteWeaponInfo(1);
    EXPECT_EQ(Found(16000), 6);
    swords.Remove(6);
    m_lines.clear();
    // With weapons 1 and 6 gone, only -4 still carries 16000. It is found like any other, and with
    // no second holder there is nothing to warn about.
    EXPECT_TRUE(SaveLoad::SearchWeaponID(found, MakeHolySword(16, "x", {1, 1, 1, 5, 1}), "16000"));
    EXPECT_EQ(found, -4);
    EXPECT_TRUE(warnings().empty());

    // A sword that moves onto a shared id from elsewhere takes its place in registry order.
    swords.Set(6, Sword(16, 16000, "戻"));
    EXPECT_EQ(SaveLoad::SaveWeaponInfoByNetUniqID(MakeHolySword(16, "改", {1, 1, 1, 5, 1}), 16001, true), 2);
    // Weapon 2 keeps its old place when its text is replaced, so it stands ahead of -4 and 6
    // although it was the last to take the shared id.
    swords.Set(2, Sword(16, 16000, "移"));
    m_lines.clear();
    EXPECT_TRUE(SaveLoad::SearchWeaponID(found, MakeHolySword(16, "x", {1, 1, 1, 5, 1}), "16000"));
    EXPECT_EQ(found, 2);
    EXPECT_EQ(warnings(), (std::vector<std::string>{"同じネットワークIDの武器があります -4",
                                                    "同じネットワークIDの武器があります 6"}));
}

} // namespace
