#pragma once
// World items, carried items and the equipped item of a run.
#include "engine/scene/Component.h"

class Item;

class ItemManager : public engine::Component {
public:
    // Per-frame work of the item service while a run is on.
    void UpdateLocal(float _deltaTime);
    void ClearItems();
    // The item the player holds; none while nothing is equipped.
    const Item* GetPlayerEquipItem() const { return nullptr; }
    // The player holds nothing any more.
    void UnEquipPlayerItem();
    // World items of that island sparkle, the others stop.
    void PlayAllItemEffect(int _islandID);

private:
    bool m_toldUpdateLocal = false;
};
