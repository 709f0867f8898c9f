#include "engine/log/Log.h"

#include "engine/settings/Settings.h"
#include "engine/storage/SaveStore.h"
#include "unit/storage/TestFolder.h"

#include <algorithm>
#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

using engine::Log;
using testutil::ReadFile;
namespace fs = std::filesystem;

// The real outputs: no sink, a log file in a temp folder, stderr captured.
class LogOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_wasOn = Log::IsEnabled();
        Log::SetSink(nullptr);
        Log::SetFile(LogPath());
    }
    void TearDown() override {
        Log::SetFile(Log::DefaultFile());
        Log::SetEnabled(m_wasOn);
    }
    fs::path LogPath() const { return m_folder / "state" / "driftblade.log"; }
    std::string LogText() const { return ReadFile(LogPath()).value_or(""); }
    static size_t Lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

    testutil::TestFolder m_folder;
    bool m_wasOn = true;
};

TEST_F(LogOutputTest, PlatformLinesIgnoreTheSwitchAndReachStderrAndTheFile) {
    Log::SetEnabled(false);
    testing::internal::CaptureStderr();
    Log::Warn("developer line");
    Log::PlatformError("save: something from outside");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("developer line"), std::string::npos);
    EXPECT_NE(err.find("[error] save: something from outside"), std::string::npos);
    const std::string file = LogText();
    EXPECT_NE(file.find("[error] save: something from outside"), std::string::npos);
    EXPECT_EQ(file.find("developer line"), std::string::npos);
    EXPECT_EQ(Lines(file), 1u);
}

// The hub switches developer lines off before the save is first read; a damaged file must still
// leave a trace.
TEST_F(LogOutputTest, DamagedSaveReadWithTheSwitchOffIsLogged) {
    Log::SetEnabled(false);
    const fs::path save = m_folder / "someFile";
    testutil::WriteFile(save, "{broken");
    testing::internal::CaptureStderr();
    engine::SaveStore store(save);
    store.Load();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("is damaged"), std::string::npos) << err;
    EXPECT_NE(LogText().find("is damaged"), std::string::npos);
}

// A settings key holding a newline cannot start a line of its own in the log.
TEST_F(LogOutputTest, OutsideValuesCannotForgeALine) {
    testutil::ScopedEnv config("DRIFTBLADE_CONFIG_HOME", m_folder.Path().string());
    testutil::WriteFile(m_folder / "settings.json", R"({"x\n2026-01-01T00:00:00Z 1 [error] forged": "v"})");
    testing::internal::CaptureStderr();
    engine::Settings::Reload();
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string file = LogText();
    EXPECT_EQ(Lines(file), 1u) << file;
    EXPECT_NE(file.find("x\\n2026"), std::string::npos) << file;
    EXPECT_EQ(err.find("\n2026-01-01"), std::string::npos) << err;
    engine::Settings::Reload();
}

TEST_F(LogOutputTest, SpecialOrLinkedLogFileIsNotUsedAndNothingBlocks) {
    fs::create_directories(LogPath().parent_path());
    ASSERT_EQ(::mkfifo(LogPath().c_str(), 0600), 0);
    testing::internal::CaptureStderr();
    Log::PlatformError("first");
    Log::PlatformError("second");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[error] second"), std::string::npos);
    EXPECT_NE(err.find("log: "), std::string::npos) << "the missing file is said once: " << err;

    fs::remove(LogPath());
    const fs::path target = m_folder / "elsewhere";
    fs::create_symlink(target, LogPath());
    Log::SetFile(LogPath());
    testing::internal::CaptureStderr();
    Log::PlatformError("through a link");
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(fs::exists(target));
}

TEST(LogCleanTest, EscapesControlBytesAndDropsUserInfo) {
    struct Case {
        const char* label;
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {.label = "plain", .in = "save: kept 島", .out = "save: kept 島"},
        {.label = "newline", .in = "a\nb\r\nc", .out = "a\\nb\\r\\nc"},
        {.label = "tab and backslash", .in = "a\tb\\n", .out = "a\\tb\\\\n"},
        {.label = "control and delete", .in = std::string("a\x01\x1b\x7f", 4), .out = "a\\x01\\x1b\\x7f"},
        {.label = "nul", .in = std::string("a\0b", 3), .out = "a\\x00b"},
        {.label = "user info",
         .in = "net: http://user:secret@host:1337/parse?x=1",
         .out = "net: http://host:1337/parse?x=1"},
        {.label = "two urls", .in = "https://a@h1 and ftp://b:c@h2/", .out = "https://h1 and ftp://h2/"},
        {.label = "at in the path stays", .in = "http://host/a@b", .out = "http://host/a@b"},
        {.label = "no scheme", .in = "://x@y", .out = "://x@y"},
        {.label = "quoted", .in = "\"http://u:p@h\"", .out = "\"http://h\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Log::Clean(c.in), c.out);
    }
    EXPECT_EQ(Log::UrlForLog("http://u:p@127.0.0.1/parse"), "http://127.0.0.1/parse");
}

TEST(LogSinkTest, SettingsSummaryShowsTheUrlWithoutItsUserInfo) {
    testutil::TestFolder folder;
    testutil::ScopedEnv config("DRIFTBLADE_CONFIG_HOME", folder.Path().string());
    testutil::ScopedEnv url("DRIFTBLADE_BACKEND_URL", "http://admin:hunter2@127.0.0.1:1337/parse");
    std::vector<std::string> lines;
    const bool wasOn = Log::IsEnabled();
    Log::SetEnabled(true);
    Log::SetSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    engine::Settings::Reload();
    Log::SetSink(nullptr);
    Log::SetEnabled(wasOn);
    bool sawUrl = false;
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("hunter2"), std::string::npos) << line;
        if (line.find("http://127.0.0.1:1337/parse") != std::string::npos) sawUrl = true;
    }
    EXPECT_TRUE(sawUrl);
    engine::Settings::Reload();
}

} // namespace
