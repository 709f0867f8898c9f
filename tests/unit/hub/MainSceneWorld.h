#pragma once
// The real main scene for unit tests: content builds it as the game does (every reference wired, the
// wiring check on), headless in the sandbox of MainSceneSandbox. The pieces tests reach are looked up
// from it by name. The scene starts on the title with the preloads done; EnterGame() gives the state a run
// start leaves (islands laid out, the player standing on home, the run on) without its timed steps, beasts,
// world items, cats and tutorials, so each case starts from the moment it is about.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/headless/HeadlessHost.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "game/characters/CharaBase.h"
#include "game/characters/CharaStatus.h"
#include "game/characters/EnemyAI.h"
#include "game/characters/EnemyManager.h"
#include "game/characters/EnemyPopManager.h"
#include "game/characters/FoodManager.h"
#include "game/characters/GageManager.h"
#include "game/characters/PlayerController.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/effects/EffectManager.h"
#include "game/core/records/Item.h"
#include "game/core/records/Weapon.h"
#include "game/core/ui/CircleGage.h"
#include "game/core/ui/ConstPosManager.h"
#include "game/core/ui/ItemUIInfo.h"
#include "game/core/ui/Popup.h"
#include "game/core/util/ResourceManager.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/CraftLayer.h"
#include "game/items/CraftManager.h"
#include "game/items/ItemLayer.h"
#include "game/items/ItemManager.h"
#include "game/items/ItemPopManager.h"
#include "game/screens/OpeningScene.h"
#include "game/world/Island.h"
#include "game/world/IslandInfo.h"
#include "game/world/IslandManager.h"
#include "game/world/SkyboxManager.h"
#include "unit/hub/MainSceneSandbox.h"

class MainSceneWorld {
public:
    // Where a case starts: on the title once its preloads are in, or in a run (EnterGame).
    enum class Start { Title, InGame };
    static constexpr const char* kItemCards = "Canvas/ItemLayer/Panel/ItemScroll/Content";

    explicit MainSceneWorld(Start _start = Start::InGame, float _frameTime = 0.1f);
    MainSceneWorld(const MainSceneWorld&) = delete;
    MainSceneWorld& operator=(const MainSceneWorld&) = delete;

    // ---- The run ----
    // Steps until the resource service has every preload (the run start's step 3).
    void WaitForPreloads();
    // The islands of the day laid out by the island service, the player standing on home at its
    // centre, the title gone and the run on, by day, unpaused, with the clock at 0; the one-second
    // tick is held off unless _clock is true.
    void EnterGame(bool _clock = false);
    // A run in progress at that clock value, past the run start; the tick runs.
    void StartRunAt(uint32_t _clock,
                    GameCommonManager::NOW_SCENE _scene = GameCommonManager::NOW_SCENE::GAME);
    // The next second of the clock, in a short frame so that timers started by it begin on time.
    void TickOnce();
    // The home island's centre on its ground, where EnterGame stands the player.
    glm::vec3 HomeGround() const { return m_homeGround; }

    // ---- Items and meters ----
    const Item* Have(uint32_t _id) const { return items->SearchHaveItem(_id); }
    // A carried item of that kind, by its new id; level and potentials in the fixed order.
    uint32_t Carry(Item::TYPE_ITEM _type, int _level, std::array<int, 5> _pote = {0, 0, 0, 0, 0},
                   Item::TYPE_WEAPON _weapon = Item::TYPE_WEAPON::NONE);
    // A carried item made by the record's own set-up, changed by _edit; returns its id.
    uint32_t Carry(Item::TYPE_ITEM _type, Item::TYPE_WEAPON _weapon,
                   const std::function<void(Item&)>& _edit = {});
    // The player's meters as a case wants them, through the record's one setter (the gauges show
    // it): the one place tests set them. Stamina as a share of its maximum, tiredness in points; SetMeters sets the food stock too.
    void SetStamina(float _share);
    void SetTiredness(float _points);
    void SetMeters(float _staPer, float _stock, float _trd);

    // The craft's result card, or null; whether it waits for its close button; and that button
    // pressed once it shows, as the player's OK, with the craft run to its end. False when the card
    // never asked or the craft did not end.
    ItemUIInfo* CraftCard() const;
    bool CraftCardWaits() const;
    bool CloseCraftCard(int _maxFrames = 100);

    // ---- Islands and beasts ----
    // The day's layout from the title: preloads, templates, the layout routine to its end.
    bool LayOut(int _maxFrames = 400);
    std::vector<int> CreatedIDs() const;
    void PlacePlayer(const glm::vec3& _pos) { player->transform()->SetPosition(_pos); }
    // The island of the layout in that slot made of that kind and maximum; the beast spawner then
    // fills it as it would any island of that kind.
    Island* ShapeIsland(int _id, IslandInfo::IslandType _type, int _maxEnemies = 3);
    // Every island of the layout but these holds no beasts, so a case sees only the islands it shaped.
    void EmptyIslandsBut(const std::vector<int>& _ids);
    // A beast of that kind from its template at the point, on the player's island and in the registry.
    EnemyAI* Spawn(EnemyAI::TYPE_ENEMY _type, const glm::vec3& _pos);
    // A beast standing where a case puts it: its brain is switched off.
    EnemyAI* AddEnemy(const glm::vec3& _pos, EnemyAI::TYPE_ENEMY _type = EnemyAI::TYPE_ENEMY::RABBIT);
    // A beast that only does what a case asks of it: the brain stops at the pitfall check.
    EnemyAI* SpawnStill(EnemyAI::TYPE_ENEMY _type, const glm::vec3& _pos);
    // Pieces of meat lying in the world.
    int MeatCount() const;
    // Whether the beast's attack collider is open.
    static bool Open(const EnemyAI* _ai);
    float Now() const;

    // ---- Screen ----
    // The item screen's card _i (in kItemCards), or null.
    engine::GameObject* CardObj(int _i) const;
    ItemUIInfo* Card(int _i) const;
    std::shared_ptr<engine::Texture> Texture(const std::string& _path) const {
        return resources->m_texResources.at(_path);
    }
    // The notice holding a slot, or null.
    Popup* NoticeAt(int _slot);
    engine::GameObject* CanvasChild(const std::string& _name) { return canvas->Find(_name); }
    int PlayedOneShots() const;

    MainSceneSandbox sandbox;
    TempSaveStore& save;
    engine::HeadlessHost host;

    GameCommonManager* hub = nullptr;
    ItemManager* items = nullptr;
    ItemPopManager* pop = nullptr;
    CraftManager* craft = nullptr;
    IslandManager* islands = nullptr;
    FoodManager* food = nullptr;
    GageManager* gages = nullptr;
    EnemyManager* enemies = nullptr;
    EnemyPopManager* enemyPop = nullptr;
    ResourceManager* resources = nullptr;
    SkyboxManager* sky = nullptr;
    engine::Light* light = nullptr;
    engine::GameObject* canvas = nullptr;
    ConstPosManager* slots = nullptr;
    AudioManager* audio = nullptr;
    EffectManager* effects = nullptr;
    engine::Camera* camera = nullptr;
    engine::GameObject* player = nullptr;
    CharaBase* body = nullptr;
    CharaStatus* status = nullptr;
    PlayerController* controller = nullptr;
    // The day's ring gauge.
    CircleGage* gauge = nullptr;
    OpeningScene* opening = nullptr;
    ItemLayer* itemLayer = nullptr;
    CraftLayer* craftLayer = nullptr;

private:
    glm::vec3 m_homeGround{0.0f};
    bool m_preloaded = false;
    bool m_inGame = false;
};
