// A writer killed at random moments, many times over. Each event saves a generation number, a
// sword registry and counters in one batch; after every kill the file must hold exactly the last
// generation the writer finished or the one it was writing, whole, never a mix and never nothing.
#include "engine/log/Log.h"
#include "engine/storage/SaveStore.h"
#include "unit/storage/TestFolder.h"

#include <csignal>
#include <fcntl.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using engine::SaveStore;
namespace fs = std::filesystem;

constexpr const char* kGen = "someFile?tag=KEY_GENERATION";
constexpr const char* kSwords = "someFile?tag=KEY_WEAPON_INFO_LIST";
constexpr const char* kCounters = "someFile?tag=KEY_KILL_ENEMY_INFO_LIST";
constexpr const char* kFinds = "someFile?tag=KEY_ENEMY_FIND_LIST";

// Everything generation g writes, derived from g alone so the parent can check it.
engine::IntStringDict SwordsOf(int g) {
    engine::IntStringDict swords;
    for (int id = 1; id <= 1 + g % 40; ++id)
        swords.Set(id, "ResourceID" + std::to_string(id) + "/@Name剣" + std::to_string(g) + "/@");
    return swords;
}
engine::IntIntDict CountersOf(int g) {
    engine::IntIntDict counters;
    for (int kind = 0; kind < 8; ++kind)
        counters.Set(kind, g * (kind + 1));
    return counters;
}

void SaveGeneration(SaveStore& store, int g) {
    SaveStore::Batch batch(store);
    store.Set(kSwords, SwordsOf(g));
    store.Set(kCounters, CountersOf(g));
    store.Set(kFinds, engine::IntList{g, g + 1});
    store.Set(kGen, g);
}

// The child: saves generation after generation until killed, reporting each one it finished.
[[noreturn]] void WriterLoop(const fs::path& file, int reportFd) {
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    SaveStore store(file);
    store.LockFolder();
    store.Load();
    int g = store.GetInt(kGen).value_or(0);
    for (;;) {
        ++g;
        SaveGeneration(store, g);
        if (::write(reportFd, &g, sizeof g) != static_cast<ssize_t>(sizeof g)) ::_exit(2);
    }
}

// The generation the file holds when every key agrees on it; -1 for a mix, 0 for an empty save.
int GenerationOnDisk(const fs::path& file) {
    SaveStore store(file);
    store.Load();
    const auto g = store.GetInt(kGen);
    if (!g) return store.HasKey(kSwords) || store.HasKey(kCounters) || store.HasKey(kFinds) ? -1 : 0;
    const bool whole = store.GetIntStringDict(kSwords) == SwordsOf(*g) &&
                       store.GetIntIntDict(kCounters) == CountersOf(*g) &&
                       store.GetIntList(kFinds) == engine::IntList{*g, *g + 1};
    return whole ? *g : -1;
}

TEST(SaveKillTest, KilledWriterLeavesTheLastFinishedGenerationOrTheNext) {
    constexpr int kKills = 150;
    testutil::TestFolder folder;
    const fs::path file = folder / "someFile";
    std::mt19937 rng(20261227u);
    std::uniform_int_distribution<int> delayMicros(0, 15000);
    int finished = 0;
    int progressed = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            WriterLoop(file, fds[1]);
        }
        ::close(fds[1]);
        ::usleep(static_cast<useconds_t>(delayMicros(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";
        int reported = 0;
        for (int g; ::read(fds[0], &g, sizeof g) == static_cast<ssize_t>(sizeof g);)
            reported = g;
        ::close(fds[0]);
        if (reported > 0) finished = reported;

        const int onDisk = GenerationOnDisk(file);
        ASSERT_NE(onDisk, -1) << "keys of different generations";
        ASSERT_TRUE(onDisk == finished || onDisk == finished + 1)
            << "on disk " << onDisk << ", last finished " << finished;
        if (onDisk > finished) ++progressed;
        finished = onDisk;
    }
    EXPECT_GT(finished, 0) << "the writer never finished a generation";
    // Temporaries of killed writers are cleared by the next one that takes the folder.
    int leftovers = 0;
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        if (entry.path().filename().string().find(".tmp") != std::string::npos) ++leftovers;
    EXPECT_LE(leftovers, 2);
    RecordProperty("kills_inside_a_write", progressed);
}

} // namespace
