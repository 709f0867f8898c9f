// The main canvas and the in-game display: day text and ring gauge, score, gauges, the button panel
// with the quick-place bars, the flavour line, the new-day banner and the notice slots.
#include <string>

#include "content/characters/PlayerContent.h"
#include "content/scenes/MainSceneParts.h"
#include "content/ui/ItemScreens.h"
#include "content/ui/WidgetTemplates.h"
#include "content/world/IslandHud.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"
#include "game/core/ui/CircleGage.h"
#include "game/core/ui/ConstPosManager.h"
#include "game/screens/LoadingMarkManager.h"
#include "game/world/MiniWorldMap.h"

namespace content {

namespace {
using engine::ui::Node;
const glm::vec4 kWhite(1.0f);
const glm::vec4 kPanel(0.0f, 0.0f, 0.0f, 0.45f);

void BuildDayDisplay(const Node& _ui) {
    Node day = Node(_ui, "DayPanel").Anchor({0.0f, 1.0f}).Pivot(0.0f, 1.0f).Size(150, 150).Pos(20, -20);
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
    Node(day, "AgeText").Stretch().Text("1", 56, kWhite, engine::TextAnchor::MiddleCenter);
    Node(day, "AgeLabel").Anchor({0.5f, 0.0f}).Size(150, 30).Pos(0, -10).Text("DAY", 22, kWhite);
}

void BuildScoreDisplay(const Node& _ui) {
    Node(_ui, "ScoreText")
        .Anchor({1.0f, 1.0f})
        .Pivot(1.0f, 1.0f)
        .Size(300, 60)
        .Pos(-20, -20)
        .Text("0", 40, kWhite, engine::TextAnchor::MiddleRight);
    Node(_ui, "GemText")
        .Anchor({1.0f, 1.0f})
        .Pivot(1.0f, 1.0f)
        .Size(300, 40)
        .Pos(-20, -80)
        .Text("0", 28, kWhite, engine::TextAnchor::MiddleRight);
    Node(_ui, "EnemyGageParent").Stretch();
}

void BuildGauges(const Node& _ui) {
    BuildPlayerHud(_ui);
    Node(_ui, "MiniWorldMap")
        .Anchor({1.0f, 1.0f})
        .Pivot(1.0f, 1.0f)
        .Size(200, 200)
        .Pos(-20, -130)
        .Image(kPanel)
        .Raycast(false)
        .Add<MiniWorldMap>();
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

void BuildNoticeSlots(const Node& _canvas) {
    Node slots = Node(_canvas, "ConstPos").Stretch();
    for (int i = 0; i < names::kNoticeSlotCount; ++i)
        Node(slots, "Pos" + std::to_string(i)).Size(10, 10).Pos(0.0f, 480.0f - 80.0f * static_cast<float>(i));
}

void BuildLoadingMark(const Node& _canvas) {
    Node holder = Node(_canvas, "LoadingMark").Anchor({1.0f, 0.0f}).Size(80, 80).Pos(-60, 60);
    Node mark = Node(holder, "Mark")
                    .Stretch()
                    .Sprite(RingTexture())
                    .Filled(engine::ui::Image::FillMethod::Radial360, 2, 0.75f)
                    .Raycast(false)
                    .Active(false);
    holder.With<LoadingMarkManager>([&mark](LoadingMarkManager& _m) { _m.m_loadingMark = mark.go(); });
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
    BuildLoadingMark(canvas);
    return canvas;
}

} // namespace content
