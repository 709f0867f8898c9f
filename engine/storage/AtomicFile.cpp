#include "engine/storage/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {
AtomicFile::FaultHook s_faultHook;

bool Fault(AtomicFile::Step step) {
    return s_faultHook && s_faultHook(step);
}

std::string Reason(const char* what, const fs::path& path, int err) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(err);
}

// Closes on scope exit unless released; a close error is reported by CloseChecked.
class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (m_fd >= 0) ::close(m_fd);
    }
    int Get() const { return m_fd; }
    bool Valid() const { return m_fd >= 0; }
    int CloseChecked() {
        int fd = m_fd;
        m_fd = -1;
        return ::close(fd);
    }

private:
    int m_fd;
};

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Creates "<base>.XXXXXX" with a name no other writer uses (two instances, or a leftover of a
// killed one, never share a temporary file). path receives the name.
int CreateUnique(const fs::path& base, fs::path& path) {
    std::string pattern = base.string() + ".XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    path = pattern;
    if (fd >= 0) ::fchmod(fd, 0644);
    return fd;
}

// Writes a complete, synced new file named after base; path receives its name.
bool WriteSynced(const fs::path& base, fs::path& path, std::string_view bytes, std::string& error) {
    errno = 0;
    path.clear();
    Fd fd(Fault(AtomicFile::Step::OpenTemp) ? (errno = EACCES, -1) : CreateUnique(base, path));
    if (!fd.Valid()) {
        error = Reason("cannot create", path.empty() ? base : path, errno);
        path.clear();
        return false;
    }
    const size_t half = bytes.size() / 2;
    if (!WriteAll(fd.Get(), bytes.data(), half)) {
        error = Reason("cannot write", path, errno);
        return false;
    }
    if (Fault(AtomicFile::Step::Write)) {
        error = Reason("cannot write", path, ENOSPC);
        return false;
    }
    if (!WriteAll(fd.Get(), bytes.data() + half, bytes.size() - half)) {
        error = Reason("cannot write", path, errno);
        return false;
    }
    if (Fault(AtomicFile::Step::SyncFile) || ::fsync(fd.Get()) != 0) {
        error = Reason("cannot sync", path, errno ? errno : EIO);
        return false;
    }
    if (Fault(AtomicFile::Step::CloseFile) || fd.CloseChecked() != 0) {
        error = Reason("cannot close", path, errno ? errno : EIO);
        return false;
    }
    return true;
}

// A hard link to file under a fresh "<base>.<n>-<pid>" name; false when the file system has none.
bool LinkUnique(const fs::path& file, const fs::path& base, fs::path& path) {
    static unsigned s_counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // Appended in order: a literal put before a temporary string trips GCC 12's -Wrestrict.
        path = base;
        path += std::string(".")
                    .append(std::to_string(::getpid()))
                    .append("-")
                    .append(std::to_string(++s_counter));
        if (::link(file.c_str(), path.c_str()) == 0) return true;
        if (errno != EEXIST) break;
    }
    path.clear();
    return false;
}

// "<file>.<label>-<n>" beside the file, by n (names whose n is no plain number are not ours).
std::vector<std::pair<uint64_t, fs::path>> Numbered(const fs::path& file, std::string_view label) {
    const std::string prefix = file.filename().string() + "." + std::string(label) + "-";
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::vector<std::pair<uint64_t, fs::path>> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix) || name.size() == prefix.size() || name.size() - prefix.size() > 18)
            continue;
        uint64_t n = 0;
        const char* first = name.data() + prefix.size();
        const auto [ptr, errc] = std::from_chars(first, name.data() + name.size(), n);
        if (errc == std::errc() && ptr == name.data() + name.size()) found.emplace_back(n, it->path());
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    return found;
}

// One past the highest number in use: a count of earlier copies never runs out.
uint64_t NextNumber(const fs::path& file, std::string_view label) {
    const auto found = Numbered(file, label);
    return found.empty() ? 1 : found.front().first + 1;
}

bool SyncFolder(const fs::path& folder, std::string& error) {
    const fs::path dir = folder.empty() ? fs::path(".") : folder;
    Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (Fault(AtomicFile::Step::SyncFolder) || !fd.Valid() || ::fsync(fd.Get()) != 0) {
        error = Reason("cannot sync folder", dir, errno ? errno : EIO);
        return false;
    }
    return true;
}

// "<file>.bak" becomes the current file: a hard link when the file system has them, else a copy.
// Built under "<file>.bak.tmp" so a half-made backup never replaces the previous one.
bool KeepBackup(const fs::path& file, std::string& error) {
    const fs::path bak = AtomicFile::WithSuffix(file, ".bak");
    if (Fault(AtomicFile::Step::KeepBackup)) {
        error = Reason("cannot keep backup", bak, EIO);
        return false;
    }
    fs::path bakTmp;
    if (!LinkUnique(file, AtomicFile::WithSuffix(file, ".bak.tmp"), bakTmp)) {
        std::string bytes;
        if (AtomicFile::Read(file, bytes, error) != AtomicFile::ReadStatus::Ok) return false;
        if (!WriteSynced(AtomicFile::WithSuffix(file, ".bak.tmp"), bakTmp, bytes, error)) {
            if (!bakTmp.empty()) ::unlink(bakTmp.c_str());
            return false;
        }
    }
    if (::rename(bakTmp.c_str(), bak.c_str()) != 0) {
        error = Reason("cannot rename to", bak, errno);
        ::unlink(bakTmp.c_str());
        return false;
    }
    // When the backup already was this very file, rename keeps both names: drop the spare one.
    ::unlink(bakTmp.c_str());
    return true;
}
} // namespace

void AtomicFile::SetFaultHook(FaultHook hook) {
    s_faultHook = std::move(hook);
}

fs::path AtomicFile::WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path out = file;
    out += std::string(suffix);
    return out;
}

bool AtomicFile::Write(const fs::path& file, std::string_view bytes, bool keepBackup, std::string& error) {
    errno = 0;
    const fs::path folder = file.parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (Fault(Step::CreateFolder) || ec) {
            error = "cannot create folder " + folder.string() + ": " + (ec ? ec.message() : "injected fault");
            return false;
        }
    }
    fs::path tmp;
    if (!WriteSynced(WithSuffix(file, ".tmp"), tmp, bytes, error)) {
        if (!tmp.empty()) ::unlink(tmp.c_str());
        return false;
    }
    if (keepBackup) {
        struct stat st {};
        if (::lstat(file.c_str(), &st) == 0 && !KeepBackup(file, error)) {
            ::unlink(tmp.c_str());
            return false;
        }
    }
    if ((Fault(Step::Replace) && (errno = EIO)) || ::rename(tmp.c_str(), file.c_str()) != 0) {
        error = Reason("cannot rename over", file, errno ? errno : EIO);
        ::unlink(tmp.c_str());
        return false;
    }
    // The new file is in place; a failed folder sync only means the rename may not survive a power cut.
    return SyncFolder(folder, error);
}

AtomicFile::ReadStatus AtomicFile::Read(const fs::path& file, std::string& bytes, std::string& error,
                                        size_t maxBytes) {
    bytes.clear();
    errno = 0;
    // Non-blocking, so a FIFO or device in the file's place cannot hang the open; its type is
    // checked before anything is read.
    Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.Valid()) {
        if (errno == ENOENT) return ReadStatus::Missing;
        error = Reason("cannot open", file, errno);
        return ReadStatus::Failed;
    }
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) {
        error = Reason("cannot stat", file, errno);
        return ReadStatus::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        error = file.string() + " is not a regular file";
        return ReadStatus::Failed;
    }
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        error = "file too large: " + file.string();
        return ReadStatus::Failed;
    }
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = Reason("cannot read", file, errno);
            return ReadStatus::Failed;
        }
        if (n == 0) break;
        if (bytes.size() + static_cast<size_t>(n) > maxBytes) {
            error = "file too large: " + file.string();
            return ReadStatus::Failed;
        }
        bytes.append(buffer, static_cast<size_t>(n));
    }
    return ReadStatus::Ok;
}

std::vector<fs::path> AtomicFile::Copies(const fs::path& file, std::string_view label) {
    std::vector<fs::path> paths;
    for (auto& [n, path] : Numbered(file, label))
        paths.push_back(std::move(path));
    return paths;
}

std::optional<fs::path> AtomicFile::KeepCopy(const fs::path& file, std::string_view label,
                                             std::string& error) {
    // A name taken meanwhile moves on to the next; the bound only stops a folder that refuses all.
    const uint64_t first = NextNumber(file, label);
    for (uint64_t n = first; n < first + 1000; ++n) {
        const fs::path target =
            WithSuffix(file, std::string(".").append(label).append("-").append(std::to_string(n)));
        if (::link(file.c_str(), target.c_str()) == 0) return target;
        if (errno == EEXIST) continue;
        if (errno == ENOENT) {
            error = Reason("cannot keep a copy of", file, errno);
            return std::nullopt;
        }
        // No hard links here: a synced copy under a checked free name.
        struct stat st {};
        if (::lstat(target.c_str(), &st) == 0) continue;
        std::string bytes;
        if (Read(file, bytes, error) != ReadStatus::Ok) return std::nullopt;
        fs::path tmp;
        if (!WriteSynced(WithSuffix(target, ".tmp"), tmp, bytes, error)) {
            if (!tmp.empty()) ::unlink(tmp.c_str());
            return std::nullopt;
        }
        if (::link(tmp.c_str(), target.c_str()) != 0 && ::rename(tmp.c_str(), target.c_str()) != 0) {
            error = Reason("cannot keep a copy of", file, errno);
            ::unlink(tmp.c_str());
            return std::nullopt;
        }
        ::unlink(tmp.c_str());
        return target;
    }
    error = "no free name for a copy of " + file.string();
    return std::nullopt;
}

int AtomicFile::RemoveLeftovers(const fs::path& file) {
    const std::string name = file.filename().string();
    const std::string tmpPrefix = name + ".tmp.";
    const std::string bakTmpPrefix = name + ".bak.tmp.";
    std::error_code ec;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    int removed = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        // Older builds used the bare names.
        const bool leftover = entry.starts_with(tmpPrefix) || entry.starts_with(bakTmpPrefix) ||
                              entry == name + ".tmp" || entry == name + ".bak.tmp";
        if (!leftover) continue;
        if (::unlink(it->path().c_str()) == 0) ++removed;
    }
    return removed;
}

std::optional<fs::path> AtomicFile::MoveAside(const fs::path& file, std::string& error) {
    const uint64_t first = NextNumber(file, "damaged");
    for (uint64_t n = first; n < first + 1000; ++n) {
        const fs::path target = WithSuffix(file, ".damaged-" + std::to_string(n));
        // link fails on an existing name, so an earlier damaged copy is never replaced.
        if (::link(file.c_str(), target.c_str()) == 0) {
            if (::unlink(file.c_str()) != 0) {
                error = Reason("cannot remove", file, errno);
                return std::nullopt;
            }
            return target;
        }
        if (errno == EEXIST) continue;
        if (errno == ENOENT) {
            error = Reason("cannot move aside", file, errno);
            return std::nullopt;
        }
        // No hard links here: fall back to a checked rename.
        struct stat st {};
        if (::lstat(target.c_str(), &st) == 0) continue;
        if (::rename(file.c_str(), target.c_str()) == 0) return target;
        error = Reason("cannot move aside", file, errno);
        return std::nullopt;
    }
    error = "no free name to move " + file.string() + " aside";
    return std::nullopt;
}

} // namespace engine
