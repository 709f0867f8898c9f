#pragma once
// The player as the main scene builds it (figure, components, gauges, food stock, head widget), on
// a flat "EARTH" ground at height 0, beside a hub with the managers the player reaches. The hub's
// run state is set by hand: a run is on from the start, unpaused, day 1, by day.
#include <string>

#include "engine/render/Light.h"
#include "engine/ui/Node.h"
#include "game/characters/CharaBase.h"
#include "game/characters/CharaStatus.h"
#include "game/characters/EnemyAI.h"
#include "game/characters/EnemyManager.h"
#include "game/characters/FoodManager.h"
#include "game/characters/GageManager.h"
#include "game/characters/PlayerController.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/ItemManager.h"
#include "game/world/EndingManager.h"
#include "game/world/IslandManager.h"
#include "game/world/MiniWorldMap.h"
#include "game/world/SkyboxManager.h"
#include "unit/core/PopupTestScene.h"
#include "unit/core/TempSaveStore.h"
#include "unit/hub/HubTestScene.h"

class PlayerWorld {
public:
    // Only what the player reaches is wired here.
    explicit PlayerWorld(float _frameTime = 0.05f) : world(_frameTime) {
        engine::Scene& s = world.host.scene();
        AddFlatGround(s);
        engine::GameObject* lightObj = s.CreateGameObject("Directional Light");

        engine::GameObject* hubObj = s.CreateGameObject("GameCommonManager");
        hubObj->AddComponent<GageManager>();
        hubObj->AddComponent<FoodManager>();
        hubObj->AddComponent<IslandManager>();
        hubObj->AddComponent<ItemManager>();
        enemies = hubObj->AddComponent<EnemyManager>();
        hubObj->AddComponent<EndingManager>();
        hubObj->AddComponent<SkyboxManager>()->m_light = lightObj->AddComponent<engine::Light>();
        hub = hubObj->AddComponent<GameCommonManager>();
        hub->m_mainCanvas = world.canvas;
        hub->m_audioManager = world.audio;

        using engine::ui::Node;
        const ScenePlayer built = AddScenePlayer(world, hub);
        hub->m_miniWorldMap = Node(built.hud, "MiniWorldMap").Add<MiniWorldMap>().Get<MiniWorldMap>();
        hub->m_AlertRedImage = Node(world.canvas, "AlertRedImage").Stretch().Image().Active(false).go();
        player = built.obj;
        body = built.body;
        status = built.status;
        controller = player->GetComponent<PlayerController>();
        gauges = hub->m_gageManager.Get();
        food = hub->m_foodManager.Get();
        world.host.Step();

        hub->m_isGameOver = false;
        hub->m_nowScene = GameCommonManager::NOW_SCENE::GAME;
        // The clock's tick is not what these cases are about.
        hub->m_oneTimeCnt = -1.0e9f;
        // One frame of the run: the player has found its island.
        world.host.Step();
    }
    PlayerWorld(const PlayerWorld&) = delete;
    PlayerWorld& operator=(const PlayerWorld&) = delete;

    // Meter, stock and tiredness as a case wants them (gauges following).
    void SetMeters(float _staPer, float _stock, float _trd) {
        status->SetMeterRate(CharaStatus::METER::STA, _staPer);
        food->m_stockNumFloat = _stock;
        status->SetMeterRate(CharaStatus::METER::TRD, _trd / status->MAX_TRD);
    }

    // An enemy body on the player's island at that spot.
    EnemyAI* AddEnemy(const glm::vec3& _pos) {
        engine::GameObject* obj = world.host.scene().CreateGameObject("Enemy");
        obj->transform()->SetPosition(_pos);
        obj->AddComponent<CharaStatus>()->IslandID = status->IslandID;
        CharaBase* enemyBody = obj->AddComponent<CharaBase>();
        enemyBody->m_charaType = CharaBase::TYPE_CHARA::ENEMY;
        enemyBody->SetSetti(false);
        auto* ai = obj->AddComponent<EnemyAI>();
        enemies->m_enemyList.push_back(ai);
        return ai;
    }

    HubSceneSwitches switches;
    TempSaveStore save;
    PopupTestScene world;
    GameCommonManager* hub = nullptr;
    EnemyManager* enemies = nullptr;
    GageManager* gauges = nullptr;
    FoodManager* food = nullptr;
    engine::GameObject* player = nullptr;
    CharaBase* body = nullptr;
    CharaStatus* status = nullptr;
    PlayerController* controller = nullptr;
};
