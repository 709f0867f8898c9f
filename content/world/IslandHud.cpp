/*
 * Builds the island part of the in-game display as a tree of named nodes and hands those nodes,
 * with the grid values, to an IslandManager. The two functions are tied together by name only:
 * BuildIslandHud has to run first, and WireIslandManager then finds the nodes by path, so renaming
 * a node means changing both. The panels, the sword picture and its label start inactive and the
 * other texts start empty, which leaves it to later code to show and fill them.
 */
#include "content/world/IslandHud.h"

#include <string>

#include "content/scenes/SceneLookup.h"
#include "content/world/WorldTuning.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/world/IslandManager.h"

namespace content {

namespace {
using engine::ui::Node;
const glm::vec4 kWhite(1.0f);
const glm::vec4 kPanel(0.0f, 0.0f, 0.0f, 0.45f);
const glm::vec4 kHoly(1.0f, 0.85f, 0.3f, 1.0f);
} // namespace

void BuildIslandHud(const Node& _gameUI) {
    Node hud =
        Node(_gameUI, "IslandInfo").Anchor({0.0f, 1.0f}).Pivot(0.0f, 1.0f).Size(300, 150).Pos(20, -180);
    // Has the same corner, size and backing as MonsterLandUI, so the two would cover each other if
    // both were active.
    Node item = Node(hud, "ItemLandUI")
                    .Anchor({0.0f, 1.0f})
                    .Pivot(0.0f, 1.0f)
                    .Size(260, 44)
                    .Image(kPanel)
                    .Active(false);
    Node(item, "Label").Stretch(6).Text("聖剣島", 26, kHoly, engine::TextAnchor::MiddleLeft);
    Node beast = Node(hud, "MonsterLandUI")
                     .Anchor({0.0f, 1.0f})
                     .Pivot(0.0f, 1.0f)
                     .Size(260, 44)
                     .Image(kPanel)
                     .Active(false);
    Node(beast, "Label").Stretch(6).Text("ケモノ島", 26, kWhite, engine::TextAnchor::MiddleLeft);
    // Placed from the panel's right edge: 60 wide and 70 in, it covers 130 to 70 from the edge.
    // EnemyNumText covers 66 to 6, which leaves a gap of 4.
    Node(beast, "LevelText")
        .Anchor({1.0f, 0.5f})
        .Pivot(1.0f, 0.5f)
        .Size(60, 40)
        .Pos(-70, 0)
        .Text("", 24, kWhite);
    Node(beast, "EnemyNumText")
        .Anchor({1.0f, 0.5f})
        .Pivot(1.0f, 0.5f)
        .Size(60, 40)
        .Pos(-6, 0)
        .Text("", 24, kWhite);
    Node(beast, "MasterText").Anchor({0.0f, 0.0f}).Pivot(0.0f, 1.0f).Size(260, 30).Text("", 20, kWhite);

    // 54 down clears the 44 high panel with 10 to spare, and 54 + 90 = 144 stays within the
    // parent's 150.
    Node sword = Node(hud, "HolySword").Anchor({0.0f, 1.0f}).Pivot(0.0f, 1.0f).Size(300, 90).Pos(0, -54);
    Node(sword, "SwordImage")
        .Anchor({0.0f, 0.5f})
        .Pivot(0.0f, 0.5f)
        .Size(80, 80)
        .Image(kWhite)
        .Raycast(false)
        .Active(false);
    Node(sword, "HolyText")
        .Anchor({0.0f, 1.0f})
        .Pivot(0.0f, 1.0f)
        .Size(80, 30)
        .Pos(90, 0)
        .Text("聖剣", 22, kHoly)
        .Active(false);
    Node(sword, "SwordNameText")
        .Anchor({0.0f, 0.5f})
        .Pivot(0.0f, 0.5f)
        .Size(210, 34)
        .Pos(90, -4)
        .Text("", 24, kWhite, engine::TextAnchor::MiddleLeft);
    Node(sword, "TotalScoreText")
        .Anchor({0.0f, 0.0f})
        .Pivot(0.0f, 0.0f)
        .Size(210, 30)
        .Pos(90, 0)
        .Text("", 22, kHoly, engine::TextAnchor::MiddleLeft);
}

void WireIslandManager(engine::Scene& _scene, IslandManager& _manager, const char* _hudPath) {
    // These three overwrite whatever the manager held, so grid changes belong in the tuning table.
    _manager.OFFSET_ISLANDPOS = kIslandManagerTuning.offsetIslandPos;
    _manager.ISLAND_SIZE = kIslandManagerTuning.islandSize;
    _manager.ISLAND_POS_Y = kIslandManagerTuning.islandPosY;
    // Must not be null, since a std::string is built from it, and must name the IslandInfo node
    // without a trailing slash, as the names appended below bring their own.
    const std::string hud = _hudPath;
    _manager.m_itemLandUI = Obj(_scene, hud + "/ItemLandUI");
    _manager.m_monsterLandUI = Obj(_scene, hud + "/MonsterLandUI");
    _manager.m_islandLevelText = Comp<engine::ui::Text>(_scene, hud + "/MonsterLandUI/LevelText");
    _manager.m_islandEnemyNum = Comp<engine::ui::Text>(_scene, hud + "/MonsterLandUI/EnemyNumText");
    _manager.m_islandMasterText = Comp<engine::ui::Text>(_scene, hud + "/MonsterLandUI/MasterText");
    _manager.m_swordImage = Comp<engine::ui::Image>(_scene, hud + "/HolySword/SwordImage");
    _manager.m_holyText = Comp<engine::ui::Text>(_scene, hud + "/HolySword/HolyText");
    _manager.m_islandSwrodNameText = Comp<engine::ui::Text>(_scene, hud + "/HolySword/SwordNameText");
    _manager.m_islandInfoTotalScoreText = Comp<engine::ui::Text>(_scene, hud + "/HolySword/TotalScoreText");
}

} // namespace content
