/*
 * Runs a single roulette on the equipped weapon: Show starts a routine that opens the weapon's
 * card, starts the roulette and waits frame by frame until a row is decided or the roulette is
 * gone.
 */
#include "game/items/HighAndLowLayer.h"

#include <memory>
#include <optional>

#include "engine/log/Log.h"
#include "game/core/util/GameUtility.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/CraftManager.h"
#include "game/items/ItemLayer.h"
#include "game/items/ItemManager.h"
#include "game/items/Roulette.h"

void HighAndLowLayer::Show() {
    m_routine = StartCoroutine(ShowCol());
}

engine::Routine HighAndLowLayer::ShowCol() {
    const Item* equip = GameCommonManager::GetInstance()->m_itemManager->GetPlayerEquipItem();
    if (!equip) co_return;
    // Copied, because the equipped record may change during the waits, and rows refers to the map
    // inside this copy.
    const Item weapon = *equip;
    engine::GameObject* popup =
        ItemLayer::ShowMargeItemPopUp(weapon, std::string(), false, false, 0.0f, std::nullopt, 0.1f, 0.3f);
    engine::Ref<Roulette> roulette = popup ? popup->GetComponentInChildren<Roulette>() : nullptr;
    if (!roulette) co_return;
    roulette->Init();
    GameUtility::ShowPopupNoneBtnAtConstPos(12, CraftManager::TEXT_ROULETTE_TUTORIAL, 3.0f, 0.0f, 0,
                                            CraftManager::FLAG_ROULETTE_TUTORIAL);
    roulette->ShowButtons();
    // Every potential, zeros included: the weapon's own map.
    const Item::PotentialDic& rows = weapon.GetPotentialDic();
    // Shared with the callback, which the roulette may still hold after this routine has ended.
    auto decided = std::make_shared<std::optional<int>>();
    roulette->StartRoulette([decided](int _idx) { *decided = _idx; }, static_cast<int>(rows.Size()),
                            TIME_STEP, rows, 1);
    while (!decided->has_value() && roulette)
        co_await engine::NextFrame();
    engine::Log::Info("decide roulette idx = " + std::to_string(decided->value_or(-1)));
    co_await engine::Wait(1.0f);
    // Tested again, since the pop-up may have been destroyed during the last second.
    if (roulette) roulette->HideButtons();
}
