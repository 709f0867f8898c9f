// The craft routine, merge-all and the result card's entry points.
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "game/characters/CharaBase.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/save/SaveLoad.h"
#include "game/core/util/GameUtility.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/CraftLayer.h"
#include "game/items/CraftManager.h"
#include "game/items/ItemLayer.h"
#include "game/items/ItemManager.h"
#include "game/items/ItemPopManager.h"
#include "game/items/MushroomManager.h"
#include "game/items/Roulette.h"

// Slot 0 holds the item that is kept and improved, slot 1 the material. The flag drops only once
// both slots resolve to items, so a press with an empty slot leaves crafting available, while a
// second press during a running craft returns at the first line.
void CraftManager::MeargeItem(bool _isRoulette) {
    if (!m_isMargeOK) return;
    const Item* item1 = GetSlotItem(0);
    const Item* item2 = GetSlotItem(1);
    if (!item1 || !item2) {
        engine::Log::Info("アイテムがセットされていない");
        return;
    }
    m_isMargeOK = false;
    MeargeFixItem(*item1, *item2, _isRoulette);
}

// Needs a prediction in m_preItemInfo and checks it before closing the screens, since the routine
// reopens them only if it gets past its own check.
void CraftManager::MeargeFixItem(const Item& _item1, const Item& _item2, bool _isRoulette) {
    if (!m_preItemInfo || m_preItemInfo->m_itemType == Item::TYPE_ITEM::NONE) {
        engine::Log::Info("マージ予測結果を持っていなかった");
        return;
    }
    GameCommonManager* hub = GameCommonManager::GetInstance();
    hub->CloseItemLayer(false);
    hub->CloseCraftLayer(false);
    m_craftRoutine = StartCoroutine(StartCraftItem(_item1, _item2, _isRoulette, true));
}

// Both items are taken by value: the routine lives across frames, and the list records behind them
// are deleted near its end. MeargeFixItem starts it with the display, MergeTwoItems without, and
// since the latter skips MeargeFixItem, the prediction is checked here again.
engine::Routine CraftManager::StartCraftItem(Item _item1, Item _item2, bool _isRoulette, bool _showUI) {
    if (!m_preItemInfo || m_preItemInfo->m_itemType == Item::TYPE_ITEM::NONE) {
        engine::Log::Info("マージ予測結果を持っていなかった");
        co_return;
    }
    // A copy, so that this craft keeps its prediction even if the member changes while the routine
    // waits.
    const Item preview = *m_preItemInfo;
    GameCommonManager* hub = GameCommonManager::GetInstance();
    GameUtility::DestroyAllPopup();
    if (_showUI) AudioManager::PlayScreenSE(AudioManager::ID_SE::KANKAN);

    Item::PotentialDic rows;
    // Only potentials of 1 or more in the material become roulette rows. A material with 3, 0 and
    // 1 gives two rows; one with zeros alone skips the roulette, leaves gains empty, and the
    // result keeps item1's values.
    for (const auto& [key, value] : _item2.GetPotentialDic())
        if (value >= 1) rows.Set(key, value);
    Item::PotentialDic gains;
    m_margeItemPotentialChecked = Item::PotentialDic();

    if (rows.Size() > 0) {
        const int rowNum = static_cast<int>(rows.Size());
        engine::Ref<engine::GameObject> popup;
        engine::Ref<Roulette> shown;
        if (_showUI) {
            popup = ItemLayer::ShowMargeItemPopUp(preview, std::string(), m_isDiffHolySword, false, 0.0f,
                                                  std::nullopt, 0.1f, 0.3f);
            shown = popup ? popup->GetComponentInChildren<Roulette>() : nullptr;
            if (shown) shown->Init();
        }
        if (_isRoulette && shown) {
            GameUtility::ShowPopupNoneBtnAtConstPos(12, TEXT_ROULETTE_TUTORIAL, 3.0f, 0.0f, 0,
                                                    FLAG_ROULETTE_TUTORIAL);
            shown->ShowButtons();
            // Shared: the pop-up's roulette may outlive this routine.
            auto decided = std::make_shared<std::optional<int>>();
            shown->StartRoulette([decided](int _idx) { *decided = _idx; }, rowNum, TIME_ROULETTE, rows,
                                 preview.m_level);
            // The second condition ends the wait if the pop-up is destroyed before a row is
            // decided. The log then shows -1, gains stay empty and the craft still goes on.
            while (!decided->has_value() && shown)
                co_await engine::NextFrame();
            engine::Log::Info("decide roulette idx = " + std::to_string(decided->value_or(-1)));
            co_await engine::Wait(1.0f);
            if (shown) {
                shown->HideButtons();
                gains = shown->GetAddDic();
            }
        } else if (shown) {
            shown->StartRouletteRand(rowNum, rows, preview.m_level);
            gains = shown->GetAddDic();
        } else {
            // No display: the merge-all path, or a pop-up whose template is missing.
            Roulette silent;
            silent.StartRouletteRand(rowNum, rows, preview.m_level);
            gains = silent.GetAddDic();
        }
        if (popup) {
            engine::Ref<engine::GameObject> ref = popup;
            GameUtility::Shun(ref.Get(), 0.2f, 0.0f, false);
        }
    }

    // The result starts from item1's values, zeros included, and adds what the roulette gave. With
    // 5 and 0 in item1 and a gain of 2 on the first, it holds 7 and 0.
    for (const auto& [key, value] : _item1.GetPotentialDic()) {
        const int* gain = gains.Find(key);
        m_margeItemPotentialChecked.Set(key, value + (gain ? *gain : 0));
    }

    ItemManager* items = hub->m_itemManager.Get();
    Item* made = hub->m_ItemPopManager->CreateHaveItem(preview.m_itemType, preview.m_weaponType,
                                                       m_margeItemPotentialChecked, preview.m_holyResID,
                                                       _item1.m_itemUniqID, 0, "");
    // No template for the result: the inputs stay.
    if (!made) {
        ClearSlotsByCancel();
        ResetMargeItem();
        hub->OpenCraftLayer();
        hub->OpenItemLayer();
        GameUtility::ShowPopup(TEXT_RES_ERROR, "ERROR", nullptr, nullptr, true);
        co_return;
    }
    made->m_name = preview.m_name;
    made->m_itemSpecialInfoOne = preview.m_itemSpecialInfoOne;
    if (preview.m_weaponType == Item::TYPE_WEAPON::SWORD_HOLY_001 && !preview.m_swordExplainText.empty())
        made->m_swordExplainText = preview.m_swordExplainText;
    // The result shares item1's id until item1 leaves the list below: the card works on this record.
    m_itemComp = *made;

    if (_showUI) co_await ShowCompCraftLayer(&*m_itemComp, gains, _item1);
    // Read after the card has closed, because a new name, a legend and the colour bonus are
    // written to m_itemComp while it is open.
    const Item result = m_itemComp ? *m_itemComp : *made;

    // This has to come before the deletions: the result reuses item1's id, so afterwards an id
    // match could no longer tell a consumed weapon from the new one.
    const Item* equip = items->GetPlayerEquipItem();
    if (equip && (equip->m_itemUniqID == _item1.m_itemUniqID || equip->m_itemUniqID == _item2.m_itemUniqID))
        hub->GetPlayer()->RemoveWeapon();

    std::vector<MushroomManager*> bars;
    // Collects the button bars whose item type occurs in either input or in the result, as their
    // counts may change. The list is gathered now but used at the end, when the inventory has its
    // final contents.
    auto note = [&](Item::TYPE_ITEM _type) {
        if (_item1.m_itemType != _type && _item2.m_itemType != _type && result.m_itemType != _type) return;
        MushroomManager* bar = nullptr;
        switch (_type) {
        case Item::TYPE_ITEM::MUSHROOM_COMEON:
            bar = hub->m_mushroomManager.Get();
            break;
        case Item::TYPE_ITEM::PITFALLS:
            bar = hub->m_pitfallsBtnManager.Get();
            break;
        case Item::TYPE_ITEM::FIRE_PLACE:
            bar = hub->m_firePlaceManager.Get();
            break;
        case Item::TYPE_ITEM::WARA:
            bar = hub->m_waraManager.Get();
            break;
        default:
            break;
        }
        bars.push_back(bar);
    };
    for (Item::TYPE_ITEM t : {Item::TYPE_ITEM::MUSHROOM_COMEON, Item::TYPE_ITEM::PITFALLS,
                              Item::TYPE_ITEM::FIRE_PLACE, Item::TYPE_ITEM::WARA})
        note(t);

    ClearSlotsByCancel();
    // Item1 must leave before the lookup by the shared id below, otherwise the search could find
    // the input and the result would be written over the wrong record.
    items->DeleteHaveItem(_item1.m_itemUniqID);
    items->DeleteHaveItem(_item2.m_itemUniqID);
    ResetMargeItem();
    // The inputs are gone, so the id now finds the result alone: it takes what its card changed.
    if (Item* carried = items->SearchHaveItem(result.m_itemUniqID)) *carried = result;

    if (result.m_weaponType == Item::TYPE_WEAPON::SWORD_HOLY_001) {
        items->SearchAndChangeWeaponName(result.m_itemUniqID, result.m_name);
        // The registry is written from the list record, after it took the result's values. A merge
        // without a card gets its save here, because ShowCompCraftLayer did not run. The best
        // weapon is updated only if the saved entry is found.
        if (const Item* saved = items->SearchHaveItem(result.m_itemUniqID)) {
            SaveLoad::SaveWeaponInfo(*saved, 1, "");
            int weaponID = 0;
            if (SaveLoad::SearchWeaponID(weaponID, *saved, "")) hub->UpdateBestWeaponID(weaponID);
        }
    }
    if (const Item* carried = items->SearchHaveItem(result.m_itemUniqID)) items->EquipWeapon(*carried);
    // Refreshed last, so that each bar sees the list without the inputs and with the result.
    for (MushroomManager* bar : bars)
        bar->UpdateMushroomInfo();
    if (_showUI) {
        hub->OpenCraftLayer();
        hub->OpenItemLayer();
    }
}

// Performs at most one merge per call. The stable sort keeps list order among equal levels: levels
// 3, 1, 1, 2 give the order 1, 2, 3, 0, so index 1 is the material and index 2 the main item.
// Levels 1, 2, 2 merge nothing, because the lowest level has no partner.
void CraftManager::MergAll() {
    ItemManager* items = GameCommonManager::GetInstance()->m_itemManager.Get();
    // The code below reads order[0] and order[1], so two items are the minimum.
    if (items->GetHaveItemList().size() < 2) return;
    const auto& list = items->GetHaveItemList();
    std::vector<size_t> order(list.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&list](size_t _a, size_t _b) { return list[_a].m_level < list[_b].m_level; });
    // The first of the lowest level is the material, the next of that level the main item.
    const Item item2 = list[order[0]];
    if (list[order[1]].m_level != item2.m_level) return;
    const Item item1 = list[order[1]];
    // The slot rules of crafting by hand: an item that may not stand in its slot merges nothing.
    if (!CanPutToSlot(item1, 0, false) || !CanPutToSlot(item2, 1, false)) return;
    MergeTwoItems(&item1, &item2);
}

// Does by code what the player does by hand: fills the slots with ids, computes the prediction and
// runs the craft. If no prediction comes out, the routine stops at its own check and both items
// stay.
void CraftManager::MergeTwoItems(const Item* _item1, const Item* _item2) {
    if (!_item1 || !_item2) return;
    m_margeItems[0] = _item1->m_itemUniqID;
    m_margeItems[1] = _item2->m_itemUniqID;
    putNum = MAX_MARGE_NUM;
    m_preItemInfo = GetMargeItemInfo(*_item1, *_item2, m_margeItemPotentialAll);
    // Without UI nothing in the routine waits, so it has finished when the call returns.
    m_craftRoutine = StartCoroutine(StartCraftItem(*_item1, *_item2, false, false));
    // Dropped only after the call above, since the routine reads the prediction at its start.
    m_preItemInfo.reset();
    ResetMargeItem();
}
