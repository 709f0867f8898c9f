#pragma once
// Meshes of the item stand-ins, one per kind, built from primitives around the origin (resting on
// y = 0, about half a metre across) so that each reads at a glance from the game camera.
#include <memory>

#include "engine/render/Color.h"
#include "engine/render/Mesh.h"

namespace content::item_models {

std::shared_ptr<engine::Mesh> Straw();
std::shared_ptr<engine::Mesh> Stone();
std::shared_ptr<engine::Mesh> Branch();
std::shared_ptr<engine::Mesh> BigWood();
std::shared_ptr<engine::Mesh> StoneBlock();
std::shared_ptr<engine::Mesh> Mushroom(const engine::Color& _cap, bool _dots);
std::shared_ptr<engine::Mesh> Jewel();
std::shared_ptr<engine::Mesh> Ore(const engine::Color& _color);
std::shared_ptr<engine::Mesh> Apple();
std::shared_ptr<engine::Mesh> Meat();
std::shared_ptr<engine::Mesh> HomeMeat();
std::shared_ptr<engine::Mesh> FirePlace();
std::shared_ptr<engine::Mesh> Pitfall();
// Weapons stand along +Y from the grip.
std::shared_ptr<engine::Mesh> Spear();
std::shared_ptr<engine::Mesh> StoneSword();

} // namespace content::item_models
