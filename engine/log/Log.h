#pragma once
// Two kinds of line. Developer lines (Info/Warn/Error) follow the game's switch. Platform lines
// (PlatformWarn/PlatformError: save, settings, resources, network) report trouble from outside the
// game and always reach stderr and the log file in the user's state folder, whatever the switch.
// Every line is cleaned before it goes anywhere: control characters are escaped, so a value from
// outside cannot forge a line, and URLs lose their user info.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Log {
public:
    enum class Level { Info, Warn, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view line) { Write(Level::Info, line); }
    static void Warn(std::string_view line) { Write(Level::Warn, line); }
    static void Error(std::string_view line) { Write(Level::Error, line); }
    static void Write(Level level, std::string_view line);

    static void PlatformWarn(std::string_view line) { WritePlatform(Level::Warn, line); }
    static void PlatformError(std::string_view line) { WritePlatform(Level::Error, line); }
    static void WritePlatform(Level level, std::string_view line);

    // When off, developer lines are dropped (the sink sees nothing of them either).
    static void SetEnabled(bool on);
    static bool IsEnabled();
    // Tests: every line that would be written goes to the sink instead of stderr and the file.
    // nullptr restores the default output.
    static void SetSink(Sink sink);

    // Where platform lines are appended; opened on the first such line. The default is
    // UserFolders::State() / "driftblade.log"; an empty path writes no file.
    static void SetFile(std::filesystem::path file);
    static std::filesystem::path DefaultFile();

    // The line as it is written: "\n", "\r", "\t", "\\" and other control bytes escaped,
    // "scheme://user:pass@host" shortened to "scheme://host".
    static std::string Clean(std::string_view line);
    // A URL without its user info, for messages that name one.
    static std::string UrlForLog(std::string_view url);
};

} // namespace engine
