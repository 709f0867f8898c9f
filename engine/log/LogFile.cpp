#include "engine/log/LogFile.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {
int OpenAppend(const std::filesystem::path& file) {
    return ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
}
} // namespace

bool LogFile::Open(const std::filesystem::path& file, std::string& error) {
    Close();
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    int fd = OpenAppend(file);
    struct stat st {};
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > kRotateBytes) {
        ::close(fd);
        std::filesystem::path old = file;
        old += ".1";
        ::rename(file.c_str(), old.c_str());
        fd = OpenAppend(file);
    }
    if (fd < 0) {
        error = "cannot open " + file.string() + ": " + std::strerror(errno);
        m_failed = true;
        return false;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = file.string() + " is not a regular file";
        m_failed = true;
        return false;
    }
    m_fd = fd;
    return true;
}

void LogFile::Close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_failed = false;
}

void LogFile::Append(std::string_view level, std::string_view cleanLine) {
    if (m_fd < 0) return;
    char stamp[32] = "";
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    if (::gmtime_r(&now, &utc)) std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &utc);
    std::string out;
    out.reserve(cleanLine.size() + 48);
    out += stamp;
    out += ' ';
    out += std::to_string(::getpid());
    out += " [";
    out += level;
    out += "] ";
    out += cleanLine;
    out += '\n';
    // One write per line; a short or failed write loses only this line.
    ssize_t n;
    do {
        n = ::write(m_fd, out.data(), out.size());
    } while (n < 0 && errno == EINTR);
}

} // namespace engine
