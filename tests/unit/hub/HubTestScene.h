#pragma once
// What every hand-built hub scene shares: the switches the hub changes put back afterwards, a flat
// ground, and the player with its HUD and joystick as the main scene builds them.
#include "content/characters/PlayerContent.h"
#include "content/ui/JoystickUI.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"
#include "game/characters/CharaBase.h"
#include "game/characters/CharaStatus.h"
#include "game/hub/GameCommonManager.h"
#include "unit/core/PopupTestScene.h"

// The hub switches developer lines off when it wakes, and a partial scene would trip the wiring
// check; both come back as they were for the tests that follow. Declare it before the scene.
class HubSceneSwitches {
public:
    HubSceneSwitches()
        : m_logWasOn(engine::Log::IsEnabled()), m_strictWas(GameCommonManager::s_strictWiring) {
        GameCommonManager::s_strictWiring = false;
    }
    ~HubSceneSwitches() {
        engine::Log::SetEnabled(m_logWasOn);
        GameCommonManager::s_strictWiring = m_strictWas;
    }
    HubSceneSwitches(const HubSceneSwitches&) = delete;
    HubSceneSwitches& operator=(const HubSceneSwitches&) = delete;

private:
    bool m_logWasOn;
    bool m_strictWas;
};

// An "EARTH" ground, 200 wide, with its top at height 0.
inline engine::GameObject* AddFlatGround(engine::Scene& _s) {
    engine::GameObject* ground = _s.CreateGameObject("Ground");
    ground->tag = "EARTH";
    ground->AddComponent<engine::BoxCollider>(glm::vec3(200.0f, 1.0f, 200.0f), glm::vec3(0.0f, -0.5f, 0.0f));
    return ground;
}

struct ScenePlayer {
    engine::ui::Node hud;
    engine::GameObject* obj = nullptr;
    CharaBase* body = nullptr;
    CharaStatus* status = nullptr;
};

// The player figure at the origin wired to the hub's object, its HUD under "GameUI", the joystick
// and the flavour text line.
inline ScenePlayer AddScenePlayer(PopupTestScene& _world, GameCommonManager* _hub) {
    using engine::ui::Node;
    engine::Scene& s = _world.host.scene();
    Node hud = Node(_world.canvas, "GameUI").Stretch();
    content::BuildPlayerHud(hud);
    content::BuildJoystickUI(_world.canvas);
    _hub->m_flavorText =
        Node(Node(_world.canvas, "FlavorText").Group(0.0f), "Text").Text("").Get<engine::ui::Text>();
    engine::GameObject* player = content::BuildPlayer(s, glm::vec3(0.0f));
    _hub->Player = player;
    content::WirePlayer(s, _hub->gameObject());
    return {hud, player, player->GetComponent<CharaBase>(), player->GetComponent<CharaStatus>()};
}
