/*
 * Registers three scenes that share one driver and differ only in the Show value given to it. Once
 * the run has started, the driver fills the inventory and then either goes to sleep or opens the
 * item and craft screens, with the recipe layer on top if asked. AfterRunStart is a small state
 * machine meant to be called repeatedly: m_step says what comes next, m_at when the last step was
 * done, and a call made too early just returns.
 */
#include "app/desktop/ItemScreenScene.h"

#include <utility>

#include "app/desktop/RunStartDriver.h"
#include "app/desktop/TestbedInstall.h"
#include "content/scenes/MainScene.h"
#include "engine/app/SceneManager.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/core/util/GameUtility.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/ItemLayer.h"
#include "game/items/ItemManager.h"
#include "game/screens/ButtonManager.h"
#include "game/world/HomeManager.h"

namespace app {

namespace {

using T = Item::TYPE_ITEM;
using W = Item::TYPE_WEAPON;

// One row of the fixed inventory. The defaults let a row name only what differs: {.kind = T::WARA}
// is level 0, with no weapon and all potentials 0.
struct Carried {
    T kind;
    W weapon = W::NONE;
    int level = 0;
    std::array<int, Item::POTENTIAL_NUM> potentials{};
};

// Plays a run start the way a player does, then opens the screens on a fixed inventory.
class ItemScreenDriver : public RunStartDriver {
public:
    enum class Show { ITEMS, RECIPE, NIGHT };
    Show m_show = Show::ITEMS;

protected:
    void AfterRunStart(GameCommonManager* hub) override {
        // Step 2 fills and opens, 3 answers the tutorials, 4 shows the recipes and 5 is the end.
        // Any other value falls to the default and does nothing.
        switch (m_step) {
        case 2:
            if (engine::Time::time - m_at < 0.5f) return;
            Fill(*hub);
            m_at = engine::Time::time;
            // Moves on in the same call as Fill; a second pass through step 2 would add the whole
            // inventory again.
            m_step = 3;
            if (m_show == Show::NIGHT) {
                // What the sleep button does once the player has eaten.
                hub->m_homeManager->m_canSleep = true;
                hub->m_buttonManager->OnClick_sleep();
                return;
            }
            hub->Pause();
            hub->OpenItemLayer();
            hub->OpenCraftLayer();
            return;
        case 3:
            // The first opening of a launch shows the item tutorials over the screen.
            if (engine::Time::time - m_at < 0.5f) return;
            // Both are pressed in one call, and the half second counted from m_at comes before the
            // pair.
            Press("Canvas/Tutorial_item_1/OK");
            Press("Canvas/Tutorial_item/OK");
            m_at = engine::Time::time;
            m_step = 4;
            return;
        case 4:
            // ITEMS stays at this step for good and returns here on each call; only RECIPE goes
            // on.
            if (m_show != Show::RECIPE || engine::Time::time - m_at < 0.5f) return;
            // What the recipe button's handler does.
            if (engine::GameObject* dim = hub->GetBlockBG(GameCommonManager::ID_BLOCK_BG::BLOCK_BG_2000))
                dim->SetActive(true);
            GameUtility::Boyon(hub->GetItemLayer()->m_itemRecipeLayer.Get(), 0.2f, 1.1f, 1.0f, 0.0f, 1.0f);
            // No case handles 5, so the recipe layer is opened once instead of starting its
            // animation again on the next call.
            m_step = 5;
            return;
        default:
            return;
        }
    }

private:
    // Adds the twelve plain items first and the holy sword last, then equips the sword.
    static void Fill(GameCommonManager& _hub) {
        ItemManager* items = _hub.m_itemManager.Get();
        Item holy;
        holy.Setup(T::WEAPON, W::SWORD_HOLY_001);
        holy.m_holyResID = 12;
        holy.m_level = 3;
        holy.m_name = "ほしのつるぎ";
        holy.m_swordExplainText = "星の落ちた夜に生まれた剣";
        // Only the first entry spells out std::pair: it gives the list its element type, and the
        // bare braces after it convert to that.
        for (const auto& [key, value] :
             {std::pair{"power", 8}, {"attackSpeed", 4}, {"attackRange", 2}, {"strong", 12}})
            holy.SetPotential(key, value);
        // Potentials follow the order of Item::POTENTIAL_KEYS: the spear's {3, 1, 0, 6, 2} gives 3
        // to the first key and 2 to the last. Just one row is of kind STONE, so the loop below
        // marks a single item as rare; STONE_BLOCK is another kind.
        const Carried carried[] = {
            {.kind = T::WEAPON, .weapon = W::SPEAR_001, .level = 1, .potentials = {3, 1, 0, 6, 2}},
            {.kind = T::WEAPON, .weapon = W::SWORD_001, .level = 2, .potentials = {5, 0, 3, 0, 1}},
            {.kind = T::STONE, .potentials = {0, 2, 0, 14, 0}},
            {.kind = T::BLANCH, .potentials = {1, 0, 0, 7, 0}},
            {.kind = T::WARA},
            {.kind = T::STONE_BLOCK, .level = 1},
            {.kind = T::ORE_BLUE},
            {.kind = T::MUSHROOM_RED},
            {.kind = T::RAINBOW_ORE},
            {.kind = T::PITFALLS},
            {.kind = T::FIRE_PLACE},
            {.kind = T::HOME_MEATS},
        };
        for (const Carried& c : carried) {
            // A fresh item for each row, so the rare mark of one does not carry over to the next.
            Item item;
            item.Setup(c.kind, c.weapon);
            item.m_level = c.level;
            for (int i = 0; i < Item::POTENTIAL_NUM; ++i)
                item.SetPotential(Item::POTENTIAL_KEYS[static_cast<size_t>(i)],
                                  c.potentials[static_cast<size_t>(i)]);
            // One rare find, as the spawn roll makes them.
            if (c.kind == T::STONE) item.m_rareItemIdx = Item::POS_STRONG;
            items->AddItemToHaveList(item, false);
        }
        const Item* held = items->AddItemToHaveList(holy, false);
        // Equips the item the manager returned, not the local one, which ends with this function.
        items->EquipWeapon(*held);
    }
};

// Sets m_show after the component is added; that is early enough, as it is first read in step 2,
// after the run start.
void Build(engine::Scene& _scene, ItemScreenDriver::Show _show) {
    BuildTestbedMainScene(_scene);
    _scene.CreateGameObject("ItemScreenDriver")->AddComponent<ItemScreenDriver>()->m_show = _show;
}

} // namespace

// Must run before one of these scenes is asked for by name. Each builder passes its own constant,
// so kItemRecipeSceneName, for example, gives the driver RECIPE.
void RegisterItemScreenScenes() {
    using Show = ItemScreenDriver::Show;
    engine::SceneManager::Register(
        kItemScreenSceneName, [](engine::Scene& _s) { Build(_s, Show::ITEMS); }, true);
    engine::SceneManager::Register(
        kItemRecipeSceneName, [](engine::Scene& _s) { Build(_s, Show::RECIPE); }, true);
    engine::SceneManager::Register(
        kNextDayCardSceneName, [](engine::Scene& _s) { Build(_s, Show::NIGHT); }, true);
}

} // namespace app
