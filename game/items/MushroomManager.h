#pragma once
// One quick-place bar of the in-game screen; the hub gives each its item kind.
#include "engine/scene/Component.h"
#include "game/core/records/Item.h"

class MushroomManager : public engine::Component {
public:
    // Rebuilds the bar from the carried items of its kind.
    void UpdateMushroomInfo();

    Item::TYPE_ITEM m_itemType = Item::TYPE_ITEM::NONE;
};
