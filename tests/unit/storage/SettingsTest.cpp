/*
 * Checks where Settings takes a value from: an environment variable first, then settings.json in
 * the config folder, then a built-in default. The fixture starts each test with an empty folder
 * and no overrides; a test then writes a file or sets a variable, calls Settings::Reload and reads
 * the outcome with Get. A change to the file or the environment needs a Reload before Get is
 * expected to show it. Log lines are captured too, so that tests can count errors and search the
 * text.
 */
#include "engine/settings/Settings.h"

#include "engine/log/Log.h"
#include "unit/storage/TestFolder.h"

#include <memory>
#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

using engine::Settings;
using testutil::ScopedEnv;

// Points the config folder at a temp dir and clears every override for the test's duration.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_env.push_back(std::make_unique<ScopedEnv>("DRIFTBLADE_CONFIG_HOME", m_folder.Path().string()));
        for (const std::string& key : Settings::Keys())
            m_env.push_back(std::make_unique<ScopedEnv>(Settings::EnvName(key), std::nullopt));
        engine::Log::SetSink([this](engine::Log::Level level, std::string_view line) {
            m_lines.emplace_back(line);
            if (level == engine::Log::Level::Error) ++m_errors;
        });
    }
    // The sink captures this, so it has to go before the fixture does. The variables are restored
    // before the Reload, otherwise values read under the temp folder would stay loaded for later
    // tests.
    void TearDown() override {
        engine::Log::SetSink(nullptr);
        m_env.clear();
        Settings::Reload();
    }

    void WriteSettings(const std::string& text) { testutil::WriteFile(m_folder / "settings.json", text); }

    testutil::TestFolder m_folder;
    std::vector<std::unique_ptr<ScopedEnv>> m_env;
    std::vector<std::string> m_lines;
    int m_errors = 0;
};

TEST_F(SettingsTest, DefaultsWithoutFileOrEnvironment) {
    Settings::Reload();
    EXPECT_EQ(Settings::Get("backend_url"), "http://127.0.0.1:1337/parse");
    EXPECT_EQ(Settings::Get("application_id"), "driftblade-dev");
    for (const char* key : {"client_key", "rewarded_video_app_id", "rewarded_video_unit_id",
                            "store_url_android", "store_url_ios"})
        EXPECT_EQ(Settings::Get(key), "") << key;
    // A missing file is a normal case and logs no error, unlike a damaged one.
    EXPECT_EQ(m_errors, 0);
    EXPECT_EQ(Settings::File(), m_folder.Path() / "settings.json");
}

TEST_F(SettingsTest, EnvironmentBeatsFileBeatsDefault) {
    WriteSettings(R"({"backend_url":"http://file/parse","application_id":"from-file","store_url_ios":"x"})");
    ScopedEnv url("DRIFTBLADE_BACKEND_URL", "http://env/parse");
    ScopedEnv ios("DRIFTBLADE_STORE_URL_IOS", "");
    Settings::Reload();
    EXPECT_EQ(Settings::Get("backend_url"), "http://env/parse");
    EXPECT_EQ(Settings::Get("application_id"), "from-file");
    EXPECT_EQ(Settings::Get("store_url_ios"), "") << "a present but empty variable still overrides";
    EXPECT_EQ(Settings::Get("store_url_android"), "");
}

TEST_F(SettingsTest, SetLastsUntilReload) {
    WriteSettings(R"({"application_id":"from-file"})");
    Settings::Reload();
    Settings::Set("application_id", "from-test");
    EXPECT_EQ(Settings::Get("application_id"), "from-test");
    // Set drops an unknown key, and Get answers it with an empty string instead of failing.
    Settings::Set("no_such_key", "x");
    EXPECT_EQ(Settings::Get("no_such_key"), "");
    Settings::Reload();
    EXPECT_EQ(Settings::Get("application_id"), "from-file");
}

TEST_F(SettingsTest, DamagedFileLogsAndUsesDefaults) {
    // Truncated JSON, an array in place of an object, an empty file and bytes that are not UTF-8
    // must each cost exactly one error, so the count restarts on every pass.
    for (const char* text : {"{\"backend_url\":\"http://half", "[\"backend_url\"]", "", "\xff\xfe"}) {
        SCOPED_TRACE(text);
        WriteSettings(text);
        m_errors = 0;
        Settings::Reload();
        EXPECT_EQ(Settings::Get("backend_url"), "http://127.0.0.1:1337/parse");
        EXPECT_EQ(m_errors, 1);
    }
}

TEST_F(SettingsTest, MistypedValueFallsBackAloneAndUnknownKeysAreIgnored) {
    // Two entries are odd but only one error is expected: the number 42 is reported, the unknown
    // key is passed over.
    WriteSettings(R"({"backend_url":42,"application_id":"ok","no_such_key":"x"})");
    Settings::Reload();
    EXPECT_EQ(Settings::Get("backend_url"), "http://127.0.0.1:1337/parse");
    EXPECT_EQ(Settings::Get("application_id"), "ok");
    EXPECT_EQ(m_errors, 1);
}

TEST_F(SettingsTest, ClientKeyIsNeverLogged) {
    const std::string fromFile = "file-secret-7f3a";
    const std::string fromEnv = "env-secret-91bc";
    // The broken variant makes the parser stop right after the secret.
    for (const std::string& text :
         {R"({"client_key":")" + fromFile + R"("})", R"({"client_key":")" + fromFile + R"(" ,,})",
          R"({"client_key":[")" + fromFile + R"("]})"}) {
        WriteSettings(text);
        // The variable is still unset here, so this load takes the key from the file; the second
        // Reload has both sources. env dies with the pass, so the next one starts unset again.
        Settings::Reload();
        ScopedEnv env("DRIFTBLADE_CLIENT_KEY", fromEnv);
        Settings::Reload();
        EXPECT_EQ(Settings::Get("client_key"), fromEnv);
        EXPECT_TRUE(Settings::IsSecret("client_key"));
    }
    // With no captured lines the search below would pass without checking anything.
    ASSERT_FALSE(m_lines.empty());
    for (const std::string& line : m_lines) {
        EXPECT_EQ(line.find(fromFile), std::string::npos) << line;
        EXPECT_EQ(line.find(fromEnv), std::string::npos) << line;
    }
}

// A FIFO in the file's place would block a plain open for ever: it reads as unreadable instead.
TEST_F(SettingsTest, FifoAsTheFileGivesDefaultsWithoutBlocking) {
    ASSERT_EQ(::mkfifo((m_folder / "settings.json").c_str(), 0600), 0);
    Settings::Reload();
    EXPECT_EQ(Settings::Get("backend_url"), "http://127.0.0.1:1337/parse");
    EXPECT_EQ(m_errors, 1);
}

} // namespace
