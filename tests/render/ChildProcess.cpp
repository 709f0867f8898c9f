/*
 * Runs a program as a child process with its output in a file, and builds an X server for the
 * tests on top of that. ChildProcess::Start forks and keeps the pid that Wait, Signal and Stop
 * work on; a pid of zero or below means there is no child, and Wait and Stop set it back to -1
 * once the child is gone. XvfbDisplay::Start hands the write end of a pipe to the server and reads
 * the display number from the other end.
 */
#include "render/ChildProcess.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace render_test {

ChildProcess::~ChildProcess() {
    Stop();
}

bool ChildProcess::Start(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                         const std::filesystem::path& stderrFile, int extraFd) {
    // All strings and arrays for execve are built before the fork, so the child allocates nothing:
    // a heap lock held by another thread at the fork would stay locked there.
    std::map<std::string, std::string> merged;
    for (char** e = environ; *e; ++e) {
        const std::string kv = *e;
        const size_t eq = kv.find('=');
        if (eq != std::string::npos) merged[kv.substr(0, eq)] = kv.substr(eq + 1);
    }
    for (const auto& [k, v] : env) {
        if (v.empty())
            merged.erase(k);
        else
            merged[k] = v;
    }
    std::vector<std::string> envStrings;
    for (const auto& [k, v] : merged)
        envStrings.push_back(k + "=" + v);
    // These pointers refer to the characters in envStrings and argvCopy, so neither vector may
    // change from here on.
    std::vector<char*> envp, args;
    for (auto& s : envStrings)
        envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> argvCopy = argv;
    for (auto& s : argvCopy)
        args.push_back(s.data());
    args.push_back(nullptr);

    const int errFd = ::open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (errFd < 0) return false;
    m_pid = ::fork();
    if (m_pid == 0) {
        ::dup2(errFd, 2);
        ::dup2(errFd, 1);
        const int devnull = ::open("/dev/null", O_RDONLY);
        if (devnull >= 0) ::dup2(devnull, 0);
        for (int fd = 3; fd < 1024; ++fd)
            if (fd != extraFd) ::close(fd);
        ::execve(args[0], args.data(), envp.data());
        ::_exit(127);
    }
    ::close(errFd);
    // True means only that the fork worked. When execve fails, the child exits with 127 and Wait
    // returns that.
    return m_pid > 0;
}

int ChildProcess::Wait(double seconds) {
    if (m_pid <= 0) return -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (true) {
        int status = 0;
        // Asked before the deadline is checked, so a child that has already ended gives its code
        // even with a limit of zero.
        const int r = ::waitpid(m_pid, &status, WNOHANG);
        if (r == m_pid) {
            m_pid = -1;
            if (WIFEXITED(status)) return WEXITSTATUS(status);
            // Death by a signal is reported the way a shell does it: SIGTERM, 15, gives 143.
            return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        }
        if (std::chrono::steady_clock::now() > deadline) {
            Stop();
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool ChildProcess::Signal(int sig) {
    // The pid check matters because kill with 0 or -1 would reach a whole group of processes
    // instead of one child.
    return m_pid > 0 && ::kill(m_pid, sig) == 0;
}

void ChildProcess::Stop() {
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGTERM);
    // 100 tries 20 ms apart leave the child about two seconds to end by itself before SIGKILL.
    for (int i = 0; i < 100; ++i) {
        if (::waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
            m_pid = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}

bool XvfbDisplay::Start(const std::filesystem::path& logFile, std::string& error) {
    int fds[2];
    if (::pipe(fds) != 0) {
        error = "pipe failed";
        return false;
    }
    const std::string fdArg = std::to_string(fds[1]);
    const bool started = m_server.Start({"/usr/bin/Xvfb", "-displayfd", fdArg, "-screen", "0", "1024x1400x24",
                                         "-nolisten", "tcp", "-noreset"},
                                        {}, logFile, fds[1]);
    ::close(fds[1]);
    if (!started) {
        ::close(fds[0]);
        error = "Xvfb could not be started (is the xvfb package installed?)";
        return false;
    }
    // Xvfb writes its display number once it accepts connections.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        if (::poll(&p, 1, 100) > 0) {
            char buf[32];
            const ssize_t n = ::read(fds[0], buf, sizeof(buf));
            // With the parent's write end closed, a server that dies gives end of file here, which
            // ends the wait early instead of after 20 seconds.
            if (n <= 0) break;
            number.append(buf, static_cast<size_t>(n));
            // The number may come in pieces; the newline marks it complete.
            if (number.find('\n') != std::string::npos) break;
        }
    }
    ::close(fds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == ' '))
        number.pop_back();
    if (number.empty()) {
        error = "Xvfb did not report a display: " + ReadFile(logFile);
        return false;
    }
    m_display = ":" + number;
    return true;
}

// A file that can't be opened gives an empty string, not an error.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace render_test
