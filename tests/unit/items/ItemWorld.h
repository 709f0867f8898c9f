#pragma once
// The item service on a small scene: the hub with the item, spawn, craft and island managers, the
// player's body with its weapon holder and stats, the gauges and the food stock, and every item
// template. Runs start by hand; carried items are added straight to the list.
#include <string>

#include "content/items/ItemTemplates.h"
#include "content/resources/ResourceStandIns.h"
#include "engine/log/Log.h"
#include "engine/ui/Node.h"
#include "game/characters/CharaBase.h"
#include "game/characters/CharaStatus.h"
#include "game/characters/EnemyManager.h"
#include "game/characters/FoodManager.h"
#include "game/characters/GageManager.h"
#include "game/characters/PlayerController.h"
#include "game/core/ui/GageCtrl.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/CraftManager.h"
#include "game/items/ItemManager.h"
#include "game/items/ItemPopManager.h"
#include "game/world/IslandManager.h"
#include "unit/core/PopupTestScene.h"
#include "unit/core/TempSaveStore.h"
#include "unit/hub/HubTestScene.h"

class ItemWorld {
public:
    explicit ItemWorld(float _frameTime = 0.1f) : world(_frameTime) {
        content::RegisterResourceStandIns();
        engine::Scene& s = world.host.scene();
        AddFlatGround(s);
        engine::GameObject* obj = s.CreateGameObject("GameCommonManager");
        gages = obj->AddComponent<GageManager>();
        food = obj->AddComponent<FoodManager>();
        islands = obj->AddComponent<IslandManager>();
        items = obj->AddComponent<ItemManager>();
        pop = obj->AddComponent<ItemPopManager>();
        craft = obj->AddComponent<CraftManager>();
        obj->AddComponent<EnemyManager>();
        hub = obj->AddComponent<GameCommonManager>();
        hub->m_mainCanvas = world.canvas;
        hub->m_audioManager = world.audio;
        const ScenePlayer built = AddScenePlayer(world, hub);
        body = built.body;
        status = built.status;
        world.host.Step();
        hub->m_nowScene = GameCommonManager::NOW_SCENE::GAME;
        hub->m_oneTimeCnt = -1.0e9f;
        pop->StartPop();
        hub->m_isGameOver = false;
    }
    ItemWorld(const ItemWorld&) = delete;
    ItemWorld& operator=(const ItemWorld&) = delete;

    const Item* Have(uint32_t _id) const { return items->SearchHaveItem(_id); }

    // A carried item of that kind, by its new id; level and potentials in the fixed order.
    uint32_t Carry(Item::TYPE_ITEM _type, int _level, std::array<int, 5> _pote = {0, 0, 0, 0, 0},
                   Item::TYPE_WEAPON _weapon = Item::TYPE_WEAPON::NONE) {
        Item item;
        item.Setup(_type, _weapon);
        item.m_level = _level;
        for (int i = 0; i < Item::POTENTIAL_NUM; ++i)
            item.SetPotential(Item::POTENTIAL_KEYS[static_cast<size_t>(i)], _pote[static_cast<size_t>(i)]);
        return items->AddItemToHaveList(item, false)->m_itemUniqID;
    }

    HubSceneSwitches switches;
    TempSaveStore save;
    PopupTestScene world;
    GameCommonManager* hub = nullptr;
    ItemManager* items = nullptr;
    ItemPopManager* pop = nullptr;
    CraftManager* craft = nullptr;
    IslandManager* islands = nullptr;
    FoodManager* food = nullptr;
    GageManager* gages = nullptr;
    CharaStatus* status = nullptr;
    CharaBase* body = nullptr;
};
