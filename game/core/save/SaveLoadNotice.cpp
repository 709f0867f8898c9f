// What the player is told when this session saves nothing: the log alone is no place for it.
#include <cstdlib>
#include <string_view>

#include "engine/ui/RichText.h"
#include "game/core/save/SaveLoad.h"

namespace {
// The path as the player types it: the home folder as "~".
std::string Shown(const std::filesystem::path& _file) {
    std::string path = _file.string();
    const char* home = std::getenv("HOME");
    const std::string_view homeDir = home ? home : "";
    if (homeDir.size() > 1 && path.starts_with(homeDir) && path.size() > homeDir.size() &&
        path[homeDir.size()] == '/')
        path.replace(0, homeDir.size(), "~");
    return engine::ui::EscapeRichText(path);
}
} // namespace

std::optional<std::string> SaveLoad::SaveTroubleNotice() {
    const engine::SaveStore& store = Store();
    using Block = engine::SaveStore::WriteBlock;
    switch (store.WriteBlockKind()) {
    case Block::None:
        return std::nullopt;
    case Block::InUse:
        return std::string(TEXT_SAVE_IN_USE);
    case Block::TooLarge:
        return std::string(TEXT_SAVE_TOO_LARGE_HEAD) + "\n" + Shown(store.BlockedFile()) + "\n" +
               TEXT_SAVE_TOO_LARGE_TAIL;
    case Block::Unreadable:
        return std::string(TEXT_SAVE_UNREADABLE_HEAD) + "\n" + Shown(store.BlockedFile()) + "\n" +
               TEXT_SAVE_UNREADABLE_TAIL;
    }
    return std::nullopt;
}
