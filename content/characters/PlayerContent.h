#pragma once
// The player in the main scene: its figure and animator, its components with their tuning, the
// gauges, the food stock display and the widget over its head.
#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Node.h"
#include "game/characters/CharaBase.h"

namespace content {

namespace bones {
inline constexpr const char* kModel = "Model";
inline constexpr const char* kHips = "Hips";
inline constexpr const char* kHead = "Head";
inline constexpr const char* kArmL = "ArmL";
inline constexpr const char* kArmR = "ArmR";
inline constexpr const char* kLegL = "LegL";
inline constexpr const char* kLegR = "LegR";
inline constexpr const char* kWeaponPos = "WeaponPos";
} // namespace bones

namespace player_colors {
inline const engine::Color kShirt = engine::ColorFromBytes(226, 58, 38);
inline const engine::Color kBelt = engine::ColorFromBytes(70, 45, 25);
inline const engine::Color kSkin = engine::ColorFromBytes(244, 196, 150);
inline const engine::Color kHair = engine::ColorFromBytes(80, 45, 20);
inline const engine::Color kEye = engine::ColorFromBytes(20, 20, 30);
inline const engine::Color kTrousers = engine::ColorFromBytes(40, 70, 170);
inline const engine::Color kShoe = engine::ColorFromBytes(60, 40, 30);
} // namespace player_colors

// The figure's size: 1 is two units tall.
inline constexpr float kPlayerScale = 1.3f;

// The bones and meshes under _root; returns the "Model" bone.
engine::GameObject* BuildPlayerModel(engine::Scene& _scene, engine::Transform* _root);
std::shared_ptr<const engine::AnimatorController> PlayerAnimatorController();

// The object "Player" with its figure, collider, animator, stats, body and controller.
engine::GameObject* BuildPlayer(engine::Scene& _scene, const glm::vec3& _start);
// The HP, hunger and tiredness gauges, the food stock and the head widget, under the in-game UI.
void BuildPlayerHud(const engine::ui::Node& _ui);
// The references the editor set on the player, the gauges and the food stock.
void WirePlayer(engine::Scene& _scene, engine::GameObject* _hubObj);

} // namespace content
