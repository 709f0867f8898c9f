#include "engine/storage/SaveStore.h"

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/UserFolders.h"

#include <exception>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

SaveStore::SaveStore(fs::path file) : m_file(std::move(file)) {}

void SaveStore::SetFile(fs::path file) {
    m_file = std::move(file);
    m_fileKnownGood = false;
}

// Reads one candidate into memory. A damaged candidate is set aside so the next flush cannot
// replace it unseen. Returns true when the values were taken from it.
bool SaveStore::LoadFrom(const fs::path& file, bool isBackup) {
    std::string bytes;
    std::string error;
    const auto status = AtomicFile::Read(file, bytes, error);
    if (status == AtomicFile::ReadStatus::Missing) return false;
    std::string why;
    if (status == AtomicFile::ReadStatus::Ok && Parse(bytes, m_values, why)) {
        if (isBackup) Log::PlatformWarn("save: restored the last good copy " + file.string());
        return true;
    }
    if (status == AtomicFile::ReadStatus::Failed) why = error;
    std::string moveError;
    if (const auto aside = AtomicFile::MoveAside(file, moveError))
        Log::PlatformError("save: " + file.string() + " is damaged (" + why + "); kept as " + aside->string());
    else
        Log::PlatformError("save: " + file.string() + " is damaged (" + why +
                   ") and could not be set aside: " + moveError);
    return false;
}

void SaveStore::Load() {
    m_values.clear();
    // Reading the file inside a batch makes the file the state: nothing is left to put back.
    m_batchUndo.clear();
    m_batchDirty = false;
    m_fileKnownGood = false;
    if (m_file.empty()) return;
    if (LoadFrom(m_file, false)) {
        m_fileKnownGood = true;
        return;
    }
    // The file is missing or was set aside: the backup holds the last good values, if any.
    if (!LoadFrom(AtomicFile::WithSuffix(m_file, ".bak"), true)) m_values.clear();
}

bool SaveStore::Flush() {
    if (m_file.empty()) {
        Log::PlatformError("save: no file to flush to");
        return false;
    }
    // A file this store has not seen is checked before it may become the backup.
    bool keepBackup = m_fileKnownGood;
    if (!keepBackup) {
        std::string bytes;
        std::string error;
        const auto status = AtomicFile::Read(m_file, bytes, error);
        std::map<std::string, SaveValue> scratch;
        if (status == AtomicFile::ReadStatus::Ok && Parse(bytes, scratch)) {
            keepBackup = true;
        } else if (status != AtomicFile::ReadStatus::Missing) {
            std::string moveError;
            const auto aside = AtomicFile::MoveAside(m_file, moveError);
            if (!aside) {
                Log::PlatformError("save: not replacing unreadable " + m_file.string() + ": " + moveError);
                return false;
            }
            Log::PlatformError("save: unreadable " + m_file.string() + " kept as " + aside->string());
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

void SaveStore::FlushIfAuto() {
    if (m_batchDepth > 0) {
        m_batchDirty = true;
        return;
    }
    if (m_autoFlush && !m_file.empty()) Flush();
}

void SaveStore::NoteChange(const std::string& tag) {
    if (m_batchDepth == 0 || m_batchUndo.count(tag)) return;
    const auto it = m_values.find(tag);
    m_batchUndo.emplace(tag, it == m_values.end() ? std::nullopt : std::optional<SaveValue>(it->second));
}

bool SaveStore::EndBatch(bool commit) {
    if (--m_batchDepth > 0) return true;
    const bool dirty = std::exchange(m_batchDirty, false);
    auto undo = std::move(m_batchUndo);
    m_batchUndo.clear();
    if (!commit) {
        for (auto& [tag, value] : undo) {
            if (value)
                m_values[tag] = std::move(*value);
            else
                m_values.erase(tag);
        }
        Log::PlatformWarn("save: an event's changes were abandoned; the file keeps the previous state");
        return false;
    }
    if (!dirty || !m_autoFlush || m_file.empty()) return true;
    return Flush();
}

SaveStore::Batch::Batch(SaveStore& store) : m_store(&store), m_uncaught(std::uncaught_exceptions()) {
    ++m_store->m_batchDepth;
}

SaveStore::Batch::~Batch() {
    if (!m_store) return;
    // An exception thrown inside the scope leaves a half-made set in memory: it must not land.
    const bool unwinding = std::uncaught_exceptions() > m_uncaught;
    std::exchange(m_store, nullptr)->EndBatch(!unwinding);
}

bool SaveStore::Batch::End() {
    if (!m_store) return true;
    return std::exchange(m_store, nullptr)->EndBatch(true);
}

bool SaveStore::HasKey(const std::string& tag) const {
    return m_values.count(tag) != 0;
}

void SaveStore::Remove(const std::string& tag) {
    if (!m_values.count(tag)) return;
    NoteChange(tag);
    m_values.erase(tag);
    FlushIfAuto();
}

void SaveStore::Clear() {
    for (const auto& entry : m_values)
        NoteChange(entry.first);
    m_values.clear();
    FlushIfAuto();
}

void SaveStore::Set(const std::string& tag, SaveValue value) {
    NoteChange(tag);
    m_values[tag] = std::move(value);
    FlushIfAuto();
}

template <class T> std::optional<T> SaveStore::GetAs(const std::string& tag) const {
    const auto it = m_values.find(tag);
    if (it == m_values.end()) return std::nullopt;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return std::nullopt;
}

std::optional<bool> SaveStore::GetBool(const std::string& tag) const {
    return GetAs<bool>(tag);
}
std::optional<int> SaveStore::GetInt(const std::string& tag) const {
    return GetAs<int>(tag);
}
std::optional<float> SaveStore::GetFloat(const std::string& tag) const {
    return GetAs<float>(tag);
}
std::optional<std::string> SaveStore::GetString(const std::string& tag) const {
    return GetAs<std::string>(tag);
}
std::optional<IntList> SaveStore::GetIntList(const std::string& tag) const {
    return GetAs<IntList>(tag);
}
std::optional<StringList> SaveStore::GetStringList(const std::string& tag) const {
    return GetAs<StringList>(tag);
}
std::optional<IntIntDict> SaveStore::GetIntIntDict(const std::string& tag) const {
    return GetAs<IntIntDict>(tag);
}
std::optional<IntStringDict> SaveStore::GetIntStringDict(const std::string& tag) const {
    return GetAs<IntStringDict>(tag);
}

fs::path SaveStore::DefaultFolder() {
    return UserFolders::Data();
}

SaveStore& SaveStore::Main() {
    static SaveStore s_main = [] {
        SaveStore store(DefaultFolder() / "someFile");
        store.Load();
        return store;
    }();
    return s_main;
}

} // namespace engine
