#pragma once
// The player's world of PlayerWorld with what the beasts reach: the spawner, the item spawner that
// takes the meat, the resource service holding the beast templates and the HP bar, and islands made
// by hand. Beasts come from their real templates.
#include <memory>
#include <string>

#include "PlayerWorld.h"
#include "content/enemies/EnemyTemplates.h"
#include "content/items/ItemTemplates.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "game/characters/EnemyAI.h"
#include "game/characters/EnemyPopManager.h"
#include "game/core/records/Weapon.h"
#include "game/core/util/ResourceManager.h"
#include "game/items/ItemManager.h"
#include "game/items/ItemPopManager.h"
#include "game/items/WorldItem.h"
#include "game/world/Island.h"
#include "game/world/IslandInfo.h"

class BeastWorld : public PlayerWorld {
public:
    BeastWorld() {
        content::RegisterEnemyTemplates();
        content::RegisterItemTemplates();
        engine::GameObject* hubObj = hub->gameObject();
        pop = hubObj->AddComponent<EnemyPopManager>();
        items = hubObj->AddComponent<ItemPopManager>();
        // Its template paths, as a run start sets them.
        items->StartPop();
        hub->m_enemyPopManager = pop;
        hub->m_ItemPopManager = items;
        // The service holds the templates as if preloaded; it never starts its own loads here.
        res = hubObj->AddComponent<ResourceManager>();
        res->SetEnabled(false);
        for (int t = 0; t < EnemyAI::TYPE_ENEMY_NUM; ++t) {
            const std::string& path = EnemyAI::GetEnemyResPath(static_cast<EnemyAI::TYPE_ENEMY>(t));
            res->m_objResources[path] = engine::Templates::Find(path);
        }
        res->m_objResources["Prefab/UI/EnemyGage_HP"] = engine::Templates::Find("Prefab/UI/EnemyGage_HP");
        hub->m_enemyGageParent = world.canvas;
        // The island panels the player's arrival on an island updates.
        using engine::ui::Node;
        IslandManager* islands = hub->m_islandManager.Get();
        islands->m_itemLandUI = Node(world.canvas, "ItemLandUI").go();
        islands->m_monsterLandUI = Node(world.canvas, "MonsterLandUI").go();
        islands->m_swordImage = Node(world.canvas, "SwordImage").Image().Get<engine::ui::Image>();
        islands->m_holyText = Node(world.canvas, "HolyText").Text("").Get<engine::ui::Text>();
        islands->m_islandInfoTotalScoreText = Node(world.canvas, "TotalScore").Text("").Get<engine::ui::Text>();
        islands->m_islandSwrodNameText = Node(world.canvas, "SwordName").Text("").Get<engine::ui::Text>();
    }

    // An island of that kind and size centred at the point, in the island service's list.
    Island* AddIsland(int _id, IslandInfo::IslandType _type, const glm::vec3& _centre, int _maxEnemies = 3,
                      float _radius = 20.0f) {
        engine::GameObject* obj = world.host.scene().CreateGameObject("Island" + std::to_string(_id));
        obj->transform()->SetPosition(_centre);
        auto* island = obj->AddComponent<Island>();
        island->m_islandInfo = std::make_shared<IslandInfo>();
        island->m_islandInfo->m_isLandID = _id;
        island->m_islandInfo->m_islandType = _type;
        island->m_islandInfo->m_maxEnemyNum = _maxEnemies;
        island->m_innterDistance = _radius * _radius;
        island->m_itemFallSize = _radius;
        hub->m_islandManager->m_createIslandList.emplace_back(island);
        return island;
    }

    // A beast of that kind at the point, on the player's island and in the registry.
    EnemyAI* Spawn(EnemyAI::TYPE_ENEMY _type, const glm::vec3& _pos) {
        auto tmpl = engine::Templates::Find(EnemyAI::GetEnemyResPath(_type));
        engine::GameObject* obj = engine::Instantiate(*tmpl, _pos, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        EnemyAI* ai = obj->GetComponent<EnemyAI>();
        ai->GetCharaBase()->GetCharaStatus()->IslandID = status->IslandID;
        enemies->AddEnemy(ai);
        return ai;
    }

    // A beast that only does what a case asks of it: the brain stops at the pitfall check.
    EnemyAI* SpawnStill(EnemyAI::TYPE_ENEMY _type, const glm::vec3& _pos) {
        EnemyAI* ai = Spawn(_type, _pos);
        ai->m_isPitfalls = true;
        world.host.Step();
        return ai;
    }

    // Pieces of meat lying in the world.
    int MeatCount() const {
        int n = 0;
        for (const auto& item : hub->m_itemManager->GetWorldItemList())
            if (item && item->m_item.GetItemType() == Item::TYPE_ITEM::MEAT) ++n;
        return n;
    }

    static bool Open(const EnemyAI* _ai) { return _ai->m_weapon->m_weaponCollider->enabled(); }
    float Now() const { return engine::Time::time; }

    EnemyPopManager* pop = nullptr;
    ItemPopManager* items = nullptr;
    ResourceManager* res = nullptr;
};
