#include "engine/storage/AtomicFile.h"

#include <cerrno>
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

// Writes a complete, synced file at path (replacing whatever is there).
bool WriteSynced(const fs::path& path, std::string_view bytes, std::string& error) {
    errno = 0;
    Fd fd(Fault(AtomicFile::Step::OpenTemp)
              ? (errno = EACCES, -1)
              : ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd.Valid()) {
        error = Reason("cannot create", path, errno);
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
    const fs::path bakTmp = AtomicFile::WithSuffix(file, ".bak.tmp");
    if (Fault(AtomicFile::Step::KeepBackup)) {
        error = Reason("cannot keep backup", bak, EIO);
        return false;
    }
    ::unlink(bakTmp.c_str());
    if (::link(file.c_str(), bakTmp.c_str()) != 0) {
        std::string bytes;
        if (AtomicFile::Read(file, bytes, error) != AtomicFile::ReadStatus::Ok) return false;
        if (!WriteSynced(bakTmp, bytes, error)) {
            ::unlink(bakTmp.c_str());
            return false;
        }
    }
    if (::rename(bakTmp.c_str(), bak.c_str()) != 0) {
        error = Reason("cannot rename to", bak, errno);
        ::unlink(bakTmp.c_str());
        return false;
    }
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
    const fs::path tmp = WithSuffix(file, ".tmp");
    if (!WriteSynced(tmp, bytes, error)) {
        ::unlink(tmp.c_str());
        return false;
    }
    if (keepBackup) {
        struct stat st {};
        if (::lstat(file.c_str(), &st) == 0 && !KeepBackup(file, error)) {
            ::unlink(tmp.c_str());
            return false;
        }
    }
    if (Fault(Step::Replace) || ::rename(tmp.c_str(), file.c_str()) != 0) {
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
    Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) {
        if (errno == ENOENT) return ReadStatus::Missing;
        error = Reason("cannot open", file, errno);
        return ReadStatus::Failed;
    }
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        error = Reason("not a regular file:", file, errno ? errno : EINVAL);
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

std::optional<fs::path> AtomicFile::MoveAside(const fs::path& file, std::string& error) {
    for (int n = 1; n < 100000; ++n) {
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
    error = "too many damaged copies of " + file.string();
    return std::nullopt;
}

} // namespace engine
