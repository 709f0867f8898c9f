#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace content {

// Paths of the item icons, the item card background and the ending pictures drawn here.
const std::vector<std::string>& ItemIconPaths();
inline constexpr int kItemIconSize = 64;
// The icon for one of those paths (kItemIconSize square); null for any other path.
std::shared_ptr<engine::Texture> DrawItemIcon(const std::string& _path);

} // namespace content
