/*
 * Keeps tagged values in memory and decides when a change reaches the save file. Each mutator
 * notes the old value, edits the map, then asks for a flush; inside a batch that request only
 * marks the batch dirty. When the outermost batch ends, it either writes once or puts the noted
 * values back.
 */
#include "engine/storage/SaveStore.h"

#include "engine/log/Log.h"
#include "engine/storage/AtomicFile.h"

#include <exception>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

void SaveStore::FlushIfAuto() {
    if (m_batchDepth > 0) {
        m_batchDirty = true;
        return;
    }
    if (m_autoFlush && !m_file.empty()) Flush();
}

// Must run before the map is edited. Only a tag's first change in a batch is noted: going 1, 2, 3
// keeps 1 for the undo. An empty optional records that the tag was absent, so the undo erases it.
void SaveStore::NoteChange(const std::string& tag) {
    if (m_batchDepth == 0 || m_batchUndo.count(tag)) return;
    const auto it = m_values.find(tag);
    m_batchUndo.emplace(tag, it == m_values.end() ? std::nullopt : std::optional<SaveValue>(it->second));
}

bool SaveStore::EndBatch(bool commit) {
    // An inner batch just lowers the depth; its true does not mean anything was written.
    if (--m_batchDepth > 0) return true;
    // The batch state is emptied before any flush or undo, so the next batch starts with none of
    // it.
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

// Remembering the exception count lets a batch opened during unwinding still commit: with 1 before
// and 1 after, nothing new was thrown.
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
    // Dropping the store pointer makes a later End or the destructor do nothing, so the depth
    // falls once per batch.
    return std::exchange(m_store, nullptr)->EndBatch(true);
}

bool SaveStore::HasKey(const std::string& tag) const {
    return m_values.count(tag) != 0;
}

void SaveStore::Remove(const std::string& tag) {
    // Removing an absent tag causes no write.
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

// Types must match exactly: an int read as float yields nullopt, just as a missing tag does, but
// is also logged and marked unread.
template <class T> std::optional<T> SaveStore::GetAs(const std::string& tag) const {
    const auto it = m_values.find(tag);
    if (it == m_values.end()) return std::nullopt;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    // The value is lost to the game from here on: say so, and keep the file that holds it.
    constexpr size_t kLinesPerTag = 10;
    // Counts per tag from 0, so the tenth line (said is 9) carries the closing note and later
    // reads are silent, though still marked.
    const size_t said = m_mistypedSaid[tag]++;
    if (said < kLinesPerTag)
        Log::PlatformWarn("save: \"" + tag + "\" holds " + TypeName(it->second) + ", read as " +
                          TypeName(SaveValue(T{})) + "; the default is used" +
                          (said + 1 == kLinesPerTag ? " (further reads of it are not logged)" : ""));
    m_unread.insert(tag);
    return std::nullopt;
}

void SaveStore::MarkUnread(const std::string& tag) {
    if (m_values.count(tag)) m_unread.insert(tag);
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

} // namespace engine
