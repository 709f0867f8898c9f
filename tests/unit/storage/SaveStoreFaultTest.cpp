// The save store in a hostile environment: files it cannot read now, values it cannot read,
// numbers out of range, special files, two writers on one folder.
#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveStore.h"
#include "unit/storage/TestFolder.h"

#include <cfloat>
#include <climits>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using engine::AtomicFile;
using engine::SaveStore;
using testutil::ReadFile;
using testutil::WriteFile;
namespace fs = std::filesystem;

class SaveStoreFaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetSink(
            [this](engine::Log::Level, std::string_view line) { m_lines.emplace_back(line); });
    }
    void TearDown() override { engine::Log::SetSink(nullptr); }

    fs::path File() const { return m_folder / "someFile"; }
    fs::path Sibling(const char* suffix) const { return AtomicFile::WithSuffix(File(), suffix); }
    size_t LinesWith(std::string_view part) const {
        size_t n = 0;
        for (const std::string& line : m_lines)
            if (line.find(part) != std::string::npos) ++n;
        return n;
    }
    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_folder.Path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::string FileWith(const std::string& tag, engine::SaveValue value) {
        return SaveStore::Serialize({{tag, std::move(value)}});
    }

    testutil::TestFolder m_folder;
    std::vector<std::string> m_lines;
};

// Descriptors used up while the store reads: the open fails, which says nothing about the bytes.
class DescriptorsUsedUp {
public:
    DescriptorsUsedUp() {
        ::getrlimit(RLIMIT_NOFILE, &m_old);
        rlimit low = m_old;
        low.rlim_cur = 64;
        ::setrlimit(RLIMIT_NOFILE, &low);
        for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            m_fds.push_back(fd);
    }
    ~DescriptorsUsedUp() {
        for (int fd : m_fds)
            ::close(fd);
        ::setrlimit(RLIMIT_NOFILE, &m_old);
    }

private:
    rlimit m_old{};
    std::vector<int> m_fds;
};

// Only bytes that do not parse are damage. A file that cannot be read now stays exactly as it is,
// the store writes nothing over it for the session and says so once.
TEST_F(SaveStoreFaultTest, PassingErrorsAreNotDamageAndStopWritingForTheSession) {
    enum class Cause { DescriptorsUsedUp, FolderInItsPlace, FifoInItsPlace };
    for (const Cause cause : {Cause::DescriptorsUsedUp, Cause::FolderInItsPlace, Cause::FifoInItsPlace}) {
        SCOPED_TRACE(static_cast<int>(cause));
        fs::remove_all(m_folder.Path());
        fs::create_directories(m_folder.Path());
        m_lines.clear();
        const std::string good = FileWith("swords", 7);
        const std::string older = FileWith("swords", 6);
        WriteFile(Sibling(".bak"), older);
        if (cause == Cause::FolderInItsPlace) fs::create_directory(File());
        if (cause == Cause::FifoInItsPlace) {
            ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
        }
        if (cause == Cause::DescriptorsUsedUp) WriteFile(File(), good);

        SaveStore store(File());
        {
            std::optional<DescriptorsUsedUp> full;
            if (cause == Cause::DescriptorsUsedUp) full.emplace();
            store.Load();
        }
        EXPECT_FALSE(store.IsWritable());
        store.Set("swords", 0);
        store.Set("days", 1);
        EXPECT_FALSE(store.Flush());

        if (cause == Cause::DescriptorsUsedUp) {
            EXPECT_EQ(ReadFile(File()), good);
        }
        if (cause == Cause::FolderInItsPlace) {
            EXPECT_TRUE(fs::is_directory(File()));
        }
        if (cause == Cause::FifoInItsPlace) {
            EXPECT_TRUE(fs::is_fifo(File()));
        }
        EXPECT_EQ(ReadFile(Sibling(".bak")), older);
        for (const std::string& name : FolderNames())
            EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
        EXPECT_EQ(LinesWith("this session saves nothing"), 1u);
    }
}

// Why a session writes nothing is told apart, with the file at fault, so the player can be told too;
// the file itself is left as it is.
TEST_F(SaveStoreFaultTest, WhyWritingIsOffIsToldApart) {
    using Block = SaveStore::WriteBlock;
    struct Case {
        const char* name;
        std::function<void()> make;
        Block kind;
        fs::path blocked;
    };
    std::unique_ptr<SaveStore> holder;
    const Case cases[] = {
        {"a file larger than any save",
         [&] {
             WriteFile(File(), "");
             fs::resize_file(File(), 200u << 20);
         },
         Block::TooLarge, File()},
        {"a folder in its place", [&] { fs::create_directory(File()); }, Block::Unreadable, File()},
        {"another instance",
         [&] {
             holder = std::make_unique<SaveStore>(File());
             holder->LockFolder();
         },
         Block::InUse, m_folder.Path()},
        {"nothing wrong", [] {}, Block::None, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(m_folder.Path());
        fs::create_directories(m_folder.Path());
        holder.reset();
        c.make();
        SaveStore store(File());
        store.LockFolder();
        store.Load();
        store.Set("days", 1);
        EXPECT_EQ(store.WriteBlockKind(), c.kind);
        EXPECT_EQ(store.BlockedFile(), c.blocked);
        EXPECT_EQ(store.IsWritable(), c.kind == Block::None);
    }
    fs::remove_all(m_folder.Path());
    fs::create_directories(m_folder.Path());
    WriteFile(File(), "");
    fs::resize_file(File(), 200u << 20);
    SaveStore store(File());
    store.Load();
    store.Set("days", 1);
    EXPECT_EQ(fs::file_size(File()), 200u << 20) << "left as it is";
}

TEST_F(SaveStoreFaultTest, FifoAsTheSaveShowsTheBackupWithoutBlocking) {
    WriteFile(Sibling(".bak"), FileWith("swords", 6));
    ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
    SaveStore store(File());
    store.Load();
    EXPECT_EQ(store.GetInt("swords"), 6);
    EXPECT_FALSE(store.IsWritable());
}

// A value of another type than the game reads is logged, and the file holding it is kept aside
// before the writes that follow rotate the last copy of it away.
TEST_F(SaveStoreFaultTest, MistypedReadIsLoggedAndItsFileKeptBeforeTheFirstWrite) {
    for (const bool fromBackup : {false, true}) {
        SCOPED_TRACE(fromBackup ? "read from the backup" : "read from the file");
        fs::remove_all(m_folder.Path());
        fs::create_directories(m_folder.Path());
        m_lines.clear();
        const std::string original = SaveStore::Serialize({{"score", std::string("12")}, {"days", 3}});
        if (fromBackup) {
            WriteFile(File(), "{torn");
            WriteFile(Sibling(".bak"), original);
        } else {
            WriteFile(File(), original);
        }
        SaveStore store(File());
        store.Load();
        EXPECT_EQ(store.GetInt("score"), std::nullopt);
        EXPECT_EQ(LinesWith("\"score\" holds string, read as int"), 1u);
        for (int i = 0; i < 4; ++i)
            store.Set("days", 10 + i);
        const std::string kept = fromBackup ? ".bak.unread-" : ".unread-";
        EXPECT_EQ(ReadFile(Sibling((kept + "1").c_str())), original);
        EXPECT_FALSE(fs::exists(Sibling((kept + "2").c_str()))) << "kept once, not at every write";
        EXPECT_EQ(LinesWith("could not read; kept as"), 1u);
    }
}

// A mistyped value under a key the game never rewrites stays in the file, so every start reads it
// again: one copy keeps it, whatever else later writes change; another content gets a copy of its own.
TEST_F(SaveStoreFaultTest, UnreadValuesAreKeptOncePerContentAcrossStarts) {
    WriteFile(File(), SaveStore::Serialize({{"score", std::string("12")}, {"days", 3}}));
    auto startAndPlay = [this](int _day) {
        SaveStore store(File());
        store.Load();
        EXPECT_EQ(store.GetInt("score"), std::nullopt);
        store.Set("days", _day);
        EXPECT_EQ(store.GetInt("days"), _day);
    };
    for (int day = 4; day < 9; ++day)
        startAndPlay(day);
    // The copies, the newest first.
    auto copies = [this] {
        std::vector<fs::path> found;
        for (const std::string& name : FolderNames())
            if (name.starts_with("someFile.unread-")) found.push_back(m_folder / name);
        std::sort(found.begin(), found.end(), [](const fs::path& _a, const fs::path& _b) {
            return std::stoi(_a.extension().string().substr(8)) >
                   std::stoi(_b.extension().string().substr(8));
        });
        return found;
    };
    ASSERT_EQ(copies().size(), 1u) << "one copy for five starts";
    SaveStore kept(copies()[0]);
    kept.Load();
    EXPECT_EQ(kept.GetString("score"), "12");
    EXPECT_EQ(LinesWith("already kept in"), 4u);

    // The same key with another value the game cannot read is another content.
    WriteFile(File(), SaveStore::Serialize({{"score", std::string("13")}, {"days", 9}}));
    startAndPlay(10);
    startAndPlay(11);
    ASSERT_EQ(copies().size(), 2u);
    SaveStore newest(copies()[0]);
    newest.Load();
    EXPECT_EQ(newest.GetString("score"), "13");
}

// However many copies earlier starts left (an older build made one at every start), there is
// always room for the next, and saving goes on.
TEST_F(SaveStoreFaultTest, NoNumberOfKeptCopiesStopsSaving) {
    const std::string original = SaveStore::Serialize({{"score", std::string("12")}, {"days", 3}});
    WriteFile(File(), original);
    // Hard links of a few files, each below the file system's link limit.
    const fs::path older = Sibling(".older");
    for (int n = 1; n < 100000; ++n) {
        if (n % 50000 == 1) {
            fs::remove(older);
            WriteFile(older, SaveStore::Serialize({{"score", std::string("1")}}));
        }
        ASSERT_EQ(::link(older.c_str(), Sibling((".unread-" + std::to_string(n)).c_str()).c_str()), 0) << n;
    }
    fs::remove(older);

    SaveStore store(File());
    store.Load();
    EXPECT_EQ(store.GetInt("score"), std::nullopt);
    store.Set("days", 4);
    EXPECT_TRUE(store.Flush());
    SaveStore reread(File());
    reread.Load();
    EXPECT_EQ(reread.GetInt("days"), 4) << "the write went through";
    EXPECT_EQ(ReadFile(Sibling(".unread-100000")), original);
}

TEST_F(SaveStoreFaultTest, EveryMistypedReadIsLoggedUpToALimitPerTag) {
    WriteFile(File(), FileWith("flag", std::string("yes")));
    SaveStore store(File());
    store.Load();
    for (int i = 0; i < 3; ++i)
        store.GetBool("flag");
    store.GetIntList("flag");
    EXPECT_EQ(LinesWith("\"flag\" holds string"), 4u);
    for (int i = 0; i < 50; ++i)
        store.GetBool("flag");
    EXPECT_LE(LinesWith("\"flag\" holds string"), 10u);
    EXPECT_EQ(store.GetString("flag"), "yes");
}

// One number out of range costs that number its value, never the rest of the file.
TEST_F(SaveStoreFaultTest, OutOfRangeNumbersAreClampedAndTheRestKept) {
    WriteFile(Sibling(".bak"), FileWith("high", 1));
    WriteFile(File(), R"({"version":1,"values":{)"
                      R"("high":{"t":"int","v":2147483648},)"
                      R"("low":{"t":"int","v":-9223372036854775808},)"
                      R"("big":{"t":"int","v":18446744073709551615},)"
                      R"("days":{"t":"float","v":1e39},)"
                      R"("list":{"t":"int_list","v":[1,4294967296,-4294967296]},)"
                      R"("kills":{"t":"int_int_dict","v":[[2147483648,1],[2,3],[4,99999999999]]},)"
                      R"("name":{"t":"string","v":"島"}}})");
    SaveStore store(File());
    store.Load();
    EXPECT_EQ(store.GetInt("high"), INT_MAX);
    EXPECT_EQ(store.GetInt("low"), INT_MIN);
    EXPECT_EQ(store.GetInt("big"), INT_MAX);
    EXPECT_EQ(store.GetFloat("days"), FLT_MAX);
    EXPECT_EQ(store.GetIntList("list"), (engine::IntList{1, INT_MAX, INT_MIN}));
    const auto kills = store.GetIntIntDict("kills");
    ASSERT_TRUE(kills);
    EXPECT_EQ(kills->Entries(), (std::vector<engine::IntIntDict::Entry>{{2, 3}, {4, INT_MAX}}));
    EXPECT_EQ(store.GetString("name"), "島");
    // Six values clamped; the dictionary also lost the entry under a key out of range.
    EXPECT_EQ(LinesWith("clamped"), 6u);
    EXPECT_EQ(LinesWith("dropped"), 1u);
    EXPECT_EQ(LinesWith("damaged"), 0u);
    // The clamped values would be written back changed: the original is kept first.
    const std::string original = *ReadFile(File());
    store.Set("name", std::string("x"));
    EXPECT_EQ(ReadFile(Sibling(".unread-1")), original);
}

// A second instance on the same folder reads the save but never writes it, and says why.
TEST_F(SaveStoreFaultTest, SecondInstanceOnTheFolderRunsWithoutSaving) {
    auto first = std::make_unique<SaveStore>(File());
    ASSERT_TRUE(first->LockFolder());
    first->Load();
    first->Set("days", 1);

    SaveStore second(File());
    EXPECT_FALSE(second.LockFolder());
    second.Load();
    EXPECT_EQ(second.GetInt("days"), 1);
    EXPECT_FALSE(second.IsWritable());
    EXPECT_NE(second.WriteBlockReason().find("in use by another instance"), std::string::npos);
    second.Set("days", 99);
    second.Load();
    EXPECT_FALSE(second.IsWritable()) << "a reload does not lift the lock";
    first->Set("days", 2);
    EXPECT_EQ(LinesWith("in use by another instance"), 1u);

    first.reset();
    SaveStore third(File());
    EXPECT_TRUE(third.LockFolder());
    third.Load();
    EXPECT_EQ(third.GetInt("days"), 2);
    EXPECT_TRUE(third.IsWritable());
}

// Two processes writing one file without the lock: each write names a temporary of its own, so
// none fails on the other's and every file read back is whole.
TEST_F(SaveStoreFaultTest, WritersNeverShareATemporaryFile) {
    constexpr int kWrites = 150;
    std::vector<pid_t> children;
    for (int child = 0; child < 2; ++child) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
            SaveStore store(File());
            int failed = 0;
            for (int i = 0; i < kWrites; ++i) {
                store.Set("writer", child);
                store.Set("n", i);
                // Each Set flushes; count the flushes that failed.
                failed += store.Flush() ? 0 : 1;
            }
            ::_exit(failed > 255 ? 255 : failed);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "failed writes";
    }
    SaveStore loaded(File());
    loaded.Load();
    EXPECT_EQ(loaded.GetInt("n"), kWrites - 1);
    EXPECT_EQ(LinesWith("damaged"), 0u);
    for (const std::string& name : FolderNames())
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}

// Past a few entries the dictionary keeps a hash index; mixed edits must read as a plain list would.
TEST(OrderedDictTest, LargeDictionaryAgreesWithAPlainListThroughEdits) {
    engine::IntIntDict dict;
    std::vector<std::pair<int, int>> plain;
    auto plainFind = [&](int key) -> int* {
        for (auto& e : plain)
            if (e.first == key) return &e.second;
        return nullptr;
    };
    uint32_t state = 12345;
    auto next = [&] { return (state = state * 1664525u + 1013904223u) >> 8; };
    for (int step = 0; step < 4000; ++step) {
        const int key = static_cast<int>(next() % 60);
        switch (next() % 4) {
        case 0:
        case 1:
            dict.Set(key, step);
            if (int* v = plainFind(key))
                *v = step;
            else
                plain.emplace_back(key, step);
            break;
        case 2: {
            const bool removed = dict.Remove(key);
            const auto it = std::find_if(plain.begin(), plain.end(), [&](auto& e) { return e.first == key; });
            EXPECT_EQ(removed, it != plain.end());
            if (it != plain.end()) plain.erase(it);
            break;
        }
        default: {
            const int* v = dict.Find(key);
            const int* p = plainFind(key);
            ASSERT_EQ(v != nullptr, p != nullptr) << step;
            if (v) {
                EXPECT_EQ(*v, *p);
            }
        }
        }
        if (step % 500 == 0) {
            ASSERT_EQ(dict.Entries(), plain) << step;
        }
    }
    EXPECT_EQ(dict.Entries(), plain);
    engine::IntIntDict copy = dict;
    copy.Set(1000, 1);
    EXPECT_TRUE(copy.Contains(1000));
    EXPECT_FALSE(dict.Contains(1000));
}

} // namespace
