/*
 * Builds the game's main scene for tests and drives it. The constructor copies the hub's managers
 * into plain pointers, then either enters a run or stops at the title once the preloads are in.
 * Entering a run goes through preloads, island layout and the switch from title to game objects,
 * in that order, and StartRunAt does it first if a test has not. The other helpers change the
 * run's state, put items and enemies into it, or read cards, sounds and meat back.
 */
#include "unit/hub/MainSceneWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"
#include "game/core/ui/GageCtrl.h"
#include "game/core/ui/ItemUIInfo.h"
#include "game/items/WorldItem.h"

MainSceneWorld::MainSceneWorld(Start _start, float _frameTime)
    : save(sandbox.save), host("MainScene", _frameTime), hub(GameCommonManager::GetInstance()) {
    items = hub->m_itemManager.Get();
    pop = hub->m_ItemPopManager.Get();
    craft = hub->m_craftManager.Get();
    islands = hub->m_islandManager.Get();
    food = hub->m_foodManager.Get();
    gages = hub->m_gageManager.Get();
    enemies = hub->m_enemyManager.Get();
    enemyPop = hub->m_enemyPopManager.Get();
    resources = hub->m_resManager.Get();
    sky = hub->m_skyBoxManager.Get();
    light = sky->m_light.Get();
    canvas = hub->m_mainCanvas.Get();
    slots = hub->m_constPosManager.Get();
    audio = hub->m_audioManager.Get();
    effects = hub->m_effectManager.Get();
    camera = hub->GetMainCamera();
    player = hub->Player.Get();
    body = hub->GetPlayer();
    status = player->GetComponent<CharaStatus>();
    controller = hub->GetPlayerController();
    gauge = hub->m_age_circleGage.Get();
    opening = hub->GetOpeningLayer();
    itemLayer = hub->GetItemLayer();
    craftLayer = hub->GetCraftLayer();
    // PlayedOneShots counts from here, so sounds made while the scene was built do not show up in
    // a test.
    if (engine::AudioSystem::nullOutput()) engine::AudioSystem::nullOutput()->ClearLog();
    if (_start == Start::InGame)
        EnterGame();
    else
        WaitForPreloads();
}

void MainSceneWorld::WaitForPreloads() {
    if (m_preloaded) return;
    // Set before the wait, so a failed wait is reported once and not repeated by the next caller.
    m_preloaded = true;
    // The loads go out in the resource service's start step, before the first frame.
    host.Step();
    ASSERT_TRUE(host.RunUntil([this] { return resources->IsResLoaded(); }, 400)) << "preloads never ended";
}

// Does by hand what starting from the title would do. The islands must be laid out first, as the
// home island gives the place where the player is put.
void MainSceneWorld::EnterGame(bool _clock) {
    ASSERT_TRUE(LayOut()) << "no layout";
    Island* home = islands->GetIsland(IslandManager::HOME_ISLAND_ID);
    ASSERT_TRUE(home);
    m_homeGround = home->GetPosition();
    // What the title's start plate switches: the game camera and the head-up display in place of
    // the title's camera, buttons and demo island.
    opening->m_mainCameraObj->SetActive(true);
    opening->m_openingSceneCameraObj->SetActive(false);
    for (const auto& ref : opening->m_OpeningButtonobjects)
        if (ref) ref->SetActive(false);
    for (const auto* list : {&opening->m_UIobjects, &opening->m_Buttonobjects})
        for (const auto& ref : *list)
            if (ref) ref->SetActive(true);
    for (engine::GameObject* demo :
         {opening->m_seagul.Get(), opening->m_demoAnimals.Get(), islands->GetDemoIsland()->gameObject()})
        demo->SetActive(false);
    hub->m_openingLayer->SetActive(false);
    // Fetched again: since the constructor read it, the title's camera has been switched off and
    // the game camera on.
    camera = hub->GetMainCamera();
    controller->Init();
    player->transform()->SetPosition(m_homeGround);
    controller->SetFollowUI();
    controller->ShowFollowUI();
    hub->m_nowScene = GameCommonManager::NOW_SCENE::GAME;
    hub->m_isGameOver = false;
    hub->ResetDayLight();
    hub->m_passTime = 0;
    hub->m_passTimeOld = 0;
    // Without the clock the tick counter starts a billion below zero, so no test's frames bring it
    // to a tick and the day stands still until TickOnce or StartRunAt sets it anew.
    hub->m_oneTimeCnt = _clock ? 0.0f : -1.0e9f;
    // The world items' template paths, as the run start sets them.
    pop->StartPop();
    m_inGame = true;
    // One frame of the run: the player has found its island.
    host.Step();
}

// ResetDayLight zeroes the clock, so the wanted time must be written after it. Both clock fields
// get the same value, so the jump leaves no difference between them, and the counter at 0 lets the
// clock run even if EnterGame had stopped it.
void MainSceneWorld::StartRunAt(uint32_t _clock, GameCommonManager::NOW_SCENE _scene) {
    if (!m_inGame) EnterGame(true);
    hub->ResetDayLight();
    hub->m_nowScene = _scene;
    hub->m_isGameOver = false;
    hub->m_passTime = _clock;
    hub->m_passTimeOld = _clock;
    hub->m_oneTimeCnt = 0.0f;
}

void MainSceneWorld::TickOnce() {
    // 0.95 plus the frame's 0.1 makes 1.05, just over 1, so the frame brings a tick whatever the
    // counter held before.
    hub->m_oneTimeCnt = 0.95f;
    host.Frame(0.1f);
}

uint32_t MainSceneWorld::Carry(Item::TYPE_ITEM _type, int _level, std::array<int, 5> _pote,
                               Item::TYPE_WEAPON _weapon) {
    Item item;
    item.Setup(_type, _weapon);
    item.m_level = _level;
    // _pote follows the order of POTENTIAL_KEYS; level and values are written after Setup so that
    // it cannot overwrite them.
    for (int i = 0; i < Item::POTENTIAL_NUM; ++i)
        item.SetPotential(Item::POTENTIAL_KEYS[static_cast<size_t>(i)], _pote[static_cast<size_t>(i)]);
    return items->AddItemToHaveList(item, false)->m_itemUniqID;
}

void MainSceneWorld::SetStamina(float _share) { status->SetMeterRate(CharaStatus::METER::STA, _share); }

void MainSceneWorld::SetTiredness(float _points) {
    // The status takes a share, not points: with a MAX_TRD of 100, 25 points would become 0.25.
    status->SetMeterRate(CharaStatus::METER::TRD, _points / status->MAX_TRD);
}

void MainSceneWorld::SetMeters(float _staPer, float _stock, float _trd) {
    SetStamina(_staPer);
    food->m_stockNumFloat = _stock;
    SetTiredness(_trd);
}

Popup* MainSceneWorld::NoticeAt(int _slot) {
    engine::GameObject* obj = slots->m_usingList()[static_cast<size_t>(_slot)].Get();
    return obj ? obj->GetComponent<Popup>() : nullptr;
}

int MainSceneWorld::PlayedOneShots() const {
    int n = 0;
    if (auto* out = engine::AudioSystem::nullOutput())
        for (const auto& p : out->played())
            if (p.oneShot) ++n;
    return n;
}

uint32_t MainSceneWorld::Carry(Item::TYPE_ITEM _type, Item::TYPE_WEAPON _weapon,
                               const std::function<void(Item&)>& _edit) {
    Item item;
    item.Setup(_type, _weapon);
    if (_edit) _edit(item);
    return items->AddItemToHaveList(item, false)->m_itemUniqID;
}

bool MainSceneWorld::LayOut(int _maxFrames) {
    WaitForPreloads();
    islands->LoadIslandTemplate();
    islands->ReCreateIslands();
    return host.RunUntil([this] { return islands->IsLoadedAllIsland(); }, _maxFrames);
}

std::vector<int> MainSceneWorld::CreatedIDs() const {
    std::vector<int> ids;
    for (const auto& ref : islands->m_createIslandList)
        if (ref) ids.push_back(ref->m_islandInfo->m_isLandID);
    return ids;
}

Island* MainSceneWorld::ShapeIsland(int _id, IslandInfo::IslandType _type, int _maxEnemies) {
    Island* island = islands->GetIsland(_id);
    // EXPECT, because a fatal assertion cannot be used in a method that returns a value; the
    // caller gets null and must check for it.
    EXPECT_TRUE(island) << "no island in slot " << _id << " in this layout";
    if (!island) return nullptr;
    island->m_islandInfo->m_islandType = _type;
    island->m_islandInfo->m_maxEnemyNum = _maxEnemies;
    return island;
}

void MainSceneWorld::EmptyIslandsBut(const std::vector<int>& _ids) {
    for (const auto& ref : islands->m_createIslandList)
        if (ref && std::find(_ids.begin(), _ids.end(), ref->m_islandInfo->m_isLandID) == _ids.end())
            ref->m_islandInfo->m_maxEnemyNum = 0;
}

EnemyAI* MainSceneWorld::Spawn(EnemyAI::TYPE_ENEMY _type, const glm::vec3& _pos) {
    auto tmpl = engine::Templates::Find(EnemyAI::GetEnemyResPath(_type));
    engine::GameObject* obj = engine::Instantiate(*tmpl, _pos, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EnemyAI* ai = obj->GetComponent<EnemyAI>();
    // Taken from the player, so the enemy belongs to the same island before the manager learns of
    // it.
    ai->GetCharaBase()->GetCharaStatus()->IslandID = status->IslandID;
    enemies->AddEnemy(ai);
    return ai;
}

EnemyAI* MainSceneWorld::AddEnemy(const glm::vec3& _pos, EnemyAI::TYPE_ENEMY _type) {
    EnemyAI* ai = Spawn(_type, _pos);
    // Only the AI component is off: the object is still there and registered, so the hub's Pause
    // still reaches it.
    ai->SetEnabled(false);
    return ai;
}

EnemyAI* MainSceneWorld::SpawnStill(EnemyAI::TYPE_ENEMY _type, const glm::vec3& _pos) {
    EnemyAI* ai = Spawn(_type, _pos);
    // Unlike AddEnemy this leaves the AI enabled, and it sets the pitfall flag before the step, so
    // that frame already runs with it.
    ai->m_isPitfalls = true;
    host.Step();
    return ai;
}

int MainSceneWorld::MeatCount() const {
    int n = 0;
    for (const auto& item : items->GetWorldItemList())
        if (item && item->m_item.GetItemType() == Item::TYPE_ITEM::MEAT) ++n;
    return n;
}

bool MainSceneWorld::Open(const EnemyAI* _ai) {
    return _ai->m_weapon->m_weaponCollider->enabled();
}

float MainSceneWorld::Now() const {
    return engine::Time::time;
}

engine::GameObject* MainSceneWorld::CardObj(int _i) const {
    return host.Find(std::string(kItemCards) + "/Card" + std::to_string(_i));
}

ItemUIInfo* MainSceneWorld::Card(int _i) const {
    engine::GameObject* obj = CardObj(_i);
    return obj ? obj->GetComponent<ItemUIInfo>() : nullptr;
}

ItemUIInfo* MainSceneWorld::CraftCard() const {
    return craft->m_nowPopupItemUIInfo.Get();
}

bool MainSceneWorld::CraftCardWaits() const {
    // A card may be up before it can be closed; it counts as waiting only once its close button is
    // active.
    ItemUIInfo* card = CraftCard();
    return card && card->m_buttons[CraftManager::CARD_BUTTON_CLOSE]->gameObject()->activeSelf();
}

// Each of the two waits has its own _maxFrames, so 100 allows up to 200 frames in all. False means
// that the card never came to wait or that the crafting did not end after the press.
bool MainSceneWorld::CloseCraftCard(int _maxFrames) {
    if (!host.RunUntil([this] { return CraftCardWaits(); }, _maxFrames)) return false;
    CraftCard()->m_buttons[CraftManager::CARD_BUTTON_CLOSE]->Press();
    return host.RunUntil([this] { return !craft->IsCrafting(); }, _maxFrames);
}
