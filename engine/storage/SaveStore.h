#pragma once
// Typed key-value save file: values, lists and insertion-ordered dictionaries under string tags,
// kept in one file. Writes are atomic and keep the previous good copy; a damaged file is set aside
// and reads as empty, never as a crash.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// Dictionary that remembers insertion order (the save format keeps it). Small ones are searched in
// place; past a few entries a hash index keeps lookups constant, so loading or filling a large one
// stays linear. Keys must not be changed through iteration.
template <class K, class V> class OrderedDict {
public:
    using Entry = std::pair<K, V>;

    OrderedDict() = default;
    // A copy builds its own hash index when first searched: most copies (the store's, a snapshot)
    // are only iterated.
    OrderedDict(const OrderedDict& other) : m_entries(other.m_entries) {}
    OrderedDict(OrderedDict&& other) noexcept
        : m_entries(std::move(other.m_entries)), m_index(std::move(other.m_index)),
          m_indexed(other.m_indexed) {
        other.m_entries.clear();
        other.DropIndex();
        other.Touch();
    }
    // The revision only moves forward, so an index built for an earlier state of this dictionary
    // can never match again, whatever was assigned into it.
    OrderedDict& operator=(const OrderedDict& other) {
        if (this == &other) return *this;
        m_entries = other.m_entries;
        DropIndex();
        m_revision = std::max(m_revision, other.m_revision) + 1;
        return *this;
    }
    OrderedDict& operator=(OrderedDict&& other) noexcept {
        if (this == &other) return *this;
        m_entries = std::move(other.m_entries);
        m_index = std::move(other.m_index);
        m_indexed = other.m_indexed;
        m_revision = std::max(m_revision, other.m_revision) + 1;
        other.m_entries.clear();
        other.DropIndex();
        other.Touch();
        return *this;
    }

    bool Contains(const K& key) const { return IndexOf(key) != kNone; }
    const V* Find(const K& key) const {
        const size_t i = IndexOf(key);
        return i == kNone ? nullptr : &m_entries[i].second;
    }
    // A writable value counts as changed when it is handed out (see Revision).
    V* Find(const K& key) {
        const size_t i = IndexOf(key);
        if (i == kNone) return nullptr;
        Touch();
        return &m_entries[i].second;
    }
    // Inserts at the end, or replaces the value in place when the key exists.
    void Set(const K& key, V value) {
        Touch();
        if (V* v = Find(key)) {
            *v = std::move(value);
            return;
        }
        m_entries.emplace_back(key, std::move(value));
        if (m_indexed) m_index.emplace(key, m_entries.size() - 1);
    }
    bool Remove(const K& key) {
        const size_t i = IndexOf(key);
        if (i == kNone) return false;
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(i));
        DropIndex();
        Touch();
        return true;
    }
    void Clear() {
        m_entries.clear();
        DropIndex();
        Touch();
    }
    size_t Size() const { return m_entries.size(); }
    bool Empty() const { return m_entries.empty(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    // Writable iteration counts as a change too; read through a const reference to avoid it.
    auto begin() {
        Touch();
        return m_entries.begin();
    }
    auto end() {
        Touch();
        return m_entries.end();
    }
    const std::vector<Entry>& Entries() const { return m_entries; }
    bool operator==(const OrderedDict& other) const { return m_entries == other.m_entries; }

    // Grows with every call that changes the contents or hands out a writable value or iterator,
    // so a cache kept beside a dictionary that anyone may write can tell it is out of date. Writes
    // through such a pointer or iterator must happen before the next look at Revision.
    uint64_t Revision() const { return m_revision; }

private:
    static constexpr size_t kNone = static_cast<size_t>(-1);
    static constexpr size_t kLinearMax = 16;

    size_t IndexOf(const K& key) const {
        if (m_entries.size() <= kLinearMax) {
            for (size_t i = 0; i < m_entries.size(); ++i)
                if (m_entries[i].first == key) return i;
            return kNone;
        }
        if (!m_indexed) {
            m_index.clear();
            m_index.reserve(m_entries.size());
            for (size_t i = 0; i < m_entries.size(); ++i)
                m_index.emplace(m_entries[i].first, i);
            m_indexed = true;
        }
        const auto it = m_index.find(key);
        return it == m_index.end() ? kNone : it->second;
    }
    void DropIndex() {
        m_index.clear();
        m_indexed = false;
    }

    void Touch() { ++m_revision; }

    std::vector<Entry> m_entries;
    // Built on the first lookup past kLinearMax entries, kept up to date by appends.
    mutable std::unordered_map<K, size_t> m_index;
    mutable bool m_indexed = false;
    uint64_t m_revision = 0;
};

using IntList = std::vector<int>;
using StringList = std::vector<std::string>;
using IntIntDict = OrderedDict<int, int>;
using IntStringDict = OrderedDict<int, std::string>;
using SaveValue = std::variant<bool, int, float, std::string, IntList, StringList, IntIntDict, IntStringDict>;

class SaveStore {
public:
    SaveStore() = default;
    // Names the file only; call Load to read it.
    explicit SaveStore(std::filesystem::path file);

    const std::filesystem::path& File() const { return m_file; }
    void SetFile(std::filesystem::path file);

    // Reads the file into memory. A missing file gives an empty store; a damaged one (bytes that
    // do not parse) is renamed aside (".damaged-<n>") and the last good copy (".bak") is tried
    // instead. A file that cannot be read now (no descriptors, no permission, a FIFO) is no sign of
    // damage: it is left untouched and this store writes nothing for the session.
    void Load();
    // Writes every value atomically: temporary file, fsync, rename; the previous file becomes ".bak".
    // Returns false (and keeps the old file) when any step fails or writing is off for the session.
    bool Flush();

    // Takes the save folder's lock ("<file>.lock") for this store's lifetime, so two instances never
    // write one save. When another process holds it, this store runs without saving and says so.
    // Returns whether the lock is held.
    bool LockFolder();
    // False once writing is off for the session; WriteBlockReason says why, for the log, and
    // WriteBlockKind and BlockedFile for the player.
    bool IsWritable() const { return m_writeBlock.empty(); }
    const std::string& WriteBlockReason() const { return m_writeBlock; }
    enum class WriteBlock {
        None,
        InUse,      // another instance holds the folder
        TooLarge,   // BlockedFile is larger than any save the game writes
        Unreadable, // BlockedFile cannot be read now (permissions, no descriptors, not a file)
    };
    WriteBlock WriteBlockKind() const { return m_writeBlockKind; }
    const std::filesystem::path& BlockedFile() const { return m_blockedFile; }

    bool HasKey(const std::string& tag) const;
    void Remove(const std::string& tag);
    void Clear();

    // Setters change memory only; Flush writes. Auto-flush is on by default so every save is durable.
    void Set(const std::string& tag, SaveValue value);
    void SetAutoFlush(bool on) { m_autoFlush = on; }

    // Groups the changes of one event into one atomic write at the end of the outermost scope, so a
    // set of related keys lands whole or not at all. Scopes nest; inner ones only add to the outer.
    // Leaving the outermost scope by an exception writes nothing and puts back the values it
    // changed, so memory keeps matching the file.
    class Batch {
    public:
        explicit Batch(SaveStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        // Ends the scope now. Returns false when the outermost write failed (the previous file is
        // kept); an inner scope or one without changes returns true.
        bool End();

    private:
        SaveStore* m_store;
        int m_uncaught;
    };
    bool InBatch() const { return m_batchDepth > 0; }

    // The value under tag parsed but cannot be right; the caller has said why in its own log line and
    // uses a bounded value instead. As for a value of another type, the file holding it is kept aside
    // before the next write may drop it.
    void MarkUnread(const std::string& tag);

    // Typed getters: absent or of another type reads as nullopt. A value of another type is logged,
    // and the file holding it is kept aside before the next write may drop it.
    std::optional<bool> GetBool(const std::string& tag) const;
    std::optional<int> GetInt(const std::string& tag) const;
    std::optional<float> GetFloat(const std::string& tag) const;
    std::optional<std::string> GetString(const std::string& tag) const;
    std::optional<IntList> GetIntList(const std::string& tag) const;
    std::optional<StringList> GetStringList(const std::string& tag) const;
    std::optional<IntIntDict> GetIntIntDict(const std::string& tag) const;
    std::optional<IntStringDict> GetIntStringDict(const std::string& tag) const;

    // Parses a whole file image; false when it is not a valid save (used by Load and the fuzzer).
    // out is replaced only on success. Never throws, whatever the bytes.
    static bool Parse(const std::string& bytes, std::map<std::string, SaveValue>& out);
    // Same, with the reason for a rejection (for the log).
    static bool Parse(const std::string& bytes, std::map<std::string, SaveValue>& out, std::string& why);
    // Same; numbers out of their type's range are clamped (dictionary entries under such a key
    // dropped) and each tag that needed it adds a note, instead of rejecting the file.
    struct ParseNote {
        std::string tag;
        std::string text;
    };
    static bool Parse(const std::string& bytes, std::map<std::string, SaveValue>& out, std::string& why,
                      std::vector<ParseNote>& notes);
    // The values of those tags as a file image holds them (absent ones too), in one comparable text;
    // nullopt when the bytes are no save. Two files that give the same text keep the same values there.
    static std::optional<std::string> ValuesText(const std::string& bytes, const std::set<std::string>& tags);
    // "int", "int_list" ... as the file names the value's type.
    static const char* TypeName(const SaveValue& value);
    static std::string Serialize(const std::map<std::string, SaveValue>& values);

    // The game's one save store ("someFile", locked and loaded on first use), in the user's data
    // folder ($XDG_DATA_HOME/driftblade or ~/.local/share/driftblade). An absolute
    // DRIFTBLADE_DATA_HOME overrides the folder (tests use a temp dir).
    static SaveStore& Main();
    static std::filesystem::path DefaultFolder();

private:
    enum class LoadResult { Loaded, Missing, Damaged, Unreadable };
    class FolderLock;

    template <class T> std::optional<T> GetAs(const std::string& tag) const;
    LoadResult LoadFrom(const std::filesystem::path& file, bool isBackup);
    void BlockWrites(std::string reason, WriteBlock kind, std::filesystem::path file = {});
    // Writing stops for the session over a file that could not be read now.
    void BlockOverUnreadable(const std::filesystem::path& file, const std::string& error);
    // Before a write, while values the game could not read are not yet kept in any copy: the file
    // holding them is kept, unless a copy already holds those very values. False when it could not be.
    bool KeepUnreadAside();
    void FlushIfAuto();
    // Inside a batch: remembers a tag's value before its first change, for the rollback.
    void NoteChange(const std::string& tag);
    bool EndBatch(bool commit);

    std::filesystem::path m_file;
    std::map<std::string, SaveValue> m_values;
    bool m_autoFlush = true;
    // The file on disk is one this store read or wrote, so it may become the backup unchecked.
    bool m_fileKnownGood = false;
    // Non-empty: this session writes nothing (the reason, logged once).
    std::string m_writeBlock;
    bool m_writeBlockSaid = false;
    WriteBlock m_writeBlockKind = WriteBlock::None;
    std::filesystem::path m_blockedFile;
    // Set when another instance holds the folder: it outlives a Load.
    std::string m_lockBlock;
    // The file the values were read from; whether this store has written the file since.
    std::filesystem::path m_loadedFrom;
    bool m_wroteSinceLoad = false;
    // Tags whose value as read the game could not use and that no kept copy holds yet. The store
    // writes such values back unchanged (or clamped), so until kept they are only in the file.
    mutable std::set<std::string> m_unread;
    mutable std::map<std::string, size_t> m_mistypedSaid;
    std::shared_ptr<FolderLock> m_lock;
    int m_batchDepth = 0;
    bool m_batchDirty = false;
    // Values the open batch replaced (nullopt: the tag was absent), restored when it is abandoned.
    std::map<std::string, std::optional<SaveValue>> m_batchUndo;
};

} // namespace engine
