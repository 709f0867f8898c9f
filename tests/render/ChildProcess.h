#pragma once
// Starting the game and the X server from render tests: a child process with its own environment,
// stderr captured to a file, waited for with a time limit and stopped by its pid.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace render_test {

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // env entries replace or add to the test's own environment; an empty value removes the variable.
    bool Start(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
               const std::filesystem::path& stderrFile, int extraFd = -1);
    // The exit code, or -1 after the time limit (the child is then stopped).
    int Wait(double seconds);
    void Stop();
    // Sends the signal to the running child; false when there is none.
    bool Signal(int sig);
    int pid() const { return m_pid; }

private:
    int m_pid = -1;
};

// Xvfb on a display number it picks itself (-displayfd), stopped when this goes away.
class XvfbDisplay {
public:
    XvfbDisplay() = default;
    ~XvfbDisplay() = default;
    bool Start(const std::filesystem::path& logFile, std::string& error);
    const std::string& display() const { return m_display; }

private:
    ChildProcess m_server;
    std::string m_display;
};

std::string ReadFile(const std::filesystem::path& file);

} // namespace render_test
