#pragma once
// Developer log lines. Off switch for release play, sink hook for tests.
#include <functional>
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

    // When off, lines are dropped (the sink sees nothing either).
    static void SetEnabled(bool on);
    static bool IsEnabled();
    // nullptr restores the default stderr output.
    static void SetSink(Sink sink);
};

} // namespace engine
