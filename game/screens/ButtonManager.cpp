// The panel's handlers: attack and roll, the item screens with equip, recipe and tutorials, the
// house, the gates, the planting of a sword and the frame-rate toggle. Showing and hiding the
// buttons and the make-meat poll are in ButtonManagerButtons.cpp.
#include "game/screens/ButtonManager.h"

#include <optional>

#include "engine/app/Screen.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "game/characters/CharaBase.h"
#include "game/characters/GageManager.h"
#include "game/characters/PlayerController.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/effects/EffectManager.h"
#include "game/core/util/GameUtility.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/HighAndLowLayer.h"
#include "game/items/ItemLayer.h"
#include "game/items/ItemManager.h"
#include "game/items/PitfallsManager.h"
#include "game/items/SwordStone.h"
#include "game/world/HomeManager.h"
#include "game/world/Island.h"
#include "game/world/IslandManager.h"
#include "game/world/NextDayInfoLayer.h"

namespace {
constexpr int BG_2000 = static_cast<int>(GameCommonManager::ID_BLOCK_BG::BLOCK_BG_2000);
constexpr int BG_NONE = static_cast<int>(GameCommonManager::ID_BLOCK_BG::NONE);

// Screen sounds play at pitch 1, volume 0.5, at the main camera or at the main canvas.
void PlayMenuSE(AudioManager::ID_SE _se, bool _atCamera) {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    engine::Camera* cam = hub->GetMainCamera();
    const glm::vec3 at = _atCamera ? (cam ? cam->transform()->position() : glm::vec3(0.0f))
                                   : hub->m_mainCanvas->transform()->position();
    hub->m_audioManager->PlaySE(at, _se, 1.0f, 0.5f);
}

void PlayCancelAtCanvas() {
    PlayMenuSE(AudioManager::ID_SE::MENU_CANCEL, false);
}

Island* PlayerIsland(GameCommonManager* _hub) {
    return _hub->m_islandManager->GetPlayerIsland();
}
} // namespace

void ButtonManager::Awake() {
    engine::Application::targetFrameRate = m_FPS;
    m_itemButtonGroup = m_itemButton->gameObject()->ParentObject()->GetComponent<engine::ui::CanvasGroup>();
    // The next-day screen's skip button closes the screen through its own layout's listener; a
    // second listener here would close the night twice.
}

void ButtonManager::OnClick_attack() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    // The head-up buttons stay on screen over the house and the screens: a paused game takes no
    // action from them.
    if (hub->IsGamePause() || !m_player->IsEquipWeapon()) return;
    Island* island = PlayerIsland(hub);
    if (island && island->IsNearSwordStone() == 2) {
        hub->Pause();
        m_isItemLayerPause = true;
        OpenIsSwordSetPopup();
        return;
    }
    hub->GetPlayerController()->Attack();
}

void ButtonManager::OnClick_attack_002() {
    engine::Log::Info("OnClick attack001");
    GameCommonManager* hub = GameCommonManager::GetInstance();
    if (hub->IsGamePause() || !m_player->IsEquipWeapon()) return;
    const Item* equip = hub->m_itemManager->GetPlayerEquipItem();
    const Item::TYPE_WEAPON kind = equip ? equip->m_weaponType : Item::TYPE_WEAPON::NONE;
    if (kind == Item::TYPE_WEAPON::SWORD_001)
        m_player->AttackAnim(CharaBase::STATE_PLAYER::ATTACK_SWORD_COMBO_1);
    else if (kind == Item::TYPE_WEAPON::SPEAR_001)
        m_player->AttackAnim(CharaBase::STATE_PLAYER::ATTACK_SPEAR);
    EffectManager::PlayEffectNew(m_player->gameObject(), EffectManager::PARTICLE::LEFT_SLASH,
                                 glm::vec3(0.0f, 2.0f, 0.0f));
}

void ButtonManager::OnClick_rolling() {
    engine::Log::Info("OnClick rolling");
    if (GameCommonManager::GetInstance()->IsGamePause()) return;
    if (m_player->GetAnimState() == CharaBase::STATE_PLAYER::LONG_JUMP) return;
    m_player->LongJump();
}

void ButtonManager::OnClick_createMeets() {
    GameCommonManager::GetInstance()->m_pitfallsManager->CreateMeats();
}

void ButtonManager::OnClickChangeFPS() {
    // Any other rate the editor gave counts as the low one: the first tap goes to 60.
    m_FPS = m_FPS == FPS_HIGH ? FPS_LOW : FPS_HIGH;
    engine::Application::targetFrameRate = m_FPS;
}

void ButtonManager::OnClickOpenItemLayer() {
    if (GameCommonManager::GetInstance()->m_islandManager->m_isHolyCraftMode) return;
    OnClickSwordStoneItemButton();
}

void ButtonManager::OnClickSwordStoneItemButton() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    if (hub->IsGameOver()) return;
    // Opened over the house (or any other pause), closing must leave that pause alone.
    m_isItemLayerPause = !hub->IsGamePause();
    hub->Pause();
    hub->OpenItemLayer();
    hub->OpenCraftLayer();
    PlayMenuSE(AudioManager::ID_SE::MENU_OK, true);
}

void ButtonManager::OnClickCloseItemLayer() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    const bool inHouse = hub->m_homeManager && hub->m_homeManager->m_isInHouse;
    if (m_isItemLayerPause && !inHouse) hub->Resume();
    m_isItemLayerPause = false;
    hub->CloseItemLayer(true);
    hub->CloseCraftLayer(true);
    PlayMenuSE(AudioManager::ID_SE::MENU_CANCEL, true);
    IslandManager* islands = hub->m_islandManager.Get();
    islands->UpdateHolySwordInfoUI();
    if (islands->m_isHolyCraftMode) {
        Island* island = PlayerIsland(hub);
        if (island && island->m_swordStone) island->m_swordStone->PorottoSword(false, true);
    }
    islands->m_isHolyCraftMode = false;
}

void ButtonManager::OnClickEquip() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    if (hub->m_islandManager->m_isHolyCraftMode) return;
    ItemLayer* layer = hub->GetItemLayer();
    const Item selected = layer->m_selectItem;
    if (selected.m_itemType != Item::TYPE_ITEM::WEAPON) return;
    ItemManager* items = hub->m_itemManager.Get();
    const Item* equip = items->GetPlayerEquipItem();
    if (equip && equip->m_itemUniqID == selected.m_itemUniqID) return;
    m_player->RemoveWeapon();
    items->StartCoroutine(items->EquipWeaponCol(selected));
    // The resume is the close's: equipping inside the house must not wake the game behind it.
    layer->SetEquipWeaponMark();
    OnClickCloseItemLayer();
}

void ButtonManager::OnClickDashButton() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    if (!hub->m_nowWarpSystem) return;
    engine::Log::Info("OnClickDashButton: ゲートのダッシュ(WarpSystem)はまだありません");
}

void ButtonManager::OnClick_sleep() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    // The house is registered with the start island, not by the scene's wiring.
    if (!hub->m_homeManager || !hub->m_homeManager->m_canSleep) return;
    GameUtility::ShowBlackBG(BG_2000, 0.0f);
    hub->Pause();
    GameUtility::DestroyAllPopup();
    ShowNextDayLayer();
}

void ButtonManager::OnClick_homeMeats() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    ItemManager* items = hub->m_itemManager.Get();
    const Item* meat = items->GetItemByType(Item::TYPE_ITEM::HOME_MEATS);
    if (!meat) {
        engine::Log::Info("備蓄肉ありませんでした");
        return;
    }
    const float value = meat->m_value;
    const uint32_t id = meat->m_itemUniqID;
    hub->m_gageManager->STAHeal(value, true);
    items->DeleteHaveItem(id);
    if (hub->m_homeManager) hub->m_homeManager->DecHomeMeats(1);
    EffectManager::PlayCureEffect(hub->Player.Get(), EffectManager::PARTICLE::HOLY_LIGHT_UPDOWN_GREEN_FAST);
    m_meetAlert->SetActive(false);
}

void ButtonManager::OnClick_exitHome() {
    HomeManager* home = GameCommonManager::GetInstance()->m_homeManager.Get();
    // A second tap while the buttons shrink away would jump out of the house twice.
    if (home && home->m_isInHouse) home->ExitHome();
}

void ButtonManager::OnClick_god() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    HighAndLowLayer* layer = hub->m_highAndLowLayer.Get();
    if (!layer) {
        engine::Log::Info("OnClick_god: ルーレットの試作画面がありません");
        return;
    }
    layer->gameObject()->SetActive(true);
    layer->Show();
}

void ButtonManager::OnClickOpenItemTutorial() {
    PlayMenuSE(AudioManager::ID_SE::MENU_OK, false);
    // The pages carry their own texts; the second lies on the first and is read first.
    const glm::vec3 at(0.0f, 160.0f, 0.0f);
    GameUtility::ShowPopupByName(TUTORIAL_ITEM, "", "", PlayCancelAtCanvas, nullptr, at, BG_2000);
    GameUtility::ShowPopupByName(TUTORIAL_ITEM_1, "", "", PlayCancelAtCanvas, nullptr, at, BG_NONE);
}

void ButtonManager::OnClickOpenRecipeLayer() {
    PlayMenuSE(AudioManager::ID_SE::MENU_OK, false);
    GameCommonManager* hub = GameCommonManager::GetInstance();
    hub->GetBlockBG(GameCommonManager::ID_BLOCK_BG::BLOCK_BG_2000)->SetActive(true);
    engine::GameObject* recipe = hub->GetItemLayer()->m_itemRecipeLayer.Get();
    if (!recipe) {
        engine::Log::Info("OnClickOpenRecipeLayer: レシピ画面がありません");
        return;
    }
    recipe->SetActive(true);
    GameUtility::Boyon(recipe, 0.2f, 1.1f, 1.0f, 0.0f, 1.0f);
}

void ButtonManager::OnClickCloseRecipeLayer() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    hub->GetBlockBG(GameCommonManager::ID_BLOCK_BG::BLOCK_BG_2000)->SetActive(false);
    if (engine::GameObject* recipe = hub->GetItemLayer()->m_itemRecipeLayer.Get())
        GameUtility::Shun(recipe, 0.2f, 0.0f, true);
    PlayMenuSE(AudioManager::ID_SE::MENU_CANCEL, false);
}

void ButtonManager::OpenIsSwordSetPopup() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    const bool lastDay = GameCommonManager::s_gameMode == GameCommonManager::GAME_MODE::DAYS_LIMIT &&
                         hub->m_passDay >= GameCommonManager::MAX_DAY;
    if (!lastDay) {
        SwordSetAndOpenWeaponMenu();
        return;
    }
    engine::Ref<ButtonManager> self = this;
    GameUtility::ShowPopup(
        TEXT_LAST_CRAFT, "",
        [self] {
            PlayMenuSE(AudioManager::ID_SE::MENU_OK, false);
            if (self) self->SwordSetAndOpenWeaponMenu();
        },
        [self] {
            PlayMenuSE(AudioManager::ID_SE::MENU_CANCEL, false);
            if (self) self->m_isItemLayerPause = false;
            GameCommonManager::GetInstance()->Resume();
        });
}

void ButtonManager::SwordSetAndOpenWeaponMenu() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    hub->m_islandManager->m_isHolyCraftMode = true;
    DeactiveSwordBtn();
    PlayMenuSE(AudioManager::ID_SE::MENU_OK, false);
    Island* island = PlayerIsland(hub);
    SwordStone* stone = island ? island->m_swordStone.Get() : nullptr;
    const Item* equip = hub->m_itemManager->GetPlayerEquipItem();
    std::optional<Item> holy;
    if (equip && equip->m_weaponType == Item::TYPE_WEAPON::SWORD_HOLY_001) holy = *equip;
    if (stone) {
        stone->SetSwordAndShowItemLayer(std::move(holy));
        return;
    }
    // Near a pedestal is asked before planting, so only a pedestal gone meanwhile lands here.
    hub->OpenItemLayer();
    hub->OpenCraftLayer();
}

void ButtonManager::ShowNextDayLayer() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    hub->m_nextDayInfoLayer->ShowLayer();
    GameUtility::ShowObjAfterBlackFade(hub->m_nextDayInfoLayer->gameObject());
}
