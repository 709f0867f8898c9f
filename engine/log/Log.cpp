#include "engine/log/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {

namespace {
std::atomic<bool> s_enabled{true};
std::mutex s_mutex;
Log::Sink s_sink;

const char* LevelName(Log::Level level) {
    switch (level) {
    case Log::Level::Info:
        return "info";
    case Log::Level::Warn:
        return "warn";
    case Log::Level::Error:
        return "error";
    }
    return "?";
}
} // namespace

void Log::Write(Level level, std::string_view line) {
    if (!s_enabled.load(std::memory_order_relaxed)) return;
    Sink sink;
    {
        std::lock_guard lock(s_mutex);
        sink = s_sink;
    }
    // Called outside the lock so a sink may log or swap the sink itself.
    if (sink) {
        sink(level, line);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
}

void Log::SetEnabled(bool on) {
    s_enabled.store(on, std::memory_order_relaxed);
}
bool Log::IsEnabled() {
    return s_enabled.load(std::memory_order_relaxed);
}

void Log::SetSink(Sink sink) {
    std::lock_guard lock(s_mutex);
    s_sink = std::move(sink);
}

} // namespace engine
