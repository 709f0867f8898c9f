#pragma once
// What the pop-ups, talk text and UI effects reach through the hub, gathered in one place. Core cannot
// see the hub (it is a library below it, and the link of core alone would fail on any hub symbol), so the
// hub fills a port when it wakes; until then, and after it is gone, the links answer "no hub yet".
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/base/HubEnums.h"

class Item;
class ItemUIInfo;

class HubLinks {
public:
    // The hub's side, called only while the hub that connected it is alive.
    class Port {
    public:
        virtual engine::Transform* MainCanvas() = 0;
        virtual engine::GameObject* BlockBG(HubEnums::ID_BLOCK_BG _id) = 0;
        virtual engine::ui::Text* FlavorText() = 0;
        virtual engine::ui::Text* UIText() = 0;
        virtual engine::ui::Text* UIText2() = 0;
        virtual bool IsGamePause() = 0;
        virtual const Item* PlayerEquipItem() = 0;
        virtual void AlphaObject(engine::GameObject* _obj) = 0;
        virtual void OpenWordCreateLayer(ItemUIInfo* _card) = 0;
        virtual void Resume() = 0;
        virtual void BackToTitle() = 0;

    protected:
        ~Port() = default;
    };
    // The hub connects its port as it wakes; the links follow the hub's life, so a destroyed hub reads as
    // no hub without a call to undo this.
    static void Connect(const engine::Object& _hub, Port& _port);
    static bool HasHub();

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
