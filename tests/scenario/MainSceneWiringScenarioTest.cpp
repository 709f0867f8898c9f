// The main scene as content builds it: every reference the hub needs is wired, and building it
// reports no object, component or manager as missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainSceneRun.h"
#include "engine/log/Log.h"

namespace {

struct LogCapture {
    LogCapture() {
        engine::Log::SetEnabled(true);
        engine::Log::SetSink([this](engine::Log::Level _level, std::string_view _line) {
            if (_level != engine::Log::Level::Info) lines.emplace_back(_line);
        });
    }
    ~LogCapture() { engine::Log::SetSink(nullptr); }
    std::vector<std::string> lines;
};

bool IsWiringLine(const std::string& _line) {
    for (const char* mark : {"MainScene:", "missing", "ありません"})
        if (_line.find(mark) != std::string::npos) return true;
    return false;
}

TEST(MainSceneWiring, EveryReferenceIsWiredAndNothingIsReportedMissing) {
    LogCapture log;
    MainSceneRun run;
    ASSERT_NE(run.hub, nullptr);
    EXPECT_EQ(run.hub->MissingReferences(), std::vector<std::string>{});
    // A run start reaches every manager the hub calls.
    engine::Log::SetEnabled(true);
    ASSERT_TRUE(run.StartRunAndAnswerTutorial());
    for (const std::string& line : log.lines)
        EXPECT_FALSE(IsWiringLine(line)) << line;
}

} // namespace
