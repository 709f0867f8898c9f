#pragma once
// The real main scene with a run started and the holy-sword screens within reach: swords saved on
// the list, the run ended into the game-over screen, the sword list and the word game opened by
// their buttons, and word tiles dragged by a finger.
#include <algorithm>
#include <array>
#include <string>

#include "MainSceneRun.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Raycast.h"
#include "game/characters/CharaBase.h"
#include "game/core/save/SaveLoad.h"
#include "game/items/ItemManager.h"
#include "game/items/ItemPopManager.h"
#include "game/items/SwordStone.h"
#include "game/items/WeaponListLayer.h"
#include "game/items/WordCreateLayer.h"
#include "game/items/WordObj.h"
#include "game/world/Island.h"
#include "game/world/IslandManager.h"
#include "unit/core/SwordTestUtil.h"

class SwordScreensRun {
public:
    static constexpr const char* kGameOver = "Canvas/GameOverLayer/";
    static constexpr const char* kList = "Canvas/WeaponListLayer/Panel/";
    static constexpr const char* kCards = "Canvas/WeaponListLayer/Panel/Tablets/Content/";
    static constexpr const char* kWords = "Canvas/WordCreateLayer/";
    static constexpr const char* kExplainButton =
        "Canvas/WeaponListLayer/Panel/Detail/ExplainPlate/ExplainButton";

    SwordScreensRun() {
        run.host.Step(2);
        started = run.StartRunAndAnswerTutorial();
        // Past the run start's first notice, which would sit over the screens.
        run.host.StepSeconds(4.0f);
        hub = run.hub;
    }

    // Saved holy swords shown on the list, each of its own design; returns their weapon ids.
    std::vector<int> SaveSwords(int _num, int _firstDesign = 10) {
        std::vector<int> ids;
        for (int i = 0; i < _num; ++i) {
            Item sword = MakeHolySword(_firstDesign + i, "剣" + std::to_string(i + 1), {3 + i, 2, 1, 8, 1},
                                       static_cast<uint32_t>(9000 + i));
            ids.push_back(SaveLoad::SaveWeaponInfo(sword, 1, ""));
        }
        return ids;
    }
    // The run ends in death; false when the game-over screen never came.
    bool Die() {
        hub->GetPlayer()->m_isDeath = true;
        return run.host.RunUntil([this] { return hub->m_gameOverLayer->activeSelf(); }, 200) &&
               (run.host.StepSeconds(0.5f), true);
    }
    WeaponListLayer* List() const {
        engine::GameObject* obj = run.host.Find("Canvas/WeaponListLayer");
        return obj ? obj->GetComponent<WeaponListLayer>() : nullptr;
    }
    WordCreateLayer* Words() const { return hub->m_wordCreateLayer.Get(); }
    bool OpenList() {
        const bool tapped = run.host.Tap(std::string(kGameOver) + "SwordListButton");
        run.host.StepSeconds(0.5f);
        return tapped && List()->m_isOpen;
    }
    bool CloseList() {
        const bool tapped = run.host.Tap(std::string(kList) + "CloseButton");
        run.host.StepSeconds(0.5f);
        return tapped;
    }
    std::string Card(int _i) const {
        return std::string(kCards) + WeaponListLayer::CARD_NAME + std::to_string(_i);
    }
    // The list's legend button, then the question's OK.
    bool OpenWordGame() {
        if (!run.host.Tap(kExplainButton)) return false;
        run.host.StepSeconds(0.3f);
        const bool ok = run.host.Tap("Canvas/GeneralPopup/OK");
        run.host.StepSeconds(0.5f);
        return ok && Words()->m_state == BaseLayer::STATE_LAYER::SHOW;
    }
    // The finish button, then the finish sequence to its end.
    bool FinishWordGame() {
        if (!run.host.Tap(std::string(kWords) + "FinishButton")) return false;
        return run.host.RunUntil([this] { return Words()->m_state == BaseLayer::STATE_LAYER::DONE; }, 200);
    }

    std::string TilePath(const WordObj* _tile) const {
        return std::string(kWords) + _tile->gameObject()->name;
    }
    std::string SlotPath(int _slot) const { return std::string(kWords) + "Slot" + std::to_string(_slot); }
    // Floating tile _i of the layer's list now.
    WordObj* Floating(size_t _i) const {
        const auto& list = Words()->m_wordObjList;
        return _i < list.size() ? list[_i].Get() : nullptr;
    }
    // A floating tile that nothing covers at its centre, other than those given.
    WordObj* FreeTile(const std::vector<const WordObj*>& _not = {}) const {
        for (const auto& ref : Words()->m_wordObjList) {
            WordObj* tile = ref.Get();
            if (!tile || std::find(_not.begin(), _not.end(), tile) != _not.end()) continue;
            const auto hits = engine::ui::RaycastAll(run.CenterOf(TilePath(tile)));
            if (!hits.empty() && hits.front().gameObject &&
                hits.front().gameObject->GetComponentInParent<WordObj>() == tile)
                return tile;
        }
        return nullptr;
    }
    // A finger picks the tile up where it is and moves it to _to (screen pixels) in a few steps;
    // _release false keeps it held there.
    void DragTo(const WordObj* _tile, const glm::vec2& _to, bool _release = true) {
        const glm::vec2 from = run.CenterOf(TilePath(_tile));
        run.Press(0, from);
        run.host.Step();
        for (int i = 1; i <= 4; ++i) {
            run.Move(0, from + (_to - from) * (static_cast<float>(i) / 4.0f));
            run.host.Step();
        }
        if (!_release) return;
        run.Release(0);
        run.host.Step();
        run.host.StepSeconds(0.3f);
    }
    void DragToSlot(const WordObj* _tile, int _slot, bool _release = true) {
        DragTo(_tile, run.CenterOf(SlotPath(_slot)), _release);
    }
    // Far from every slot, in the tiles' own band.
    glm::vec2 AwayFromSlots() const { return {375.0f, 700.0f}; }

    // ---- Pedestals ----
    static constexpr const char* kSwordIn = "Canvas/GameUI/Buttons/SwordInButton";
    static constexpr const char* kItemClose = "Canvas/ItemLayer/Panel/CloseButton";

    // The first item island's pedestal of the day.
    SwordStone* Pedestal() const {
        for (const auto& ref : hub->m_islandManager->m_createIslandList)
            if (ref && ref->m_swordStone) return ref->m_swordStone.Get();
        return nullptr;
    }
    // A carried holy sword held in the hand; returns its unique id.
    uint32_t HoldHolySword(int _design, const std::string& _name, std::array<int, 5> _pote) {
        const Item* carried =
            hub->m_itemManager->AddItemToHaveList(MakeHolySword(_design, _name, _pote), false);
        const uint32_t id = carried->m_itemUniqID;
        hub->m_itemManager->EquipWeapon(*carried);
        run.host.Step();
        return id;
    }
    uint32_t HoldSpear() {
        Item* spear =
            hub->m_ItemPopManager->CreateHaveItem(Item::TYPE_ITEM::WEAPON, Item::TYPE_WEAPON::SPEAR_001,
                                                  std::nullopt, -1, hub->m_itemManager->GetUniqID(), 1, "");
        const uint32_t id = spear->m_itemUniqID;
        hub->m_itemManager->EquipWeapon(*spear);
        run.host.Step();
        return id;
    }
    // Beside the pedestal until the island's poll offers the plant button.
    bool StandBy(SwordStone* _stone) {
        hub->Player->transform()->SetPosition(_stone->m_defaultSwordPos() + glm::vec3(1.0f, -1.0f, 1.0f));
        return run.host.RunUntil(
            [this] {
                engine::GameObject* button = run.host.Find(kSwordIn);
                auto* group = button ? button->GetComponent<engine::ui::CanvasGroup>() : nullptr;
                return button && button->activeInHierarchy() && group && group->alpha == 1.0f;
            },
            40);
    }
    // The first openings of a launch show the item tutorials over the screens.
    void AnswerItemTutorials() {
        for (const char* ok : {"Canvas/Tutorial_item_1/OK", "Canvas/Tutorial_item/OK"})
            if (run.host.Find(ok)) {
                run.host.StepSeconds(0.3f);
                run.host.Tap(ok);
                run.host.StepSeconds(0.3f);
            }
    }
    // The item screen's own close, once it has slid in.
    bool CloseItemScreen() {
        run.host.StepSeconds(0.5f);
        const bool tapped = run.host.Tap(kItemClose);
        run.host.StepSeconds(0.8f);
        return tapped;
    }

    MainSceneRun run;
    GameCommonManager* hub = nullptr;
    bool started = false;
};
