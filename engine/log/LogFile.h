#pragma once
// The platform log file: appended one whole line per write, so two instances cannot interleave
// inside a line. Opened without following links or blocking on special files; a file past its size
// limit is moved to "<file>.1" when opened.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class LogFile {
public:
    LogFile() = default;
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile() { Close(); }

    static constexpr long long kRotateBytes = 1 << 20;

    bool Open(const std::filesystem::path& file, std::string& error);
    void Close();
    bool IsOpen() const { return m_fd >= 0; }
    // An open that failed is not retried for every line; Close clears it.
    bool Failed() const { return m_failed; }
    void Append(std::string_view level, std::string_view cleanLine);

private:
    int m_fd = -1;
    bool m_failed = false;
};

} // namespace engine
