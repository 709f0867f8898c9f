#pragma once
// Crash-safe file replacement: the new bytes go to a temporary "<file>.tmp.XXXXXX" of a name no
// other writer shares, are checked and synced, the current file is kept as "<file>.bak", and only
// then does the temporary take the file's name. At every moment a complete file (new or old) is on
// disk under the file's name or the backup's.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AtomicFile {
public:
    enum class Step { CreateFolder, OpenTemp, Write, SyncFile, CloseFile, KeepBackup, Replace, SyncFolder };
    // Tests: return true to make that step fail, as a full disk or a dying process would.
    // Write is asked after the first half of the bytes is written, so a failure leaves a torn tmp.
    using FaultHook = std::function<bool(Step)>;
    static void SetFaultHook(FaultHook hook);

    // keepBackup: the current file (when present) becomes "<file>.bak" before the replace.
    // Returns false with a reason and leaves the current file as it was when any step fails.
    static bool Write(const std::filesystem::path& file, std::string_view bytes, bool keepBackup,
                      std::string& error);

    // Failed: the bytes could not be read (no descriptors, no permission, not a regular file, too
    // large). That says nothing about the bytes, so it is no sign of damage.
    enum class ReadStatus { Ok, Missing, Failed };
    // The most a save may hold; a larger file is none the game wrote.
    static constexpr size_t kMaxReadBytes = 64u << 20;
    // Never blocks on a FIFO or device. Files larger than maxBytes read as Failed.
    static ReadStatus Read(const std::filesystem::path& file, std::string& bytes, std::string& error,
                           size_t maxBytes = kMaxReadBytes);

    // Renames the file to "<file>.damaged-<n>", n one past the highest already there; never
    // overwrites an earlier one. Returns the new path, or nullopt (error set) when it could not be moved.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                                          std::string& error);

    // Keeps the file as it is under "<file>.<label>-<n>", n one past the highest already there, while
    // it stays in place. However many copies there are, there is always a next one.
    static std::optional<std::filesystem::path> KeepCopy(const std::filesystem::path& file,
                                                         std::string_view label, std::string& error);
    // The copies "<file>.<label>-<n>" beside the file, the highest n first.
    static std::vector<std::filesystem::path> Copies(const std::filesystem::path& file,
                                                     std::string_view label);
    // Removes temporaries that killed writers left beside the file. Only safe while no other
    // writer can be at work (the save folder's lock is held). Returns how many were removed.
    static int RemoveLeftovers(const std::filesystem::path& file);

    static std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix);
};

} // namespace engine
