/*
 * Takes the real main scene to one of three holy-sword screens, chosen by the Show value that
 * Build hands to the driver. The base class plays the run start and leaves the time of the
 * tutorial's OK in m_at; from step 2 on, the driver branches into a small state machine for each
 * screen and moves at most one step a frame. Steps 3 to 5 belong to the word game, 10 and 11 to
 * the sword list, 20 to the pedestal. The list's swords go into the save, while the pedestal's two
 * are put straight into the running world.
 */
#include "app/desktop/SwordScreensScene.h"

#include <array>

#include "app/desktop/RunStartDriver.h"
#include "app/desktop/TestbedInstall.h"
#include "content/scenes/MainScene.h"
#include "engine/app/SceneManager.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/characters/CharaBase.h"
#include "game/core/base/HubLinks.h"
#include "game/core/records/Item.h"
#include "game/core/save/SaveLoad.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/ItemManager.h"
#include "game/items/SwordStone.h"
#include "game/items/WordCreateLayer.h"
#include "game/items/WordObj.h"
#include "game/world/Island.h"
#include "game/world/IslandManager.h"

namespace app {

namespace {

// Plays a run start the way a player does, then shows one of the screens.
class SwordScreensDriver : public RunStartDriver {
public:
    enum class Show { WORDS, LIST, PEDESTAL };
    // Not read until step 2, after Build has set it, so the default counts only for a driver added
    // some other way.
    Show m_show = Show::WORDS;

protected:
    // A press that finds no button, or a pedestal that cannot be planted yet, leaves m_step alone,
    // so the same case runs again on the next frame. The number of tries has no limit.
    void AfterRunStart(GameCommonManager* hub) override {
        switch (m_step) {
        case 2:
            if (engine::Time::time - m_at < 0.5f) return;
            // Both waits for the list count from the same m_at, so it goes on 4 seconds after the
            // tutorial's OK, not 4.5.
            if (m_show == Show::LIST) {
                // After the run start's first notice, which a game over takes away.
                if (engine::Time::time - m_at < 4.0f) return;
                // The swords must be in the save before the death flag goes up, since the game
                // over it brings on compares them with the tablets.
                SaveSwords();
                hub->GetPlayer()->m_isDeath = true;
                m_step = 10;
                return;
            }
            if (m_show == Show::PEDESTAL) {
                if (!PlantOnPedestal(*hub)) return;
                m_step = 20;
                return;
            }
            hub->Pause();
            HubLinks::OpenWordCreateLayer(nullptr);
            m_step = 3;
            return;
        case 3:
            if (!Press("Canvas/GeneralPopup/OK")) return;
            // Restarts the clock, so the half second in step 4 runs from this OK and not from the
            // tutorial's.
            m_at = engine::Time::time;
            m_step = 4;
            return;
        case 4:
            if (engine::Time::time - m_at < 0.5f) return;
            PlaceWords(*hub->m_wordCreateLayer);
            m_step = 5;
            return;
        case 10:
            // The game over finds more swords than tablets and asks; its OK opens the list.
            if (!Press("Canvas/GeneralPopup_oneBtn/OK")) return;
            m_step = 11;
            return;
        // The finished steps 5, 11 and 20 end up here, and the driver leaves the screen as it
        // stands.
        default:
            return;
        }
    }

private:
    // What a drag onto a slot leaves: the tile picked up, over the anchor, let go.
    static void PlaceWords(WordCreateLayer& _game) {
        // Indices into m_setPos, which must therefore hold at least four anchors; index 2 gets no
        // tile here.
        const int slots[] = {0, 1, 3};
        for (int slot : slots) {
            if (_game.m_wordObjList.empty()) return;
            WordObj* tile = _game.m_wordObjList.back().Get();
            _game.OnClick_WordObj(tile);
            // The release below takes no argument, so the tile has to be in place before it. Local
            // positions are copied, which puts the tile over the anchor only while the parents of
            // both share one frame.
            tile->transform()->SetLocalPosition(
                _game.m_setPos[static_cast<size_t>(slot)]->transform()->localPosition());
            _game.OnRelease_WordObj();
        }
    }

    // Eight swords for five tablets, one of them with a legend.
    static void SaveSwords() {
        struct Saved {
            int design;
            const char* name;
            std::array<int, Item::POTENTIAL_NUM> potentials;
            const char* legend = "";
        };
        const Saved swords[] = {
            {.design = 12,
             .name = "ほしのつるぎ",
             .potentials = {9, 4, 2, 12, 3},
             .legend = "黄金の 剣 であった"},
            {.design = 16, .name = "名もなき剣", .potentials = {3, 3, 3, 8, 3}},
            {.design = 40, .name = "あかつき", .potentials = {12, 1, 0, 10, 5}},
            {.design = 77, .name = "みずのは", .potentials = {2, 8, 6, 9, 1}},
            {.design = 103, .name = "くろがね丸", .potentials = {14, 2, 2, 15, 7}},
            {.design = 150, .name = "そよかぜ", .potentials = {4, 9, 3, 7, 2}},
            {.design = 188, .name = "いかずち", .potentials = {10, 6, 1, 11, 4}},
            {.design = 222, .name = "さくらの刃", .potentials = {6, 5, 8, 9, 6}},
        };
        // Goes up by one per sword, so the eight get the ids 9000 to 9007 and no two of them share
        // one.
        uint32_t uniq = 9000;
        for (const Saved& saved : swords) {
            Item sword;
            sword.Setup(Item::TYPE_ITEM::WEAPON, Item::TYPE_WEAPON::SWORD_HOLY_001);
            sword.m_holyResID = saved.design;
            sword.m_name = saved.name;
            sword.m_level = 3;
            sword.m_itemUniqID = uniq++;
            sword.m_swordExplainText = saved.legend;
            for (int i = 0; i < Item::POTENTIAL_NUM; ++i)
                sword.SetPotential(Item::POTENTIAL_KEYS[static_cast<size_t>(i)],
                                   saved.potentials[static_cast<size_t>(i)]);
            SaveLoad::SaveWeaponInfo(sword, 1, "");
        }
    }

    // A saved sword standing in the first item island's pedestal, the player beside it with a new
    // holy sword in hand, not yet named.
    static bool PlantOnPedestal(GameCommonManager& _hub) {
        // The first island with a pedestal ends the search; empty references and islands without
        // one are passed over.
        for (const auto& ref : _hub.m_islandManager->m_createIslandList) {
            SwordStone* stone = ref ? ref->m_swordStone.Get() : nullptr;
            if (!stone) continue;
            stone->SetSword(MakeSword(40, "あかつき", "黄金の 剣 であった 勇者 の 宇宙", {9, 4, 0, 12, 0}));
            // The sword made here is a temporary, gone after this statement, so the equip below
            // uses the pointer handed back.
            const Item* held = _hub.m_itemManager->AddItemToHaveList(
                MakeSword(12, "名もなき剣", "", {8, 3, 2, 10, 1}), false);
            _hub.m_itemManager->EquipWeapon(*held);
            _hub.Player->transform()->SetPosition(stone->m_defaultSwordPos() + glm::vec3(2.6f, -1.0f, -0.6f));
            return true;
        }
        // Nothing has been changed when this is reached, so the retry on the next frame does not
        // add a second sword.
        return false;
    }

    // The numbers follow the order of Item::POTENTIAL_KEYS: {9, 4, 0, 12, 0} gives the fourth key
    // 12.
    static Item MakeSword(int _design, const char* _name, const char* _legend, std::array<int, 5> _pote) {
        Item sword;
        // Setup comes first so that nothing it fills in can overwrite the fields set below.
        sword.Setup(Item::TYPE_ITEM::WEAPON, Item::TYPE_WEAPON::SWORD_HOLY_001);
        sword.m_holyResID = _design;
        sword.m_name = _name;
        sword.m_level = 3;
        sword.m_swordExplainText = _legend;
        for (int i = 0; i < Item::POTENTIAL_NUM; ++i)
            sword.SetPotential(Item::POTENTIAL_KEYS[static_cast<size_t>(i)], _pote[static_cast<size_t>(i)]);
        return sword;
    }
};

void Build(engine::Scene& _scene, SwordScreensDriver::Show _show) {
    BuildTestbedMainScene(_scene);
    _scene.CreateGameObject("SwordScreensDriver")->AddComponent<SwordScreensDriver>()->m_show = _show;
}

} // namespace

void RegisterSwordScreensScenes() {
    using Show = SwordScreensDriver::Show;
    engine::SceneManager::Register(
        kWordGameSceneName, [](engine::Scene& _s) { Build(_s, Show::WORDS); }, true);
    engine::SceneManager::Register(
        kSwordListSceneName, [](engine::Scene& _s) { Build(_s, Show::LIST); }, true);
    engine::SceneManager::Register(
        kPedestalSceneName, [](engine::Scene& _s) { Build(_s, Show::PEDESTAL); }, true);
}

} // namespace app
