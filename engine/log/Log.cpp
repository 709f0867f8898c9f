/*
 * Cleans log lines and routes them to a sink if one is set, otherwise to stderr, with platform
 * lines also going to a file. Write and WritePlatform both end in Emit, but only Write obeys the
 * enabled flag. The mutex guards the sink, the file path and the file, while the flag is atomic
 * and read without it. The file is opened lazily, so SetFile works by closing the current one and
 * storing the path for the next platform line.
 */
#include "engine/log/Log.h"

#include "engine/log/LogFile.h"
#include "engine/storage/UserFolders.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <optional>
#include <utility>

namespace engine {

namespace {
std::atomic<bool> s_enabled{true};
std::mutex s_mutex;
Log::Sink s_sink;
// nullopt: the default file, resolved when the first platform line arrives.
std::optional<std::filesystem::path> s_filePath;
LogFile s_file;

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

void Emit(Log::Level level, std::string_view raw, bool platform) {
    const std::string line = Log::Clean(raw);
    Log::Sink sink;
    {
        std::lock_guard lock(s_mutex);
        sink = s_sink;
    }
    // Called outside the lock so a sink may log or swap the sink itself.
    if (sink) {
        // A sink replaces both stderr and the file, for platform lines as well.
        sink(level, line);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.c_str());
    if (!platform) return;
    // Held through opening and appending. The mutex is not recursive, so nothing called from here
    // may log through Emit; the open error therefore goes straight to stderr.
    std::lock_guard lock(s_mutex);
    if (!s_file.IsOpen() && !s_file.Failed()) {
        if (!s_filePath) s_filePath = Log::DefaultFile();
        // An empty path leaves the file unopened.
        if (!s_filePath->empty()) {
            std::string error;
            if (!s_file.Open(*s_filePath, error))
                std::fprintf(stderr, "[warn] log: %s; platform lines go to stderr only\n", Log::Clean(error).c_str());
        }
    }
    s_file.Append(LevelName(level), line);
}

bool IsUrlSchemeChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '-' ||
           c == '.';
}

// Drops "user:pass@" after every "scheme://" up to the end of the authority.
std::string StripUserInfo(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t mark = text.find("://", pos);
        // Without a scheme character before the mark this is no URL, so the text is copied up to
        // and including the mark and the search goes on behind it.
        if (mark == std::string_view::npos || mark == 0 || !IsUrlSchemeChar(text[mark - 1])) {
            const size_t upTo = mark == std::string_view::npos ? text.size() : mark + 3;
            out.append(text.substr(pos, upTo - pos));
            pos = upTo;
            continue;
        }
        out.append(text.substr(pos, mark + 3 - pos));
        const size_t start = mark + 3;
        size_t end = start;
        while (end < text.size() && text[end] != '/' && text[end] != '?' && text[end] != '#' && text[end] != ' ' &&
               text[end] != '"' && text[end] != '\'' && static_cast<unsigned char>(text[end]) > 0x20)
            ++end;
        const std::string_view authority = text.substr(start, end - start);
        const size_t at = authority.rfind('@');
        out.append(at == std::string_view::npos ? authority : authority.substr(at + 1));
        pos = end;
    }
    return out;
}
} // namespace

std::string Log::Clean(std::string_view line) {
    // Stripping comes before escaping because a raw tab or newline ends the authority. Once
    // escaped it would be ordinary characters, and the authority would run on into the text behind
    // it.
    const std::string stripped = StripUserInfo(line);
    std::string out;
    out.reserve(stripped.size());
    static constexpr char kHex[] = "0123456789abcdef";
    for (const char ch : stripped) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\\':
            // Doubled so that a backslash followed by n in the text stays distinct from an escaped
            // newline.
            out += "\\\\";
            break;
        default:
            // Byte 0x1b becomes \x1b. Bytes from 0x80 up pass unchanged, which keeps UTF-8 text
            // readable.
            if (c < 0x20 || c == 0x7f) {
                out += "\\x";
                out += kHex[c >> 4];
                out += kHex[c & 15];
            } else {
                out += ch;
            }
        }
    }
    return out;
}

std::string Log::UrlForLog(std::string_view url) {
    // Does not escape: Emit does that when the line is written, and doing it here too would double
    // the backslashes twice.
    return StripUserInfo(url);
}

void Log::Write(Level level, std::string_view line) {
    if (!s_enabled.load(std::memory_order_relaxed)) return;
    Emit(level, line, false);
}

void Log::WritePlatform(Level level, std::string_view line) {
    Emit(level, line, true);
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

void Log::SetFile(std::filesystem::path file) {
    std::lock_guard lock(s_mutex);
    s_file.Close();
    s_filePath = std::move(file);
}

std::filesystem::path Log::DefaultFile() {
    return UserFolders::State() / "driftblade.log";
}

} // namespace engine
