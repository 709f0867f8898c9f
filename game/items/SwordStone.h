#pragma once
// The stone pedestal of an item island. It shows one holy sword with its legend and score (a saved
// sword the island was given, or the one the player plants), and it is where a holy sword is
// strengthened: the planting sequence drops the held sword into the stone, pops out a sword that
// stood there as a worn copy, and opens the item and craft screens; closing them pulls the planted
// sword out again into the player's hand. The island's record keeps a copy of the sword in the stone.
//
// Showing a sword, the labels and the fall show: SwordStone.cpp; planting and pulling out:
// SwordStonePlant.cpp.
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/records/Item.h"

class Island;
class IslandInfo;

class SwordStone : public engine::Component {
public:
    static constexpr float DROP_HEIGHT = 10.0f;
    static constexpr float SWORD_SCALE = 0.7f;
    // The sword models stand along +y with the guard at their origin: turned over, the blade goes
    // into the stone and the hilt stands up.
    static constexpr glm::vec3 PLANTED_EULER{0.0f, 0.0f, 180.0f};
    // Characters on the first line of the legend label; the lines after it hold one fewer.
    static constexpr int EXPLAIN_LINE = 12;
    static constexpr const char* TEXT_GET_OLD_SWORD = "古びた[{0}]を手に入れた";

    // Shows the sword in the stone and keeps a copy in the island's record.
    void SetSword(const Item& _holySword);
    // The planting sequence; _holySword is the held sword when it is a holy one.
    void SetSwordAndShowItemLayer(std::optional<Item> _holySword);
    engine::Routine SetSwordAndShowItemLayerCol(std::optional<Item> _holySword);
    // Takes the sword out of the stone: as a worn copy for the player (_getSword), or back into the
    // player's hand (_equipWeapon). A stone with no sword gives nothing.
    void PorottoSword(bool _getSword, bool _equipWeapon);
    // The ending's show: the held holy sword falls into the stone; nothing is kept.
    engine::Routine StartSwordFallAnim(std::optional<Item> _holySword);
    void SetExplainText(const std::string& _text);
    void SetTotalScoreText(int _score);
    // The legend as the label shows it: no breaks of its own, one after every twelve characters of
    // the text as it grows, for each whole twelve of its length.
    static std::string FormatExplainText(const std::string& _text);
    bool CanChangeSword(const Item& _item) const;
    void UpdateIslandText();

    // Where a sword rests in the stone: the placeholder's position when the pedestal was made.
    glm::vec3 m_defaultSwordPos() const;
    // The island's record; none when the pedestal has no island.
    IslandInfo* Record() const;
    bool IsShowSwordItemLayer() const { return m_isShowSwordItemLayer; }

    // The sword model in the stone (the template's placeholder at first).
    engine::Ref<engine::GameObject> m_swordObj;
    engine::Ref<engine::TextMesh> m_swordExplainText;
    engine::Ref<engine::ui::Text> m_totalScoreText;
    engine::Ref<Island> m_island;
    // The player's holy sword is in the hand, not in a stone; the ending reads it.
    static bool s_reEquip;

protected:
    void Start() override;

private:
    // The model of a design 10 units above the rest, dropping into it in 0.2 s; none without its
    // template.
    engine::GameObject* DropSwordModel(const Item& _holySword);
    // The drop's sound, labels, camera shake and light, as planting and the fall show play them.
    engine::Routine PlantShow(Item _holySword);
    void CaptureRestPos() const;

    bool m_isShowSwordItemLayer = false;
    mutable std::optional<glm::vec3> m_restPos;
};
