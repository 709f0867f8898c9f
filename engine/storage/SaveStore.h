#pragma once
// Typed key-value save file: values, lists and insertion-ordered dictionaries under string tags,
// kept in one file. Writes are atomic and keep the previous good copy; a damaged file is set aside
// and reads as empty, never as a crash.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// Dictionary that remembers insertion order (the save format keeps it).
template <class K, class V> class OrderedDict {
public:
    using Entry = std::pair<K, V>;

    bool Contains(const K& key) const { return Find(key) != nullptr; }
    const V* Find(const K& key) const {
        for (const auto& e : m_entries)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    V* Find(const K& key) {
        for (auto& e : m_entries)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    // Inserts at the end, or replaces the value in place when the key exists.
    void Set(const K& key, V value) {
        if (V* v = Find(key)) {
            *v = std::move(value);
            return;
        }
        m_entries.emplace_back(key, std::move(value));
    }
    bool Remove(const K& key) {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if (it->first == key) {
                m_entries.erase(it);
                return true;
            }
        return false;
    }
    void Clear() { m_entries.clear(); }
    size_t Size() const { return m_entries.size(); }
    bool Empty() const { return m_entries.empty(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    const std::vector<Entry>& Entries() const { return m_entries; }
    bool operator==(const OrderedDict&) const = default;

private:
    std::vector<Entry> m_entries;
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

    // Reads the file into memory. A missing file gives an empty store; a damaged one is renamed
    // aside (".damaged-<n>") and the last good copy (".bak") is tried instead.
    void Load();
    // Writes every value atomically: temporary file, fsync, rename; the previous file becomes ".bak".
    // Returns false (and keeps the old file) when any step fails.
    bool Flush();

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

    // Typed getters: absent or of another type reads as nullopt.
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
    static std::string Serialize(const std::map<std::string, SaveValue>& values);

    // The game's one save store ("someFile", loaded on first use), in the user's data folder
    // ($XDG_DATA_HOME/driftblade or
    // ~/.local/share/driftblade). DRIFTBLADE_DATA_HOME overrides the folder (tests use a temp dir).
    static SaveStore& Main();
    static std::filesystem::path DefaultFolder();

private:
    template <class T> std::optional<T> GetAs(const std::string& tag) const;
    bool LoadFrom(const std::filesystem::path& file, bool isBackup);
    void FlushIfAuto();
    // Inside a batch: remembers a tag's value before its first change, for the rollback.
    void NoteChange(const std::string& tag);
    bool EndBatch(bool commit);

    std::filesystem::path m_file;
    std::map<std::string, SaveValue> m_values;
    bool m_autoFlush = true;
    // The file on disk is one this store read or wrote, so it may become the backup unchecked.
    bool m_fileKnownGood = false;
    int m_batchDepth = 0;
    bool m_batchDirty = false;
    // Values the open batch replaced (nullopt: the tag was absent), restored when it is abandoned.
    std::map<std::string, std::optional<SaveValue>> m_batchUndo;
};

} // namespace engine
