#pragma once
// The hub on a small scene: the pop-up services of PopupTestScene, the managers the hub reads, a
// player body, a day gauge, a title layer and the three dimming backgrounds. The run state is set
// by hand, so each case starts from the moment it is about.
#include <string>

#include "engine/render/Light.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"
#include "game/characters/CharaBase.h"
#include "game/characters/CharaStatus.h"
#include "game/characters/EnemyManager.h"
#include "game/characters/FoodManager.h"
#include "game/characters/PlayerController.h"
#include "game/core/ui/CircleGage.h"
#include "game/core/ui/Popup.h"
#include "game/hub/GameCommonManager.h"
#include "game/screens/OpeningScene.h"
#include "game/world/SkyboxManager.h"
#include "unit/core/PopupTestScene.h"
#include "unit/core/TempSaveStore.h"
#include "unit/hub/HubTestScene.h"

class HubWorld {
public:
    // This scene wires only what the cases read.
    explicit HubWorld(float _frameTime = 0.1f) : world(_frameTime) {
        engine::Scene& s = world.host.scene();
        engine::GameObject* lightObj = s.CreateGameObject("Directional Light");
        light = lightObj->AddComponent<engine::Light>();

        // The siblings first: the hub gathers them when it wakes.
        engine::GameObject* obj = s.CreateGameObject("GameCommonManager");
        food = obj->AddComponent<FoodManager>();
        sky = obj->AddComponent<SkyboxManager>();
        sky->m_light = light;
        enemies = obj->AddComponent<EnemyManager>();
        hub = obj->AddComponent<GameCommonManager>();
        hub->m_mainCanvas = world.canvas;
        hub->m_audioManager = world.audio;

        using engine::ui::Node;
        food->text_stockNum = Node(world.canvas, "StockNum").Text("0").Get<engine::ui::Text>();
        Node ring = Node(world.canvas, "StockRing").Size(50, 50).Image();
        food->m_circleGage = ring.go()->AddComponent<CircleGage>();
        food->m_circleGage->circleImage = ring.Get<engine::ui::Image>();

        // The player's own loop is not what these cases are about: its body and controller are
        // there to be paused and read, not to run.
        engine::GameObject* player = s.CreateGameObject("Player");
        player->AddComponent<CharaStatus>();
        body = player->AddComponent<CharaBase>();
        controller = player->AddComponent<PlayerController>();
        body->SetEnabled(false);
        controller->SetEnabled(false);
        hub->Player = player;

        Node gaugeNode = Node(world.canvas, "AgeCircleGage").Size(100, 100).Image();
        gauge = gaugeNode.go()->AddComponent<CircleGage>();
        gauge->circleImage = gaugeNode.Get<engine::ui::Image>();
        gauge->isCountUp = true;
        gauge->isManual = true;
        hub->m_age_circleGage = gauge;
        hub->m_text_score = Node(world.canvas, "ScoreText").Text("0").Get<engine::ui::Text>();
        const char* const bgs[] = {"BlockBG_1000", "BlockBG_2000", "BlockBG_Front_1000"};
        for (int i = 0; i < 3; ++i)
            hub->m_blockBGs[static_cast<size_t>(i)] =
                Node(world.canvas, bgs[i]).Stretch().Image().Active(false).go();
        engine::GameObject* title = Node(world.canvas, "OpeningLayer").go();
        opening = title->AddComponent<OpeningScene>();
        // Only its stack of menu layers is read here: the title's own set-up needs the whole
        // main scene, so it does not run.
        opening->SetEnabled(false);
        hub->m_openingLayer = title;
        world.host.Step();
    }

    HubWorld(const HubWorld&) = delete;
    HubWorld& operator=(const HubWorld&) = delete;

    // A run in progress at that clock value, past the run start.
    void StartRunAt(uint32_t _clock,
                    GameCommonManager::NOW_SCENE _scene = GameCommonManager::NOW_SCENE::GAME) {
        hub->ResetDayLight();
        hub->m_nowScene = _scene;
        hub->m_isGameOver = false;
        hub->m_passTime = _clock;
        hub->m_passTimeOld = _clock;
        hub->m_oneTimeCnt = 0.0f;
    }

    // The next second of the clock, in a short frame so that timers started by it begin on time.
    void TickOnce() {
        hub->m_oneTimeCnt = 0.95f;
        world.host.Frame(0.1f);
    }

    // The notice holding a slot, or null.
    Popup* NoticeAt(int _slot) {
        engine::GameObject* obj = world.slots->m_usingList()[static_cast<size_t>(_slot)].Get();
        return obj ? obj->GetComponent<Popup>() : nullptr;
    }
    engine::GameObject* CanvasChild(const std::string& _name) { return world.canvas->Find(_name); }

    HubSceneSwitches switches;
    TempSaveStore save;
    PopupTestScene world;
    engine::Light* light = nullptr;
    GameCommonManager* hub = nullptr;
    FoodManager* food = nullptr;
    SkyboxManager* sky = nullptr;
    EnemyManager* enemies = nullptr;
    CharaBase* body = nullptr;
    PlayerController* controller = nullptr;
    CircleGage* gauge = nullptr;
    OpeningScene* opening = nullptr;
};
