/*
 * Registers a scene that builds the testbed's main scene and adds one object to drive it. The
 * driver's Start launches a coroutine that works through the run start, the tutorials, the
 * inventory and the two screens in a fixed order, waiting between steps for the game to catch up.
 * Items are handed from step to step by their unique id and looked up again in the item manager
 * when needed.
 */
#include "app/desktop/CraftBoardScene.h"

#include <array>

#include "app/desktop/TestbedInstall.h"
#include "content/scenes/MainScene.h"
#include "engine/app/SceneManager.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "game/core/records/Weapon.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/CraftManager.h"
#include "game/items/ItemManager.h"

namespace app {

namespace {

using T = Item::TYPE_ITEM;
using W = Item::TYPE_WEAPON;

// Starts a run, answers its first tutorial, then opens the screens with two items on the board.
class CraftBoardStage : public engine::Component {
protected:
    void Start() override { StartCoroutine(Stage()); }

private:
    // The values in _pote follow the order of Item::POTENTIAL_KEYS. The local item ends with this
    // call, so callers get the id of the held one and reach it through SearchHaveItem.
    static uint32_t Carry(ItemManager& _items, T _type, W _weapon, int _level, std::array<int, 5> _pote,
                          Weapon::COLOR _color, int _count) {
        Item item;
        item.Setup(_type, _weapon);
        item.m_level = _level;
        for (int i = 0; i < Item::POTENTIAL_NUM; ++i)
            item.SetPotential(Item::POTENTIAL_KEYS[static_cast<size_t>(i)], _pote[static_cast<size_t>(i)]);
        item.m_itemSpecialInfoOne = Item::ColorSet(_color, _count);
        return _items.AddItemToHaveList(item, false)->m_itemUniqID;
    }

    // Does nothing when the object or its button is not found, and does not try again, so the
    // waits before each call matter.
    void Answer(const char* _okPath) {
        if (engine::GameObject* ok = gameObject()->scene()->Find(_okPath))
            if (auto* button = ok->GetComponent<engine::ui::Button>()) button->Press();
    }

    engine::Routine Stage() {
        GameCommonManager* hub = GameCommonManager::GetInstance();
        co_await engine::NextFrame();
        hub->StartGame();
        // Tests for at least 13, so the wait still ends if the step has moved past 13 between two
        // checks.
        co_await engine::Until([hub] { return hub->m_startStep >= 13; });
        co_await engine::Wait(0.6f);
        Answer("Canvas/Tutorial_HP/OK");
        co_await engine::Wait(0.3f);

        // A spear and a stone of level 2 forge a holy sword of a new design; both red, so the
        // colour bonus follows.
        ItemManager& items = *hub->m_itemManager;
        const uint32_t spear =
            Carry(items, T::WEAPON, W::SPEAR_001, 2, {6, 2, 1, 8, 0}, Weapon::COLOR::RED, 1);
        // Changed on the held spear, found by its id, because Carry has no parameter for this
        // field.
        items.SearchHaveItem(spear)->m_holyResID = -1;
        const uint32_t stone = Carry(items, T::STONE, W::NONE, 2, {3, 0, 4, 6, 2}, Weapon::COLOR::RED, 2);
        // This item and the next are only carried; their ids are dropped, as neither goes on the
        // board.
        Carry(items, T::WARA, W::NONE, 0, {0, 0, 0, 5, 0}, Weapon::COLOR::BLUE, 1);
        Carry(items, T::FRUIT, W::NONE, 0, {0, 0, 0, 0, 0}, Weapon::COLOR::NONE, 0);
        hub->Pause();
        hub->OpenItemLayer();
        hub->OpenCraftLayer();
        co_await engine::Wait(0.4f);
        // The first opening shows the item tutorials, one over the other.
        for (const char* ok : {"Canvas/Tutorial_item_1/OK", "Canvas/Tutorial_item/OK"}) {
            // Each press gets its own wait before the next one.
            Answer(ok);
            co_await engine::Wait(0.3f);
        }
        // Both items go on only after the craft screen is open and the tutorials are answered, the
        // spear first.
        hub->m_craftManager->PutItem(items.SearchHaveItem(spear));
        hub->m_craftManager->PutItem(items.SearchHaveItem(stone));
    }
};

} // namespace

void RegisterCraftBoardScene() {
    engine::SceneManager::Register(
        kCraftBoardSceneName,
        [](engine::Scene& _scene) {
            // The main scene is built before the stage object is added, since the coroutine works
            // on that scene's hub and canvas.
            BuildTestbedMainScene(_scene);
            _scene.CreateGameObject("CraftBoardStage")->AddComponent<CraftBoardStage>();
        },
        true);
}

} // namespace app
