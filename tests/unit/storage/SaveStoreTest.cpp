/*
 * Checks how the save store encodes values, reads them back and protects the last good file when
 * bytes are damaged or a write fails. Most tests write through one store and read through a second
 * one loaded from the same path, so only what reached the disk counts. Others place bytes by hand
 * at the save or its backup, then look at which numbered copies and log lines appear. The parser
 * tests work on strings alone, without a folder, and the last test sets environment variables to
 * see which data and state folders are chosen.
 */
#include "engine/storage/SaveStore.h"

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/UserFolders.h"
#include "unit/storage/TestFolder.h"

#include <bit>
#include <climits>
#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

namespace {

using engine::AtomicFile;
using engine::SaveStore;
using engine::SaveValue;
using testutil::ReadFile;
using testutil::WriteFile;
namespace fs = std::filesystem;

class SaveStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetSink([this](engine::Log::Level level, std::string_view line) {
            // Only errors are kept, so a test can demand an empty list without caring about lines
            // of lower levels.
            if (level == engine::Log::Level::Error) m_errors.emplace_back(line);
        });
    }
    void TearDown() override {
        engine::Log::SetSink(nullptr);
        // The hook is shared by the whole process; one left behind by a test would make writes
        // fail in the next.
        AtomicFile::SetFaultHook(nullptr);
    }

    fs::path File() const { return m_folder / "someFile"; }
    fs::path Sibling(const char* suffix) const { return AtomicFile::WithSuffix(File(), suffix); }

    // Reads through a new store, so nothing the writing store still has in memory can hide a bad
    // file. Loading may itself rename a damaged file, and some tests call this for that effect
    // alone.
    SaveStore Reloaded() const {
        SaveStore store(File());
        store.Load();
        return store;
    }

    // The exact bytes a store writes when this is its only key. Tests compare them with whole
    // files, which works only while the same values serialize to the same bytes.
    static std::string FileWithInt(int value) {
        return SaveStore::Serialize({{"someFile?tag=KEY_HIGH_SCORE", value}});
    }

    testutil::TestFolder m_folder;
    std::vector<std::string> m_errors;
};

// Adds the pairs in the order given, and that order is part of what the round trip compares. A key
// given twice would end up as one entry.
engine::IntIntDict Dict(std::initializer_list<std::pair<int, int>> entries) {
    engine::IntIntDict d;
    for (auto [k, v] : entries)
        d.Set(k, v);
    return d;
}

TEST_F(SaveStoreTest, EveryTypeRoundTripsThroughTheFile) {
    engine::IntStringDict names;
    names.Set(30, "三十");
    names.Set(-1, "");
    names.Set(7, "seven");
    {
        // With auto flush on, each Set rewrites the file, so the last of the ten writes must still
        // hold the nine values before it.
        SaveStore store(File());
        store.Set("b", true);
        store.Set("i_min", INT_MIN);
        store.Set("i_max", INT_MAX);
        store.Set("s", std::string("サバイバー \"quoted\"\n\t\\"));
        store.Set("empty", std::string());
        store.Set("ints", engine::IntList{3, -2, 0, INT_MAX});
        store.Set("no_ints", engine::IntList{});
        store.Set("strings", engine::StringList{"a", "", "島"});
        // Insertion order, not key order, must come back.
        store.Set("ii", Dict({{5, 50}, {1, 10}, {3, 30}}));
        store.Set("is", names);
    }
    SaveStore loaded = Reloaded();
    EXPECT_EQ(loaded.GetBool("b"), true);
    EXPECT_EQ(loaded.GetInt("i_min"), INT_MIN);
    EXPECT_EQ(loaded.GetInt("i_max"), INT_MAX);
    EXPECT_EQ(loaded.GetString("s"), "サバイバー \"quoted\"\n\t\\");
    EXPECT_EQ(loaded.GetString("empty"), "");
    EXPECT_EQ(loaded.GetIntList("ints"), (engine::IntList{3, -2, 0, INT_MAX}));
    // The getter returns an optional: an empty list that was saved must come back as an empty
    // list, not as nullopt, which would mean the tag is absent.
    EXPECT_EQ(loaded.GetIntList("no_ints"), engine::IntList{});
    EXPECT_EQ(loaded.GetStringList("strings"), (engine::StringList{"a", "", "島"}));
    const auto ii = loaded.GetIntIntDict("ii");
    ASSERT_TRUE(ii);
    EXPECT_EQ(ii->Entries(), (std::vector<std::pair<int, int>>{{5, 50}, {1, 10}, {3, 30}}));
    EXPECT_EQ(loaded.GetIntStringDict("is"), names);
    EXPECT_TRUE(m_errors.empty());
}

TEST_F(SaveStoreTest, FloatsRoundTripBitForBit) {
    // The edges of the type: signed zero, the largest and smallest normal values, a denormal and
    // the infinities, next to fractions that have no exact decimal or binary form. JSON has no
    // number for infinity or NaN, so those need an encoding of their own.
    const float values[] = {0.1f,
                            -0.0f,
                            1.0f / 3.0f,
                            123456.789f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::epsilon(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    {
        SaveStore store(File());
        // Puts all twelve values into one write instead of twelve.
        store.SetAutoFlush(false);
        for (size_t i = 0; i < std::size(values); ++i)
            store.Set("f" + std::to_string(i), values[i]);
        store.Set("nan", std::numeric_limits<float>::quiet_NaN());
        ASSERT_TRUE(store.Flush());
    }
    SaveStore loaded = Reloaded();
    for (size_t i = 0; i < std::size(values); ++i) {
        const auto f = loaded.GetFloat("f" + std::to_string(i));
        ASSERT_TRUE(f) << i;
        // Compares bits, because == calls -0.0f and 0.0f equal and would miss a lost sign: the
        // patterns are 0x80000000 and 0.
        EXPECT_EQ(std::bit_cast<uint32_t>(*f), std::bit_cast<uint32_t>(values[i])) << values[i];
    }
    ASSERT_TRUE(loaded.GetFloat("nan"));
    // NaN differs from itself and its bits are not promised, so only its being NaN is checked.
    EXPECT_TRUE(std::isnan(*loaded.GetFloat("nan")));
}

TEST_F(SaveStoreTest, MistypedOrAbsentReadsAreNullopt) {
    SaveStore store(File());
    store.Set("int", 3);
    store.Set("list", engine::IntList{1});
    EXPECT_EQ(store.GetInt("int"), 3);
    // No conversions between alternatives, not even int to float or bool.
    EXPECT_FALSE(store.GetFloat("int"));
    EXPECT_FALSE(store.GetBool("int"));
    EXPECT_FALSE(store.GetString("int"));
    EXPECT_FALSE(store.GetStringList("list"));
    EXPECT_FALSE(store.GetIntIntDict("list"));
    EXPECT_FALSE(store.GetInt("absent"));
    EXPECT_FALSE(store.HasKey("absent"));
    // A later save under the same tag replaces value and type.
    store.Set("int", std::string("three"));
    // The old int must not linger beside the string: a tag holds one value, and the type comes
    // with it.
    EXPECT_FALSE(Reloaded().GetInt("int"));
    EXPECT_EQ(Reloaded().GetString("int"), "three");
}

// Each removal must trigger a write of its own, as a Set does; otherwise the key would come back
// at the next load.
TEST_F(SaveStoreTest, RemoveAndClearAreWrittenToo) {
    SaveStore store(File());
    store.Set("a", 1);
    store.Set("b", 2);
    store.Remove("a");
    EXPECT_FALSE(Reloaded().HasKey("a"));
    EXPECT_TRUE(Reloaded().HasKey("b"));
    store.Clear();
    EXPECT_FALSE(Reloaded().HasKey("b"));
}

TEST_F(SaveStoreTest, AutoFlushOffWritesOnlyOnFlush) {
    SaveStore store(File());
    store.SetAutoFlush(false);
    store.Set("a", 1);
    // With auto flush off, even the very first Set must not create the file.
    EXPECT_FALSE(fs::exists(File()));
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(Reloaded().GetInt("a"), 1);
}

TEST_F(SaveStoreTest, MissingFileIsEmptyAndFoldersAreCreated) {
    // Neither "a" nor "b" exists yet. Loading from there is an ordinary first start and logs no
    // error; the Set further down has to create both folders before it can write.
    const fs::path deep = m_folder / "a" / "b" / "someFile";
    SaveStore store(deep);
    store.Load();
    EXPECT_FALSE(store.HasKey("x"));
    EXPECT_TRUE(m_errors.empty());
    store.Set("x", true);
    SaveStore again(deep);
    again.Load();
    EXPECT_EQ(again.GetBool("x"), true);
}

TEST_F(SaveStoreTest, PreviousFileBecomesTheBackup) {
    SaveStore store(File());
    store.Set("someFile?tag=KEY_HIGH_SCORE", 1);
    // The first Set finds no earlier file to keep. This second one moves the file holding 1 to the
    // backup and puts 2 in its place.
    store.Set("someFile?tag=KEY_HIGH_SCORE", 2);
    EXPECT_EQ(ReadFile(Sibling(".bak")), FileWithInt(1));
    EXPECT_EQ(ReadFile(File()), FileWithInt(2));
    EXPECT_FALSE(fs::exists(Sibling(".tmp")));
}

// Every cut of a valid file is rejected, set aside under a fresh name, and the backup is read instead.
TEST_F(SaveStoreTest, EveryTruncationReadsAsAbsentAndFallsBackToBackup) {
    std::map<std::string, SaveValue> full{{"f", 2.5f},
                                          {"ints", engine::IntList{1, 2, 3}},
                                          {"dict", Dict({{9, 1}, {2, 3}})},
                                          {"name", std::string("名前")}};
    const std::string bytes = SaveStore::Serialize(full);
    const std::string backup = FileWithInt(7);
    ASSERT_EQ(bytes.back(), '\n');
    // The last byte is the newline; dropping only it still leaves the whole document.
    for (size_t len = 0; len + 1 < bytes.size(); ++len) {
        SCOPED_TRACE(len);
        const std::string cut = bytes.substr(0, len);
        // Starts with an entry so that a parser which clears or partly fills its output before
        // failing is caught.
        std::map<std::string, SaveValue> out{{"keep", 1}};
        EXPECT_FALSE(SaveStore::Parse(cut, out));
        EXPECT_EQ(out.size(), 1u) << "a failed parse must leave its output alone";

        // A fresh folder for each length keeps the number in the damaged name at 1; otherwise the
        // second cut would land in a copy numbered 2.
        fs::remove_all(m_folder.Path());
        fs::create_directories(m_folder.Path());
        WriteFile(File(), cut);
        WriteFile(Sibling(".bak"), backup);
        SaveStore store = Reloaded();
        EXPECT_FALSE(store.HasKey("f"));
        EXPECT_EQ(store.GetInt("someFile?tag=KEY_HIGH_SCORE"), 7);
        EXPECT_EQ(ReadFile(Sibling(".damaged-1")), cut);
        // The damaged file is moved, not copied, and loading from the backup writes no new save in
        // its place.
        EXPECT_FALSE(fs::exists(File()));
    }
}

// The document stops right after the key of a value. One damaged file gives one error line, and
// the missing backup does not add a second.
TEST_F(SaveStoreTest, DamagedFileWithoutBackupReadsEmptyAndIsLogged) {
    WriteFile(File(), "{\"version\":1,\"values\":{\"a\":{\"t\":\"int\",\"v\":");
    SaveStore store = Reloaded();
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(fs::exists(Sibling(".damaged-1")));
    ASSERT_EQ(m_errors.size(), 1u);
    EXPECT_NE(m_errors[0].find("damaged"), std::string::npos);
}

TEST_F(SaveStoreTest, DamagedCopiesAreNeverOverwritten) {
    WriteFile(File(), "first garbage");
    // Called for its side effect: loading moves the garbage aside. The next load finds number 1
    // taken and must go on to 2 instead of replacing the earlier copy.
    Reloaded();
    WriteFile(File(), "second garbage");
    Reloaded();
    EXPECT_EQ(ReadFile(Sibling(".damaged-1")), "first garbage");
    EXPECT_EQ(ReadFile(Sibling(".damaged-2")), "second garbage");
}

TEST_F(SaveStoreTest, DamagedBackupIsSetAsideToo) {
    WriteFile(File(), "x");
    WriteFile(Sibling(".bak"), "y");
    EXPECT_FALSE(Reloaded().HasKey("someFile?tag=KEY_HIGH_SCORE"));
    EXPECT_EQ(ReadFile(Sibling(".damaged-1")), "x");
    // The backup gets its own numbering, built on its own name, so both damaged files keep the
    // number 1 without colliding.
    EXPECT_EQ(ReadFile(Sibling(".bak.damaged-1")), "y");
}

// After a restore from the backup the next writes must not push the backup out before a good file exists.
TEST_F(SaveStoreTest, RestoredBackupSurvivesTheNextWrites) {
    WriteFile(File(), "garbage");
    WriteFile(Sibling(".bak"), FileWithInt(5));
    SaveStore store = Reloaded();
    // The save was set aside during the load, so there is no current file to rotate and the backup
    // keeps 5. The new file holds the restored 5 together with "other".
    store.Set("other", 1);
    EXPECT_EQ(ReadFile(Sibling(".bak")), FileWithInt(5));
    SaveStore loaded = Reloaded();
    EXPECT_EQ(loaded.GetInt("someFile?tag=KEY_HIGH_SCORE"), 5);
    EXPECT_EQ(loaded.GetInt("other"), 1);
}

// A file this store never read is checked before it may replace the backup.
TEST_F(SaveStoreTest, UnseenDamagedFileIsSetAsideOnFlushNotBackedUp) {
    WriteFile(File(), "garbage");
    WriteFile(Sibling(".bak"), FileWithInt(5));
    // No Load here: the flush started by Set is the first time this store meets the file. Rotating
    // it unchecked would replace the good backup with garbage.
    SaveStore store(File());
    store.Set("a", 1);
    EXPECT_EQ(ReadFile(Sibling(".damaged-1")), "garbage");
    EXPECT_EQ(ReadFile(Sibling(".bak")), FileWithInt(5));
    EXPECT_EQ(Reloaded().GetInt("a"), 1);
}

TEST_F(SaveStoreTest, LeftoverTempFileFromACrashIsIgnored) {
    WriteFile(File(), FileWithInt(3));
    // Both leftovers hold a document cut short. Loading must look at neither of them, and the
    // following write must not stumble over them.
    WriteFile(Sibling(".tmp"), "{\"version\":1,\"val");
    WriteFile(Sibling(".tmp.Ab12Cd"), "{\"version\":1,\"val");
    SaveStore store = Reloaded();
    EXPECT_EQ(store.GetInt("someFile?tag=KEY_HIGH_SCORE"), 3);
    store.Set("someFile?tag=KEY_HIGH_SCORE", 4);
    EXPECT_EQ(Reloaded().GetInt("someFile?tag=KEY_HIGH_SCORE"), 4);
    // Temporaries have names of their own, so leftovers go only once the folder is ours alone.
    EXPECT_TRUE(store.LockFolder());
    EXPECT_FALSE(fs::exists(Sibling(".tmp")));
    EXPECT_FALSE(fs::exists(Sibling(".tmp.Ab12Cd")));
    EXPECT_TRUE(fs::exists(File()));
}

// Breaks one step of a write at a time, up to and including the replace. At each point the old
// file must stay as it was, the failure must be reported, and a later flush must succeed.
TEST_F(SaveStoreTest, FailedWriteKeepsThePreviousGoodFile) {
    using Step = AtomicFile::Step;
    for (Step failing : {Step::CreateFolder, Step::OpenTemp, Step::Write, Step::SyncFile, Step::CloseFile,
                         Step::KeepBackup, Step::Replace}) {
        SCOPED_TRACE(static_cast<int>(failing));
        fs::remove_all(m_folder.Path());
        fs::create_directories(m_folder.Path());
        SaveStore store(File());
        // Two writes give a known start: 2 in the file and 1 in the backup.
        store.Set("someFile?tag=KEY_HIGH_SCORE", 1);
        store.Set("someFile?tag=KEY_HIGH_SCORE", 2);
        m_errors.clear();

        AtomicFile::SetFaultHook([failing](Step step) { return step == failing; });
        // Otherwise Set would try the write itself, and the result checked below would come from a
        // second attempt.
        store.SetAutoFlush(false);
        store.Set("someFile?tag=KEY_HIGH_SCORE", 3);
        EXPECT_FALSE(store.Flush());
        AtomicFile::SetFaultHook(nullptr);

        EXPECT_FALSE(m_errors.empty());
        EXPECT_EQ(ReadFile(File()), FileWithInt(2));
        // Once the backup is taken it holds the current file, which is still the good one.
        EXPECT_EQ(ReadFile(Sibling(".bak")), FileWithInt(failing == Step::Replace ? 2 : 1));
        EXPECT_FALSE(fs::exists(Sibling(".tmp")));
        // Memory still holds the new value, and the next good flush writes it.
        EXPECT_EQ(store.GetInt("someFile?tag=KEY_HIGH_SCORE"), 3);
        // The failed flush must leave the change marked as unsaved, or this one could report
        // success while the file still held 2.
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(Reloaded().GetInt("someFile?tag=KEY_HIGH_SCORE"), 3);
    }
}

// Syncing the folder comes after the replace, so here false does not mean the old file is still in
// place: it already holds 2 and the backup 1. What failed is the assurance that the rename
// survives a power loss.
TEST_F(SaveStoreTest, FolderSyncFailureIsReportedAfterTheReplace) {
    SaveStore store(File());
    store.Set("someFile?tag=KEY_HIGH_SCORE", 1);
    AtomicFile::SetFaultHook([](AtomicFile::Step step) { return step == AtomicFile::Step::SyncFolder; });
    store.SetAutoFlush(false);
    store.Set("someFile?tag=KEY_HIGH_SCORE", 2);
    EXPECT_FALSE(store.Flush());
    AtomicFile::SetFaultHook(nullptr);
    EXPECT_EQ(ReadFile(File()), FileWithInt(2));
    EXPECT_EQ(ReadFile(Sibling(".bak")), FileWithInt(1));
}

// Even rounds use up to 199 random bytes, odd rounds a valid document with one to four bytes
// overwritten. The fixed seed makes a failing round repeatable with the same standard library.
TEST_F(SaveStoreTest, RandomAndMutatedBytesNeverCrashAndAgreeWithParse) {
    const std::string valid = SaveStore::Serialize(
        {{"a", 1}, {"b", engine::StringList{"x", "y"}}, {"c", Dict({{1, 2}})}, {"d", 1.5f}, {"e", false}});
    std::mt19937 rng(1234);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 400; ++round) {
        std::string bytes;
        if (round % 2 == 0) {
            bytes.resize(static_cast<size_t>(rng() % 200));
            for (char& c : bytes)
                c = static_cast<char>(byte(rng));
        } else {
            bytes = valid;
            // A flip may hit the same place twice, write the byte already there or change a digit
            // into another digit, so the result can still be valid. That is why only the purely
            // random rounds are required to fail.
            for (int flips = 1 + static_cast<int>(rng() % 4); flips > 0; --flips)
                bytes[rng() % bytes.size()] = static_cast<char>(byte(rng));
        }
        std::map<std::string, SaveValue> parsed;
        const bool ok = SaveStore::Parse(bytes, parsed);
        if (round % 2 == 0) {
            EXPECT_FALSE(ok);
        }

        fs::remove(File());
        WriteFile(File(), bytes);
        SaveStore store = Reloaded();
        for (const char* tag : {"a", "b", "c", "d", "e"})
            EXPECT_EQ(store.HasKey(tag), ok && parsed.count(tag)) << round;
    }
}

// Documents that are valid JSON but not a save of ours (or not of this version) are rejected whole.
TEST(SaveStoreParseTest, RejectsMistypedDocuments) {
    // From the outside in: the wrong top level, a missing or foreign version, values without type
    // or content, then content that does not fit its type. An int written as 3.0 is refused, and
    // so is a dictionary naming key 1 twice. Near the end, one bad value rejects the good one
    // beside it.
    const char* cases[] = {
        "[]",
        "null",
        "{}",
        R"({"values":{}})",
        R"({"version":"1","values":{}})",
        R"({"version":2,"values":{}})",
        R"({"version":1})",
        R"({"version":1,"values":[]})",
        R"({"version":1,"values":{"a":3}})",
        R"({"version":1,"values":{"a":{"t":"int"}}})",
        R"({"version":1,"values":{"a":{"v":3}}})",
        R"({"version":1,"values":{"a":{"t":5,"v":3}}})",
        R"({"version":1,"values":{"a":{"t":"long","v":3}}})",
        R"({"version":1,"values":{"a":{"t":"int","v":"3"}}})",
        R"({"version":1,"values":{"a":{"t":"int","v":3.0}}})",
        R"({"version":1,"values":{"a":{"t":"int","v":true}}})",
        R"({"version":1,"values":{"a":{"t":"bool","v":1}}})",
        R"({"version":1,"values":{"a":{"t":"float","v":"NaN"}}})",
        R"({"version":1,"values":{"a":{"t":"float","v":null}}})",
        R"({"version":1,"values":{"a":{"t":"string","v":null}}})",
        R"({"version":1,"values":{"a":{"t":"int_list","v":[1,"2"]}}})",
        R"({"version":1,"values":{"a":{"t":"int_list","v":{"0":1}}}})",
        R"({"version":1,"values":{"a":{"t":"string_list","v":["a",1]}}})",
        R"({"version":1,"values":{"a":{"t":"int_int_dict","v":[[1,2,3]]}}})",
        R"({"version":1,"values":{"a":{"t":"int_int_dict","v":[[1]]}}})",
        R"({"version":1,"values":{"a":{"t":"int_int_dict","v":[[1,2],[1,3]]}}})",
        R"({"version":1,"values":{"a":{"t":"int_int_dict","v":[["1",2]]}}})",
        R"({"version":1,"values":{"a":{"t":"int_string_dict","v":[[1,2]]}}})",
        R"({"version":1,"values":{"a":{"t":"int_string_dict","v":{"1":"x"}}}})",
        R"({"version":1,"values":{"good":{"t":"int","v":1},"bad":{"t":"int","v":"x"}}})",
        R"({"version":1,"values":{}} trailing)",
    };
    for (const char* text : cases) {
        // New for each case, so nothing left by an earlier document can satisfy or spoil the
        // checks.
        std::map<std::string, SaveValue> out;
        std::string why;
        EXPECT_FALSE(SaveStore::Parse(text, out, why)) << text;
        EXPECT_FALSE(why.empty()) << text;
        EXPECT_TRUE(out.empty()) << text;
    }
}

TEST(SaveStoreParseTest, AcceptsHandWrittenVariants) {
    std::map<std::string, SaveValue> out;
    // The order of the top-level keys, extra keys and surrounding spaces do not matter. A float
    // may be written as 3 without a fraction, though an int may not be written as 3.0.
    ASSERT_TRUE(SaveStore::Parse(R"( {"values":{"f":{"t":"float","v":3},"u":{"t":"int","v":7}},
        "version":1, "note":"extra keys are ignored"} )",
                                 out));
    EXPECT_EQ(std::get<float>(out.at("f")), 3.0f);
    EXPECT_EQ(std::get<int>(out.at("u")), 7);
}

TEST(SaveStoreParseTest, DeepNestingIsRejectedWithoutRecursion) {
    // Deep enough to exhaust the stack of a parser that calls itself once per bracket; the answer
    // must be a plain false, not a crash.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    std::map<std::string, SaveValue> out;
    EXPECT_FALSE(SaveStore::Parse(deep, out));
    // The same inside a value, where the outer document is well formed and only the content of the
    // list is wrong.
    const std::string inValue = R"({"version":1,"values":{"a":{"t":"int_list","v":)" + std::string(50, '[') +
                                std::string(50, ']') + "}}}";
    EXPECT_FALSE(SaveStore::Parse(inValue, out));
}

TEST(SaveStoreParseTest, InvalidUtf8StringIsSavedReplacedNotThrown) {
    // The bytes 0xff and 0xfe occur nowhere in valid UTF-8. Saving must still produce a document
    // that parses, and the readable start of the string must survive; what stands in for the bad
    // bytes is left open.
    const std::string bytes = SaveStore::Serialize({{"s", std::string("ok\xff\xfe")}});
    std::map<std::string, SaveValue> out;
    ASSERT_TRUE(SaveStore::Parse(bytes, out));
    EXPECT_EQ(std::get<std::string>(out.at("s")).substr(0, 2), "ok");
}

TEST(SaveStoreFolderTest, DataFolderPrecedence) {
    using testutil::ScopedEnv;
    {
        ScopedEnv own("DRIFTBLADE_DATA_HOME", "/tmp/own");
        ScopedEnv xdg("XDG_DATA_HOME", "/tmp/xdg");
        // The program's own variable wins over the general one and is used as given, with no
        // subfolder added. The general folder is shared with other programs, so the next case
        // expects a subfolder under it.
        EXPECT_EQ(SaveStore::DefaultFolder(), fs::path("/tmp/own"));
    }
    {
        ScopedEnv own("DRIFTBLADE_DATA_HOME", std::nullopt);
        ScopedEnv xdg("XDG_DATA_HOME", "/tmp/xdg");
        EXPECT_EQ(SaveStore::DefaultFolder(), fs::path("/tmp/xdg/driftblade"));
    }
    {
        ScopedEnv own("DRIFTBLADE_DATA_HOME", "");
        ScopedEnv xdg("XDG_DATA_HOME", "relative/is/ignored");
        ScopedEnv home("HOME", "/home/someone");
        // A relative general path is skipped, which leaves the default below the home folder.
        EXPECT_EQ(SaveStore::DefaultFolder(), fs::path("/home/someone/.local/share/driftblade"));
    }
    {
        // A relative override would make the save follow the current folder.
        ScopedEnv own("DRIFTBLADE_DATA_HOME", "saves");
        ScopedEnv xdg("XDG_DATA_HOME", "/tmp/xdg");
        // The relative override is passed over, not joined to anything, and the search goes on to
        // the general variable.
        EXPECT_EQ(SaveStore::DefaultFolder(), fs::path("/tmp/xdg/driftblade"));
    }
    {
        // The state folder follows the same rule: both relative values are skipped and the default
        // below the home folder is used, this time under state instead of share.
        ScopedEnv own("DRIFTBLADE_STATE_HOME", "./state");
        ScopedEnv xdg("XDG_STATE_HOME", "state");
        ScopedEnv home("HOME", "/home/someone");
        EXPECT_EQ(engine::UserFolders::State(), fs::path("/home/someone/.local/state/driftblade"));
    }
}

} // namespace
