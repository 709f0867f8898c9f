#pragma once
// A save store in a fresh temporary folder, wired into SaveLoad for the test's lifetime.
#include <atomic>
#include <filesystem>
#include <random>
#include <string>

#include "engine/storage/SaveStore.h"
#include "game/core/save/SaveLoad.h"

class TempSaveStore {
public:
    TempSaveStore() {
        static std::atomic<int> counter{0};
        std::random_device rd;
        m_dir = std::filesystem::temp_directory_path() /
                ("driftblade-save-" + std::to_string(rd()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(m_dir);
        Reopen();
    }
    ~TempSaveStore() {
        SaveLoad::SetStore(nullptr);
        SaveLoad::ResetStatics();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    TempSaveStore(const TempSaveStore&) = delete;
    TempSaveStore& operator=(const TempSaveStore&) = delete;

    // A new store read from the folder, as after a restart of the game.
    void Reopen() {
        m_store = std::make_unique<engine::SaveStore>(File());
        m_store->Load();
        SaveLoad::SetStore(m_store.get());
        SaveLoad::ResetStatics();
    }
    std::filesystem::path File() const { return m_dir / "someFile"; }
    engine::SaveStore& Store() { return *m_store; }

private:
    std::filesystem::path m_dir;
    std::unique_ptr<engine::SaveStore> m_store;
};
