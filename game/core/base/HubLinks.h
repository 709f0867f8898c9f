#pragma once
// What the pop-ups, talk text and UI effects reach through the hub, gathered in one place. Declared
// here so that core never includes the hub; game/hub/HubLinks.cpp defines it.
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/base/HubEnums.h"

class Item;
class ItemUIInfo;

class HubLinks {
public:
    // The in-game canvas pop-ups are parented to; null before the hub exists.
    static engine::Transform* MainCanvas();
    // The hub's blocking background by ID_BLOCK_BG value; null for NONE or when absent.
    static engine::GameObject* BlockBG(HubEnums::ID_BLOCK_BG _id);
    static engine::GameObject* BlockBG(int _id) { return BlockBG(static_cast<HubEnums::ID_BLOCK_BG>(_id)); }
    static engine::ui::Text* FlavorText();
    static engine::ui::Text* UIText();
    static engine::ui::Text* UIText2();
    static bool IsGamePause();
    static const Item* PlayerEquipItem();
    // Occluder fading: the see-through trigger's request.
    static void AlphaObject(engine::GameObject* _obj);
    // The legend word game for the sword on that card.
    static void OpenWordCreateLayer(ItemUIInfo* _card);

    // Actions of the quit and back-to-title questions.
    static void Resume();
    static void BackToTitle();
    static void QuitApplication();
    static void OpenStorePage();
};
