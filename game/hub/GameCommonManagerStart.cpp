// The hub's creation step and the run start: StartGame, the thirteen steps of StartGameCol, the cats
// and the starter items.
#include <algorithm>
#include <string>

#include "engine/app/Screen.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "game/characters/CharaBase.h"
#include "game/characters/EnemyManager.h"
#include "game/characters/EnemyPopManager.h"
#include "game/characters/FoodManager.h"
#include "game/characters/GageManager.h"
#include "game/characters/PlayerController.h"
#include "game/core/ui/ConstPosManager.h"
#include "game/core/ui/DebugManager.h"
#include "game/hub/GameCommonManager.h"
#include "game/core/util/GameUtility.h"
#include "game/core/util/ResourceManager.h"
#include "game/core/save/SaveLoad.h"
#include "game/items/CraftLayer.h"
#include "game/items/CraftManager.h"
#include "game/items/ItemManager.h"
#include "game/items/ItemPopManager.h"
#include "game/items/MushroomManager.h"
#include "game/items/PitfallsManager.h"
#include "game/screens/ButtonManager.h"
#include "game/screens/Network.h"
#include "game/screens/OpeningScene.h"
#include "game/screens/PurchaseManager.h"
#include "game/world/EndingFlgManager.h"
#include "game/world/EndingLayer.h"
#include "game/world/EndingManager.h"
#include "game/world/HomeManager.h"
#include "game/world/Island.h"
#include "game/world/IslandManager.h"
#include "game/world/MiniWorldMap.h"
#include "game/world/NextDayInfoLayer.h"
#include "game/world/SkyboxManager.h"

namespace {
// Where the player wakes up on the start island, and how it lies there.
const glm::vec3 PLAYER_START_OFFSET(11.0f, 0.5f, -13.0f);
// Step 11 of the start turns the pitch back to 0 and keeps whatever yaw the player then has, so
// the 75 degrees also set the way it faces once it stands.
const glm::vec3 PLAYER_START_EULER(12.3f, 75.0f, 0.0f);

// The offset counts from the player's position at the moment of the drop, along the world axes:
// the player's yaw does not turn it.
struct StarterItem {
    Item::TYPE_ITEM type;
    glm::vec3 offset;
};
// One entry makes one item, so HOME_MEATS standing here twice gives two of them. Each starts 10
// units above the player's own height.
const StarterItem STARTER_ITEMS[] = {
    {Item::TYPE_ITEM::STONE, {-5.0f, 10.0f, 6.0f}},
    {Item::TYPE_ITEM::BLANCH, {-10.0f, 10.0f, 8.0f}},
    {Item::TYPE_ITEM::HOME_MEATS, {-15.0f, 10.0f, 9.0f}},
    {Item::TYPE_ITEM::HOME_MEATS, {-16.0f, 10.0f, 10.0f}},
    {Item::TYPE_ITEM::MEAT, {-13.0f, 10.0f, 10.0f}},
};

// A missing manager gives a warning and a null here, not a stop. Awake fills all its manager
// fields this way first, and CheckWiring then ends the program with the names of the required ones
// that stayed empty.
template <class T> engine::Ref<T> Sibling(engine::GameObject* _obj) {
    T* c = _obj->GetComponent<T>();
    if (!c) engine::Log::Warn(ReadableTypeName(typeid(T)) + " がハブのオブジェクトにありません");
    return c;
}
} // namespace

// The order matters: the sibling lookups come before CheckWiring, which counts their fields as
// missing while they are null, and the lines after the check use the four bars without looking at
// the pointers.
void GameCommonManager::Awake() {
    m_debugCanvasObj->SetActive(false);
    // Developer lines off, as the game ships; the platform's warnings and errors (a damaged save
    // among them) still reach stderr and the log file.
    engine::Log::SetEnabled(false);
    // From here GetInstance answers with this hub, although the manager fields below are still
    // empty until their lookups have run.
    RegisterInstance();
    // The managers beside the hub.
    engine::GameObject* self = gameObject();
    m_debugManager = Sibling<DebugManager>(self);
    m_gageManager = Sibling<GageManager>(self);
    m_itemManager = Sibling<ItemManager>(self);
    m_ItemPopManager = Sibling<ItemPopManager>(self);
    m_enemyPopManager = Sibling<EnemyPopManager>(self);
    m_enemyManager = Sibling<EnemyManager>(self);
    m_resManager = Sibling<ResourceManager>(self);
    m_craftManager = Sibling<CraftManager>(self);
    m_foodManager = Sibling<FoodManager>(self);
    m_islandManager = Sibling<IslandManager>(self);
    m_constPosManager = Sibling<ConstPosManager>(self);
    m_purchaseManger = Sibling<PurchaseManager>(self);
    m_pitfallsManager = Sibling<PitfallsManager>(self);
    m_skyBoxManager = Sibling<SkyboxManager>(self);
    m_endingManager = Sibling<EndingManager>(self);
    CheckWiring();
    // The quick-place bars' kinds.
    m_mushroomManager->m_itemType = Item::TYPE_ITEM::MUSHROOM_COMEON;
    // Step 8 of the start handles all four bars as MushroomManager, so each one needs its own item
    // kind here.
    m_pitfallsBtnManager->m_itemType = Item::TYPE_ITEM::PITFALLS;
    m_firePlaceManager->m_itemType = Item::TYPE_ITEM::FIRE_PLACE;
    m_waraManager->m_itemType = Item::TYPE_ITEM::WARA;
    // Occluder fading.
    m_layerMask = engine::LayerMask::GetMask("TREE");
    // One material serves all faded objects: AlphaObject puts it on their renderers and
    // ResetShader puts the remembered ones back. Changing its properties changes each object faded
    // at that time.
    m_transMat = engine::Material::Create("Custom/DitherTransparent");
    // The player's name and backend record ids.
    Network::s_userName = SaveLoad::LoadUserNameOrDefault();
    Network::s_userInfo_obj_id = SaveLoad::Load<std::string>(SaveLoad::SAVE_KEY::OBJ_ID_USER_DATA);
    Network::s_weaponScore_obj_id = SaveLoad::Load<std::string>(SaveLoad::SAVE_KEY::OBJ_ID_WEAPON_DATA);
}

void GameCommonManager::StartGame() {
    // One run start at a time: a second tap while it works would run two routines over one run.
    if (m_startGameRoutine.IsRunning()) {
        engine::Log::Info("StartGame: 開始処理中なので無視します");
        return;
    }
    if (OpeningScene::SIZE_DEFAULT_HEIGHT > 0) {
        // The height is held to 1332 and the width shrinks by the same factor. A recorded 1440 x
        // 2664 gives a scale of 0.5 and so 720 x 1332; a height of 1000 would give 1.332, which
        // min cuts to 1, so a small screen is not enlarged.
        const float scale = std::min(1.0f, 1332.0f / static_cast<float>(OpeningScene::SIZE_DEFAULT_HEIGHT));
        engine::Screen::SetResolution(
            static_cast<int>(static_cast<float>(OpeningScene::SIZE_DEFAULT_WIDTH) * scale),
            static_cast<int>(static_cast<float>(OpeningScene::SIZE_DEFAULT_HEIGHT) * scale), true, 15);
    } else {
        // The title never recorded the screen: keep the resolution rather than set 0 x 0.
        engine::Log::Warn("StartGame: 画面サイズが記録されていません");
    }
    // Comes before the routine starts, because step 1 may show the save notice and a later sweep
    // could take that away too.
    GameUtility::DestroyAllPopup();
    // The handle is what the guard at the top asks, so a start that is not stored here would not
    // block a second tap.
    m_startGameRoutine = StartCoroutine(StartGameCol());
}

// Looks the slider up on each call and does nothing when the overlay has none. The start passes
// fractions from 0 to 1.
void GameCommonManager::SetLoadingBar(float _value) {
    engine::GameObject* sliderObj = m_loadingImage->Find("Slider");
    if (auto* slider = sliderObj ? sliderObj->GetComponent<engine::ui::Slider>() : nullptr)
        slider->SetValue(_value);
}

// May be null while the island service has not made the island yet. Step 4 then falls back to the
// origin, so a new caller should expect null as well.
Island* GameCommonManager::StartIsland() const {
    return m_islandManager->GetIsland(OpeningScene::IDX_START_ISLAND);
}

// Each step writes its number to m_startStep before it works, so the field shows where a start
// hangs: a value that stays at 3 means the preloads have not finished. The steps build on each
// other, and the short waits between them give the overlay frames in which to draw the moved bar.
engine::Routine GameCommonManager::StartGameCol() {
    engine::GameObject* sliderObj = m_loadingImage->Find("Slider");
    auto* group = m_loadingImage->GetComponent<engine::ui::CanvasGroup>();
    // Step 10 needs the slider and the group again after many waits, during which either could be
    // destroyed. The raw pointers are used only before the first wait; after it, these references
    // are tested instead.
    engine::Ref<engine::GameObject> sliderRef = sliderObj;
    engine::Ref<engine::ui::CanvasGroup> groupRef = group;

    // 1. The loading overlay.
    m_startStep = 1;
    // Also decides the music: ChooseBGMbyDay answers with the boss track for as long as the scene
    // is BOSS, whatever the day.
    m_nowScene = NOW_SCENE::GAME;
    if (sliderObj) sliderObj->SetActive(true);
    SetLoadingBar(0.0f);
    // The fade in step 10 of an earlier run left the alpha at 0, so without this the overlay would
    // come up invisible.
    if (group) group->alpha = 1.0f;
    m_loadingImage->SetActive(true);
    if (group) engine::DOFade(group, 1.0f, 0.2f);
    // Over the loading overlay, gone before the first tutorial.
    if (const auto notice = SaveLoad::SaveTroubleNotice())
        GameUtility::ShowPopupNoneBtnAtConstPos(SAVE_NOTICE_SLOT, *notice, SAVE_NOTICE_TIME, 0.0f, 2);
    co_await engine::Wait(0.2f);

    // 2. The run's values.
    m_startStep = 2;
    m_score = 0.0f;
    // 0 stands for no sword yet. UpdateBestWeaponID counts it as 0 points, so the first sword
    // worth more than that takes the place.
    m_weaponScoreWeaponID = 0;
    m_passDay = 1;
    ResetDayLight();
    m_text_age->text = std::to_string(m_passDay);
    m_nextDayInfoLayer->Init();
    m_endingLayer->Init();
    EndingFlgManager::ResetRunFlags();

    // 3. All preloads done (failed ones count as done).
    m_startStep = 3;
    // Looks once a frame with no time limit; the bar stays at 0 until the preloads report done.
    while (!m_resManager->IsResLoaded())
        co_await engine::NextFrame();
    SetLoadingBar(0.2f);
    co_await engine::Wait(0.1f);

    // 4. The day's islands and the player on the start island.
    m_startStep = 4;
    m_islandManager->LoadIslandTemplate();
    m_islandManager->ReCreateIslands();
    // Optional: the island service hands the house over when it makes the start island.
    if (m_homeManager)
        m_homeManager->Init();
    else
        engine::Log::Info("StartGameCol: no house yet (the island service makes it with the start island)");
    ChangeButtonsPos();
    Island* startIsland = StartIsland();
    if (!startIsland) engine::Log::Info("StartGameCol: no start island yet; the player wakes at the origin");
    // Copied by value and used again in step 10, where the cats gather around this point. With no
    // island yet, both the player and the cats are placed around the origin.
    const glm::vec3 islandPos = startIsland ? startIsland->GetPosition() : glm::vec3(0.0f);
    GetPlayerController()->Init();
    // The follow UI stays hidden through the loading and the waking scene; step 12 sets it up and
    // shows it again.
    GetPlayerController()->HideFollowUI();
    // With the island at (100, 0, 50) the player lands at (111, 0.5, 37).
    Player->transform()->SetPosition(islandPos + PLAYER_START_OFFSET);
    Player->transform()->SetEulerAngles(PLAYER_START_EULER);
    GetPlayer()->PlayAnimForce(CharaBase::STATE_PLAYER::IDLE, false, true);
    SetLoadingBar(0.3f);
    co_await engine::Wait(0.1f);

    // 5. Every island exists.
    m_startStep = 5;
    while (!m_islandManager->IsLoadedAllIsland())
        co_await engine::NextFrame();
    SaveLoad::m_uniqIDDic.clear();
    SetLoadingBar(0.4f);
    co_await engine::Wait(0.1f);

    // 6. Enemies of the day.
    m_startStep = 6;
    GetPlayer()->RemoveWeapon();
    m_enemyPopManager->m_monster_field_level = 0;
    // The old enemies go before the spawner starts; clearing afterwards could take the new ones as
    // well.
    m_enemyManager->ClearAllEnemy();
    // Kept so that a return to the title can stop the spawner too: it runs on its own object.
    m_enemyPopRoutine = m_enemyPopManager->StartCoroutine(m_enemyPopManager->PopAllEnemyCol(false));
    // The world items wait until the spawner is through. The bar is not moved in this step, so it
    // rests at 0.4 until step 7 ends.
    co_await m_enemyPopRoutine;

    // 7. World items and the island panels.
    m_startStep = 7;
    // Same order as with the enemies: the last run's items are cleared first, then the new ones
    // are popped.
    m_itemManager->ClearItems();
    m_ItemPopManager->StartPop();
    m_ItemPopManager->PopAllItems();
    m_miniWorldMap->UpdateIslandInfoSymple(OpeningScene::IDX_START_ISLAND);
    m_miniWorldMap->UpdateIslandArrowIcon(OpeningScene::IDX_START_ISLAND);
    // Asked for again rather than reusing the pointer from step 4, which may have been null; step
    // 5 has since waited for the islands to load.
    m_islandManager->UpdateIslandUIInfo(StartIsland());
    SetLoadingBar(0.6f);
    co_await engine::Wait(0.1f);

    // 8. The player's body and the screens back to a fresh run.
    m_startStep = 8;
    m_foodManager->ClearFoodStock();
    GetPlayer()->HealAll(false);
    if (m_homeManager) m_homeManager->m_canSleep = false; // optional, as above
    // The game over and title screens are switched off while the overlay still covers them, so the
    // change is not seen.
    m_gameOverLayer->SetActive(false);
    m_openingLayer->SetActive(false);
    m_craftManager->ResetMargeItem();
    m_craftLayer->ResetLayer();
    for (MushroomManager* bar :
         {m_mushroomManager.Get(), m_pitfallsBtnManager.Get(), m_firePlaceManager.Get(), m_waraManager.Get()})
        bar->UpdateMushroomInfo();
    if (m_buttonManager->m_itemButtonGroup)
        m_buttonManager->m_itemButtonGroup->gameObject()->SetActive(false);
    SetLoadingBar(0.8f);
    co_await engine::Wait(0.1f);

    // 9. The bar full.
    m_startStep = 9;
    SetLoadingBar(1.0f);
    co_await engine::Wait(0.1f);

    // 10. The overlay fades, the day's table, the cats, and the player lies on the beach.
    m_startStep = 10;
    // NUM asks for the day's own choice. Step 1 set the scene to GAME and step 2 the day to 1, so
    // this comes to BGM2, and nothing restarts if that is already playing.
    PlayBGMbyDay(AudioManager::ID_BGM::NUM);
    if (sliderRef) sliderRef->SetActive(false);
    if (groupRef) {
        engine::Ref<engine::GameObject> overlay = m_loadingImage;
        // The callback sits at 0.6 seconds, the length of the fade, so the overlay switches off as
        // it reaches alpha 0. Change both numbers together: an earlier callback would cut the fade
        // short. The lambda holds the overlay alone, not the hub.
        m_loadingFadeSequence =
            engine::Tweens::NewSequence()
                .Append(engine::DOFade(groupRef.Get(), 0.0f, 0.6f).SetEase(engine::Ease::Linear))
                .InsertCallback(0.6f, [overlay] {
                    if (overlay) overlay->SetActive(false);
                });
    } else {
        // Without a canvas group there is nothing to fade, so the overlay goes at once.
        m_loadingImage->SetActive(false);
    }
    m_textLoader = std::make_shared<LoadCSV>();
    m_textLoader->Load(TEST_TABLE);
    ReleaseCats(islandPos);
    engine::Camera* cam = GetMainCamera();
    // With no main camera the sound plays from the origin instead of being dropped.
    m_audioManager->PlaySE(cam ? cam->transform()->position() : glm::vec3(0.0f), AudioManager::ID_SE::BIRD,
                           1.0f, 0.5f);
    GetPlayer()->PlayAnimForce(CharaBase::STATE_PLAYER::DIE_UP, true, true);
    co_await engine::Wait(3.0f);

    // 11. It stands up.
    m_startStep = 11;
    GetPlayer()->PlayAnimForce(CharaBase::STATE_PLAYER::IDLE, true, true);
    engine::Transform* t = Player->transform();
    // The turn lasts one second, just like the wait after it, so step 12 finds the player upright.
    // Only the yaw is kept: (12.3, 75, 0) ends as (0, 75, 0).
    engine::DOLocalRotate(t, glm::vec3(0.0f, t->localEulerAngles().y, 0.0f), 1.0f);
    co_await engine::Wait(1.0f);

    // 12. The run is on.
    m_startStep = 12;
    m_isGameOver = false;
    StartTutorial();
    GetPlayerController()->SetFollowUI();
    GetPlayerController()->ShowFollowUI();
    // Comes after the player has its final place, since the drop points are measured from it.
    DropStarterItems();
    GameUtility::ShowFlavorText(TEXT_WAKE_UP, 2.0f);
    co_await engine::Wait(0.5f);

    // 13. The first tutorial.
    m_startStep = 13;
    // The pause holds until the popup's callback below calls Resume, so a popup closed without
    // that callback would leave the game paused.
    Pause();
    // The popup may outlive the hub, so the callback holds a reference it can test instead of a
    // bare this.
    engine::Ref<GameCommonManager> self = this;
    GameUtility::ShowPopupByName(
        TUTORIAL_HP, "hoge", "",
        [self] {
            if (!self) return;
            self->m_audioManager->PlaySE(self->m_mainCanvas->transform()->position(),
                                         AudioManager::ID_SE::MENU_CANCEL, 1.0f, 0.5f);
            self->Resume();
            if (self->m_buttonManager->m_itemButtonGroup)
                GameUtility::Boyon(self->m_buttonManager->m_itemButtonGroup->gameObject(), 0.2f, 1.2f, 0.8f);
        },
        nullptr, glm::vec3(0.0f), static_cast<int>(ID_BLOCK_BG::BLOCK_BG_2000));
}

// Makes all bought cats at once but hidden, then lets one sequence show them one after the other.
// The island position is the one taken in step 4.
void GameCommonManager::ReleaseCats(const glm::vec3& _islandPos) {
    // Before the title loaded the wallet, the saved one counts.
    const int n = m_purchaseManger->EnsurePurchaseInfo().cat_num;
    if (n <= 0) return;
    // The pause before cat i is i * 0.5 seconds and the pauses add up: four cats appear after 0,
    // 0.5, 1.5 and 3 seconds, so the gaps grow.
    engine::Sequence seq = engine::Tweens::NewSequence();
    for (int i = 0; i < n; ++i) {
        // The 6 is the length of CAT_TEMPLATES; a longer table needs this bound raised too, or its
        // new entries are not picked.
        const std::string& tmpl = CAT_TEMPLATES[static_cast<size_t>(engine::Random::Range(0, 6))];
        const float s = engine::Random::Range(1.5f, 2.5f);
        // Whole-number steps around the island's position, half a unit up. Nothing keeps two cats
        // from drawing the same spot.
        const glm::vec3 pos = _islandPos + glm::vec3(static_cast<float>(engine::Random::Range(-8, 8)), 0.5f,
                                                     static_cast<float>(engine::Random::Range(-8, 5)));
        const float yaw = static_cast<float>(engine::Random::Range(0, 360));
        engine::GameObject* cat = GameUtility::CreateObject(tmpl, pos, glm::vec3(s), yaw);
        // The intervals add up, so a cat that could not be made still keeps the others' timing.
        seq.AppendInterval(static_cast<float>(i) * 0.5f);
        if (!cat) continue;
        cat->SetActive(false);
        m_enemyManager->m_noneEnemyAnimlList.push_back(cat);
        // A cat can be destroyed before its turn comes, so the callback tests a reference and then
        // skips it.
        engine::Ref<engine::GameObject> catRef = cat;
        seq.AppendCallback([catRef] {
            if (catRef) catRef->SetActive(true);
        });
    }
}

// Reads the player's position anew for each item. With the player at (111, 0.5, 37) the stone
// starts at (106, 10.5, 43).
void GameCommonManager::DropStarterItems() {
    Island* island = StartIsland();
    for (const StarterItem& item : STARTER_ITEMS) {
        const glm::vec3 base = Player->transform()->position();
        m_ItemPopManager->PopObj(island, item.type, Item::TYPE_WEAPON::NONE, true, true, std::nullopt,
                                 base + item.offset, true, true, -1);
    }
}

// Returns at once; the text comes three seconds later. The callback captures nothing, so it does
// not depend on the hub still being there.
void GameCommonManager::StartTutorial() {
    m_startTutorialSequence = engine::Tweens::NewSequence().AppendInterval(3.0f).AppendCallback(
        [] { GameUtility::ShowPopupNoneBtnAtConstPos(1, TEXT_START_TUTORIAL, 10.0f, 0.0f, 0); });
}

void GameCommonManager::ChangeButtonsPos() {
    const bool left = SaveLoad::Load<int>(SaveLoad::SAVE_KEY::SETTING_BUTTON_IS_LEFT) == 1;
    // Mirroring is a flip, not a fixed place, so it may run only when the setting differs from the
    // side now shown. Without this test each new run would throw the buttons to the other side.
    if (left == m_isSetButtonLeft) return;
    m_isSetButtonLeft = left;
    // Negating the local x moves a button from 120 to -120 and a second flip brings it back, so
    // the original places need not be stored. It relies on the parent's origin being the mirror
    // line.
    for (engine::GameObject* child : m_buttonsParent->ChildObjects()) {
        engine::Transform* t = child->transform();
        glm::vec3 p = t->localPosition();
        p.x = -p.x;
        t->SetLocalPosition(p);
    }
}
