#pragma once
// Painted stand-ins for the title, ranking and game-over screens: the menu icons, medals, the gem,
// the logo's sword and the holy sword's sparkles. Each is painted once per process.
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Node.h"

namespace content {

enum class TitleIcon { SWORD_LIST, RANKING, SHOP, BESTIARY, SETTING, NOTICE, CREDIT };
std::shared_ptr<engine::Texture> TitleIconTexture(TitleIcon _icon);
// Gold, silver and bronze medals with their numbers, for ranks 1 to 3.
std::shared_ptr<engine::Texture> MedalTexture(int _rank);
std::shared_ptr<engine::Texture> GemTexture();
// A long sword, point up, for the logo.
std::shared_ptr<engine::Texture> LogoSwordTexture();
// Four-pointed sparkles, the holy sword's glow.
std::shared_ptr<engine::Texture> SparkleTexture();

// A dark rim around a text, so it reads over the 3D scene.
void OutlineText(engine::ui::Node& _node, float _distance = 2.0f);

} // namespace content
