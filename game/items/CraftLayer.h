#pragma once
// The craft screen.
#include <string>

#include "engine/scene/Component.h"
#include "engine/storage/SaveStore.h"
#include "game/core/records/Item.h"

class CraftLayer : public engine::Component {
public:
    void ResetLayer();
    void Open();
    void Close(bool _isResetAll);
    // What the crafting rules show on the screen.
    void HideMergeAllButton();
    void ShowSlotItem(int _slot, const Item& _item);
    void ShowPreview(const Item& _preview, bool _isQuestion,
                     const engine::OrderedDict<std::string, std::string>& _potentialStr);
    void PopMergeButtons();
    // Both slots emptied as the slot cancel buttons do.
    void ClearSlots();
};
