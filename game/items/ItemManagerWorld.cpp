// The per-frame walk over the world items: rot, fall and pick-up.
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/characters/CharaBase.h"
#include "game/characters/PlayerController.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/effects/EffectManager.h"
#include "game/core/ui/FlgManager.h"
#include "game/core/util/GameUtility.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/ItemManager.h"
#include "game/items/ItemPopManager.h"
#include "game/items/MushroomManager.h"
#include "game/world/HomeManager.h"
#include "game/world/IslandManager.h"

namespace {
bool IsMeat(Item::TYPE_ITEM _type) {
    return _type == Item::TYPE_ITEM::MEAT || _type == Item::TYPE_ITEM::HOME_MEATS;
}
} // namespace

// Each item meets at most one outcome per frame, tested in the order rot, fall, pick-up. An item
// whose time has run out is therefore removed even when the player stands on it.
void ItemManager::UpdateLocal(float /*_deltaTime*/) {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    CharaBase* player = m_playerRef.Get();
    // From the end, so removals during the walk never skip an item.
    for (size_t i = m_itemList.size(); i-- > 0;) {
        // One call may take more than one entry out of the list, so the index is checked again
        // before use.
        if (i >= m_itemList.size()) continue;
        WorldItem* item = m_itemList[i].Get();
        // Items already being picked up are left to their own flight; otherwise they could rot or
        // be collected a second time.
        if (!item || item->IsPicking()) continue;
        engine::Transform* t = item->transform();

        if (item->m_remainTimeGage && item->m_remainTimeGage->GetRemainTime() <= 0.0f) {
            // The animated removal keeps the object alive while it shrinks, so its type and
            // position can still be used for the meat effect below.
            DeleteWorldItem(item, true);
            if (IsMeat(item->m_item.m_itemType))
                EffectManager::PlayEffectNew(item->gameObject(), EffectManager::PARTICLE::ENEMY_DEATH,
                                             glm::vec3(0.0f, 3.0f, 0.0f), std::nullopt, false, glm::vec3(0.7f), 0.8f);
            continue;
        }
        if (t->position().y <= FALL_HEIGHT) {
            engine::Log::Warn("アイテムが奈落落ちしてたので消しました " + item->m_item.m_name);
            // Read before the removal, because the unanimated path destroys the object at once and
            // the refill below still needs the island.
            const int islandID = item->m_item.m_islandID;
            DeleteWorldItem(item, false);
            hub->m_ItemPopManager->PopIfNumUnder(islandID, false);
            continue;
        }
        if (!item->m_item.m_canGet) continue;
        const glm::vec3 d = t->position() - player->transform()->position();
        // m_getDir is compared with the squared distance, so a value of 4 means a reach of 2
        // units.
        if (d.x * d.x + d.y * d.y + d.z * d.z <= item->m_item.m_getDir) PickUp(item);
    }
}

// Carries out a pick-up: the record joins the carried list, the object starts its pick-up and
// leaves the world list, and then the notices and counters that depend on the new counts are
// updated.
void ItemManager::PickUp(WorldItem* _item) {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    // A copy, so the checks and the switch below do not depend on the object once it has been
    // removed.
    const Item record = _item->m_item;
    // Food is not carried; everything else gets a fresh id, whatever id the world record had.
    if (!Item::HasType(record.m_itemType, Item::TYPE_ITEM::FOOD)) AddItemToHaveList(record, false);
    _item->Done();
    _item->GetItem(hub->Player.Get());
    DeleteWorldItem(_item, true);
    ItemPopManager* pop = hub->m_ItemPopManager.Get();
    pop->DelPopItem(_item);

    // An item island running low.
    Island* island = hub->m_islandManager->GetIsland(hub->GetPlayerController()->islandID_now);
    // The count is taken after the removal and tested for equality, so the notice appears when it
    // reaches the mark, not on each pick-up below it. A maximum of 12 gives 2.4, cut to 2. The
    // island is the one the player is on, and the home island is left out.
    if (island && island->m_islandInfo && island->m_islandInfo->m_isLandID != IslandManager::HOME_ISLAND_ID &&
        island->m_islandInfo->m_islandType == IslandInfo::IslandType::ITEM_IDLAND &&
        pop->GetItemNum(island->m_islandInfo->m_isLandID) ==
            static_cast<int>(static_cast<float>(island->m_islandInfo->m_itemMaxNum) * 0.2f))
        GameUtility::ShowFlavorText(TEXT_FEW_ITEMS, 1.0f);

    // The carried list already holds the new item here, so the refreshed buttons can count it.
    switch (record.m_itemType) {
    case Item::TYPE_ITEM::MUSHROOM_COMEON:
        hub->m_mushroomManager->UpdateMushroomInfo();
        break;
    case Item::TYPE_ITEM::PITFALLS:
        hub->m_pitfallsBtnManager->UpdateMushroomInfo();
        break;
    case Item::TYPE_ITEM::FIRE_PLACE:
        hub->m_firePlaceManager->UpdateMushroomInfo();
        break;
    case Item::TYPE_ITEM::WARA:
        hub->m_waraManager->UpdateMushroomInfo();
        break;
    case Item::TYPE_ITEM::HOME_MEATS: {
        // The house comes with the start island, not with the scene's wiring.
        if (hub->m_homeManager) {
            ++hub->m_homeManager->m_remainHomeMeats;
            hub->m_homeManager->UpdateHomeMeatsText();
        }
        GameUtility::ShowPopupNoneBtnAtConstPos(3, TEXT_HOME_MEATS, 3.0f, 0.0f, 1);
        if (FlgManager::InputFlg(TUTORIAL_MEAT)) {
            // Paused before the popup opens; the matching Resume sits only in close, which is why
            // both handlers receive it.
            hub->Pause();
            // Whichever button the tutorial offers closes it and resumes.
            auto close = [] {
                AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_CANCEL);
                GameCommonManager::GetInstance()->Resume();
            };
            GameUtility::ShowPopupByName(TUTORIAL_MEAT, "hoge", "", close, close,
                glm::vec3(0.0f), static_cast<int>(GameCommonManager::ID_BLOCK_BG::BLOCK_BG_2000));
        }
        break;
    }
    default:
        break;
    }
}
