// The save store's side that touches disk: load with fallback to the backup, flush, the folder lock
// and the rules for files that could not be read.
#include "engine/storage/SaveStore.h"

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/UserFolders.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

class SaveStore::FolderLock {
public:
    explicit FolderLock(int fd) : m_fd(fd) {}
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    // Closing the descriptor releases the lock.
    ~FolderLock() { ::close(m_fd); }

private:
    int m_fd;
};

SaveStore::SaveStore(fs::path file) : m_file(std::move(file)) {}

void SaveStore::SetFile(fs::path file) {
    m_file = std::move(file);
    m_fileKnownGood = false;
    m_lock.reset();
    m_lockBlock.clear();
    m_writeBlock.clear();
    m_writeBlockSaid = false;
    m_loadedFrom.clear();
    m_keepUnread = false;
    m_keptUnread = false;
}

void SaveStore::BlockWrites(std::string reason) {
    if (!m_writeBlock.empty()) return;
    m_writeBlock = std::move(reason);
    m_writeBlockSaid = true;
    Log::PlatformError("save: " + m_writeBlock + "; this session saves nothing");
}

// Reads one candidate into memory. Bytes that do not parse are damage: that candidate is set aside
// so the next flush cannot replace it unseen. A file that cannot be read says nothing about its
// bytes, so it stays as it is and writing stops for the session.
SaveStore::LoadResult SaveStore::LoadFrom(const fs::path& file, bool isBackup) {
    std::string bytes;
    std::string error;
    const auto status = AtomicFile::Read(file, bytes, error);
    if (status == AtomicFile::ReadStatus::Missing) return LoadResult::Missing;
    if (status == AtomicFile::ReadStatus::Failed) {
        BlockWrites("cannot read " + file.string() + " (" + error + "); it is left as it is");
        return LoadResult::Unreadable;
    }
    std::string why;
    std::vector<std::string> notes;
    if (Parse(bytes, m_values, why, notes)) {
        for (const std::string& note : notes)
            Log::PlatformWarn("save: " + file.string() + ": " + note);
        // A clamped value would be written back changed: the original stays in the kept copy.
        if (!notes.empty()) m_keepUnread = true;
        if (isBackup) Log::PlatformWarn("save: restored the last good copy " + file.string());
        m_loadedFrom = file;
        return LoadResult::Loaded;
    }
    std::string moveError;
    if (const auto aside = AtomicFile::MoveAside(file, moveError))
        Log::PlatformError("save: " + file.string() + " is damaged (" + why + "); kept as " + aside->string());
    else
        Log::PlatformError("save: " + file.string() + " is damaged (" + why +
                           ") and could not be set aside: " + moveError);
    return LoadResult::Damaged;
}

void SaveStore::Load() {
    m_values.clear();
    // Reading the file inside a batch makes the file the state: nothing is left to put back.
    m_batchUndo.clear();
    m_batchDirty = false;
    m_fileKnownGood = false;
    m_writeBlock = m_lockBlock;
    m_loadedFrom.clear();
    m_keepUnread = false;
    m_keptUnread = false;
    m_mistypedSaid.clear();
    if (m_file.empty()) return;
    const LoadResult main = LoadFrom(m_file, false);
    if (main == LoadResult::Loaded) {
        m_fileKnownGood = true;
        return;
    }
    // The file is missing, set aside or unreadable: the backup holds the last good values, if any.
    // With writing off, they are shown but never written anywhere.
    if (LoadFrom(AtomicFile::WithSuffix(m_file, ".bak"), true) != LoadResult::Loaded) m_values.clear();
}

void SaveStore::KeepUnreadAside() {
    // Once per read of the file: later writes hold nothing of it that the kept copy lacks.
    if (!m_keepUnread || m_keptUnread || m_loadedFrom.empty()) {
        m_keepUnread = false;
        return;
    }
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(m_loadedFrom, ec))) {
        // Gone already (set aside by hand, say): nothing is left to keep.
        m_keepUnread = false;
        return;
    }
    std::string error;
    const auto kept = AtomicFile::KeepCopy(m_loadedFrom, "unread", error);
    if (!kept) {
        Log::PlatformError("save: cannot keep " + m_loadedFrom.string() + " aside: " + error);
        return;
    }
    Log::PlatformWarn("save: " + m_loadedFrom.string() + " holds values the game could not read; kept as " +
                      kept->string());
    m_keepUnread = false;
    m_keptUnread = true;
}

bool SaveStore::Flush() {
    if (m_file.empty()) {
        Log::PlatformError("save: no file to flush to");
        return false;
    }
    if (!m_writeBlock.empty()) {
        if (!m_writeBlockSaid) Log::PlatformError("save: " + m_writeBlock + "; this session saves nothing");
        m_writeBlockSaid = true;
        return false;
    }
    KeepUnreadAside();
    if (m_keepUnread) {
        // The only copy of what could not be read would be at risk: no write until it is kept.
        Log::PlatformError("save: not writing, since " + m_loadedFrom.string() + " could not be kept aside");
        return false;
    }
    // A file this store has not seen is checked before it may become the backup.
    bool keepBackup = m_fileKnownGood;
    if (!keepBackup) {
        std::string bytes;
        std::string error;
        const auto status = AtomicFile::Read(m_file, bytes, error);
        std::map<std::string, SaveValue> scratch;
        if (status == AtomicFile::ReadStatus::Failed) {
            BlockWrites("cannot read " + m_file.string() + " (" + error + "); it is left as it is");
            return false;
        }
        if (status == AtomicFile::ReadStatus::Ok && Parse(bytes, scratch)) {
            keepBackup = true;
        } else if (status == AtomicFile::ReadStatus::Ok) {
            std::string moveError;
            const auto aside = AtomicFile::MoveAside(m_file, moveError);
            if (!aside) {
                Log::PlatformError("save: not replacing damaged " + m_file.string() + ": " + moveError);
                return false;
            }
            Log::PlatformError("save: damaged " + m_file.string() + " kept as " + aside->string());
        }
    }
    std::string error;
    if (!AtomicFile::Write(m_file, Serialize(m_values), keepBackup, error)) {
        Log::PlatformError("save: write failed, previous file kept: " + error);
        return false;
    }
    m_fileKnownGood = true;
    return true;
}

bool SaveStore::LockFolder() {
    if (m_lock) return true;
    if (m_file.empty()) return false;
    const fs::path lockFile = AtomicFile::WithSuffix(m_file, ".lock");
    std::error_code ec;
    if (m_file.has_parent_path()) fs::create_directories(m_file.parent_path(), ec);
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) {
        // Without a lock file the folder is most likely not writable either; the writes will say.
        Log::PlatformWarn("save: cannot create the lock " + lockFile.string() + ": " + std::strerror(errno));
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            m_lockBlock = "the save in " + m_file.parent_path().string() +
                          " is in use by another instance of the game";
            BlockWrites(m_lockBlock);
        } else {
            Log::PlatformWarn("save: cannot lock " + lockFile.string() + ": " + std::strerror(err));
        }
        return false;
    }
    m_lock = std::make_shared<FolderLock>(fd);
    // No other writer can be at work now: temporaries of killed writers can go.
    AtomicFile::RemoveLeftovers(m_file);
    return true;
}

fs::path SaveStore::DefaultFolder() {
    return UserFolders::Data();
}

SaveStore& SaveStore::Main() {
    static SaveStore s_main = [] {
        SaveStore store(DefaultFolder() / "someFile");
        store.LockFolder();
        store.Load();
        return store;
    }();
    return s_main;
}

} // namespace engine
