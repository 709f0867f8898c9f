#pragma once
// The item screen.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/core/records/Item.h"

class ItemLayer : public engine::Component {
public:
    void Open();
    void Close(bool _isCloseBlackBG);
    // Select mark 1 or 2 on the card of that carried item.
    void SetSelectMark(uint32_t _itemID, int _mark, bool _isShow);
    void FitScrollViewSize(int _itemNum);
    // The result pop-up with the roulette inside; none while the screen does not offer it.
    engine::GameObject* ShowMargeItemPopUp(const Item& _item, const std::string& _potentialText, bool _isQuestion,
                                           bool _isFade, float _smallSizeRate, float _popTime);
};
