#include "engine/services/StorePage.h"

#include "engine/log/Log.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace engine {

bool DesktopStorePage::IsWebUrl(const std::string& url) {
    const bool scheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    // No controls or spaces: the URL goes to another program as one argument and must stay one URL.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7F) return false;
    return scheme && url.find("://") + 3 < url.size();
}

void DesktopStorePage::Open(const std::string& url) {
    m_lastOk = false;
    if (!IsWebUrl(url)) {
        Log::PlatformError(url.empty() ? "store page: no URL configured" : "store page: refusing to open " + url);
        return;
    }
    // Argument vector, not a shell: the URL is never interpreted.
    std::string opener = m_opener;
    std::string arg = url;
    char* argv[] = {opener.data(), arg.data(), nullptr};
    pid_t pid = 0;
    if (const int err = posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv, environ); err != 0) {
        Log::PlatformError("store page: cannot start " + m_opener + ": " + std::strerror(err));
        return;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    m_lastOk = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!m_lastOk) Log::PlatformError("store page: " + m_opener + " failed for " + url);
}

} // namespace engine
