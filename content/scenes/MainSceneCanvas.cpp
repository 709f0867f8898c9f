// The main canvas and the in-game display: day text and ring gauge, score, gauges, the button panel
// with the quick-place bars, the flavour line, the new-day banner and the notice slots.
#include <string>

#include "content/characters/PlayerContent.h"
#include "content/scenes/MainSceneParts.h"
#include "content/ui/HudIcons.h"
#include "content/ui/ItemScreens.h"
#include "content/ui/WidgetTemplates.h"
#include "content/world/IslandHud.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Node.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/core/ui/CircleGage.h"
#include "game/core/ui/ConstPosManager.h"
#include "game/world/MiniWorldMap.h"

namespace content {

namespace {
using engine::ui::Node;
const glm::vec4 kWhite(1.0f);
const glm::vec4 kPanel(0.0f, 0.0f, 0.0f, 0.45f);

Node& Outlined(Node& _node) {
    // Readable over the sand and the sea alike.
    return _node.With<engine::ui::Outline>([](engine::ui::Outline& _o) {
        _o.effectColor = glm::vec4(0.0f, 0.0f, 0.0f, 0.75f);
        _o.effectDistance = glm::vec2(2.0f, -2.0f);
    });
}

void BuildDayDisplay(const Node& _ui) {
    Node day = Node(_ui, "DayPanel").Anchor({0.0f, 1.0f}).Pivot(0.0f, 1.0f).Size(150, 150).Pos(20, -20);
    // The day's ring over a dark disc and a faint full ring, so an early day's short arc still reads.
    Node(day, "Back").Stretch(10).Image(kPanel, RoundButtonTexture()).Raycast(false);
    Node(day, "Track").Stretch().Image(glm::vec4(1.0f, 1.0f, 1.0f, 0.2f), RingTexture()).Raycast(false);
    Node gauge = Node(day, "AgeCircleGage")
                     .Stretch()
                     .Sprite(RingTexture())
                     .Filled(engine::ui::Image::FillMethod::Radial360, 2, 0.0f);
    gauge.With<CircleGage>([&gauge](CircleGage& _g) {
        _g.circleImage = gauge.Get<engine::ui::Image>();
        // The hub drives it once per second.
        _g.isCountUp = true;
        _g.isManual = true;
    });
    // The label inside the ring, above the number: below the ring the island panel begins.
    Node label = Node(day, "AgeLabel").Size(120, 30).Pos(0, 34).Text("DAY", 22, kWhite);
    Outlined(label).Raycast(false);
    Node number = Node(day, "AgeText").Size(120, 70).Pos(0, -12).Text("1", 56, kWhite);
    Outlined(number).Raycast(false);
}

void BuildScoreDisplay(const Node& _ui) {
    Node score = Node(_ui, "ScoreText")
                     .Anchor({1.0f, 1.0f})
                     .Pivot(1.0f, 1.0f)
                     .Size(150, 60)
                     .Pos(-20, -16)
                     .Text("0", 40, kWhite, engine::TextAnchor::MiddleRight);
    Outlined(score);
    Node gem = Node(_ui, "GemText")
                   .Anchor({1.0f, 1.0f})
                   .Pivot(1.0f, 1.0f)
                   .Size(70, 40)
                   .Pos(-20, -78)
                   .Text("0", 28, kWhite, engine::TextAnchor::MiddleRight);
    Outlined(gem);
    Node(_ui, "GemIcon")
        .Anchor({1.0f, 1.0f})
        .Pivot(1.0f, 1.0f)
        .Size(34, 34)
        .Pos(-94, -81)
        .Image(kWhite, HudIconTexture(HudIcon::Gem))
        .Raycast(false);
    Node(_ui, "EnemyGageParent").Stretch();
}

void BuildGauges(const Node& _ui) {
    BuildPlayerHud(_ui);
    // Its own drawing of the islands comes later; until then the frame it will fill.
    Node map = Node(_ui, "MiniWorldMap")
                   .Anchor({1.0f, 1.0f})
                   .Pivot(1.0f, 1.0f)
                   .Size(180, 180)
                   .Pos(-20, -124)
                   .Image(kWhite, MapFrameTexture())
                   .Raycast(false)
                   .Add<MiniWorldMap>();
    Node(map, "North").Anchor({1.0f, 1.0f}).Size(30, 30).Pos(-18, -40).Text("N", 18, kWhite).Raycast(false);
}

void BuildMessages(const Node& _canvas) {
    Node flavor =
        Node(_canvas, "FlavorText").Anchor({0.5f, 0.0f}).Size(700, 60).Pos(0, 90).Group(0.0f, false, false);
    Node(flavor, "Text").Stretch().Text("", 30, kWhite);
    // The two short message lines under the flavour text.
    Node(_canvas, "UIText")
        .Anchor({0.5f, 0.0f})
        .Size(700, 50)
        .Pos(0, 160)
        .Group(0.0f, false, false)
        .Text("", 28, kWhite);
    Node(_canvas, "UIText2")
        .Anchor({0.5f, 0.0f})
        .Size(700, 50)
        .Pos(0, 215)
        .Group(0.0f, false, false)
        .Text("", 28, kWhite);
    Node banner = Node(_canvas, "AgeTextObj")
                      .Anchor({0.5f, 0.5f})
                      .Size(500, 200)
                      .Pos(0, 200)
                      .Group(0.0f, false, false)
                      .Active(false);
    Node(banner, "Text_day").Anchor({0.5f, 1.0f}).Pivot(0.5f, 1.0f).Size(500, 60).Text("DAY", 40, kWhite);
    Node(banner, "Text_value").Anchor({0.5f, 0.0f}).Pivot(0.5f, 0.0f).Size(500, 140).Text("1", 120, kWhite);
}

// Where each notice slot's notice stands, from the screen's centre. The player stands at the centre,
// its head widget just above: the slots of the open world sit under the top display and under the
// player's feet, never on the player; slots that can show together stand a notice's height apart.
struct NoticeSlot {
    int id;
    float y;
};
const NoticeSlot kNoticeSlots[names::kNoticeSlotCount] = {
    {.id = 0, .y = 440.0f},   {.id = 1, .y = 320.0f}, // the open world, above the head
    {.id = 2, .y = 200.0f},   {.id = 3, .y = -80.0f}, // the open world, under the feet
    {.id = 4, .y = 160.0f},                           // over the item screen
    {.id = 5, .y = 60.0f},    {.id = 6, .y = 30.0f},  // the result card, with 9
    {.id = 7, .y = -200.0f},                          // the craft screen, with 3
    {.id = 8, .y = -420.0f},                          // the game-over screen
    {.id = 9, .y = -310.0f},  {.id = 10, .y = -530.0f},
    {.id = 11, .y = -600.0f}, {.id = 12, .y = -480.0f}, // the roulette
};

void BuildNoticeSlots(const Node& _canvas) {
    Node slots = Node(_canvas, "ConstPos").Stretch();
    for (const NoticeSlot& slot : kNoticeSlots)
        Node(slots, "Pos" + std::to_string(slot.id)).Size(10, 10).Pos(0.0f, slot.y);
}

} // namespace

engine::GameObject* BuildMainCanvas(engine::Scene& _scene) {
    Node canvas = Node::MakeCanvas(_scene, names::kCanvas);
    Node ui = Node(canvas, "GameUI").Stretch();
    BuildDayDisplay(ui);
    BuildScoreDisplay(ui);
    BuildGauges(ui);
    BuildIslandHud(ui);
    BuildButtonPanel(ui);
    BuildMessages(canvas);
    BuildNoticeSlots(canvas);
    return canvas;
}

} // namespace content
