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
    m_writeBlockKind = WriteBlock::None;
    m_blockedFile.clear();
    m_loadedFrom.clear();
    m_wroteSinceLoad = false;
    m_unread.clear();
}

void SaveStore::BlockWrites(std::string reason, WriteBlock kind, fs::path file) {
    if (!m_writeBlock.empty()) return;
    m_writeBlock = std::move(reason);
    m_writeBlockKind = kind;
    m_blockedFile = std::move(file);
    m_writeBlockSaid = true;
    Log::PlatformError("save: " + m_writeBlock + "; this session saves nothing");
}

void SaveStore::BlockOverUnreadable(const fs::path& file, const std::string& error) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    const bool tooLarge = !ec && size > AtomicFile::kMaxReadBytes;
    BlockWrites("cannot read " + file.string() + " (" + error + "); it is left as it is",
                tooLarge ? WriteBlock::TooLarge : WriteBlock::Unreadable, file);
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
        BlockOverUnreadable(file, error);
        return LoadResult::Unreadable;
    }
    std::string why;
    std::vector<ParseNote> notes;
    if (Parse(bytes, m_values, why, notes)) {
        // A clamped value would be written back changed: the original stays in the kept copy.
        for (const ParseNote& note : notes) {
            Log::PlatformWarn("save: " + file.string() + ": " + note.text);
            m_unread.insert(note.tag);
        }
        if (isBackup) Log::PlatformWarn("save: restored the last good copy " + file.string());
        m_loadedFrom = file;
        return LoadResult::Loaded;
    }
    std::string moveError;
    if (const auto aside = AtomicFile::MoveAside(file, moveError))
        Log::PlatformError("save: " + file.string() + " is damaged (" + why + "); kept as " +
                           aside->string());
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
    m_writeBlockKind = m_lockBlock.empty() ? WriteBlock::None : WriteBlock::InUse;
    m_blockedFile = m_lockBlock.empty() ? fs::path() : m_file.parent_path();
    m_loadedFrom.clear();
    m_wroteSinceLoad = false;
    m_unread.clear();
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

bool SaveStore::KeepUnreadAside() {
    if (m_unread.empty()) return true;
    // Every write puts the unread values back as they were read, so after one the file holds them.
    const fs::path source = m_wroteSinceLoad ? m_file : m_loadedFrom;
    std::error_code ec;
    if (source.empty() || !fs::exists(fs::symlink_status(source, ec))) {
        // Gone already (set aside by hand, say): nothing is left to keep.
        m_unread.clear();
        return true;
    }
    std::string bytes;
    std::string error;
    if (AtomicFile::Read(source, bytes, error) != AtomicFile::ReadStatus::Ok) {
        Log::PlatformError("save: cannot keep " + source.string() + " aside: " + error);
        return false;
    }
    // One copy per content: a start that reads the same unread values again (under a key the game
    // never rewrites, say) finds them kept already. The newest copies are the likely ones; a few of
    // them, and no more bytes than a save may hold, are compared, so a start never waits long here.
    constexpr size_t kCopiesCompared = 8;
    size_t budget = AtomicFile::kMaxReadBytes;
    const std::optional<std::string> values = ValuesText(bytes, m_unread);
    const std::vector<fs::path> copies = AtomicFile::Copies(source, "unread");
    for (size_t i = 0; values && i < copies.size() && i < kCopiesCompared; ++i) {
        std::string copyBytes;
        std::string copyError;
        if (AtomicFile::Read(copies[i], copyBytes, copyError, budget) != AtomicFile::ReadStatus::Ok) break;
        budget -= copyBytes.size();
        if (ValuesText(copyBytes, m_unread) != values) continue;
        Log::PlatformWarn("save: " + source.string() +
                          " holds values the game could not read; already kept in " + copies[i].string());
        m_unread.clear();
        return true;
    }
    const auto kept = AtomicFile::KeepCopy(source, "unread", error);
    if (!kept) {
        Log::PlatformError("save: cannot keep " + source.string() + " aside: " + error);
        return false;
    }
    Log::PlatformWarn("save: " + source.string() + " holds values the game could not read; kept as " +
                      kept->string());
    m_unread.clear();
    return true;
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
    if (!KeepUnreadAside()) {
        // The only copy of what could not be read would be at risk: no write until it is kept.
        Log::PlatformError("save: not writing, since the values the game could not read are not kept yet");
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
            BlockOverUnreadable(m_file, error);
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
    m_wroteSinceLoad = true;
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
            m_lockBlock =
                "the save in " + m_file.parent_path().string() + " is in use by another instance of the game";
            BlockWrites(m_lockBlock, WriteBlock::InUse, m_file.parent_path());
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
