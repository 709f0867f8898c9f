// The player's gauges on the in-game display, the food stock next to the hunger gauge, the heart and
// drain figure over the player's head, and their wiring.
#include <string>

#include "content/characters/PlayerContent.h"
#include "content/characters/PlayerTuning.h"
#include "content/scenes/SceneLookup.h"
#include "content/ui/HudIcons.h"
#include "content/ui/WidgetTemplates.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/characters/FoodManager.h"
#include "game/characters/Joystick.h"
#include "game/core/ui/CircleGage.h"
#include "game/core/ui/FollowUI.h"
#include "game/core/ui/GageCtrl.h"
#include "game/hub/GameCommonManager.h"

namespace content {

namespace {
using engine::ui::Node;
const glm::vec4 kWhite(1.0f);
const glm::vec4 kPanel(0.0f, 0.0f, 0.0f, 0.45f);
const std::string kUi = "Canvas/GameUI/";

// One row of the gauge table. The name becomes the node's name, and y is the offset from the top
// edge of the in-game UI, so more negative sits lower.
struct GaugeLook {
    const char* name;
    const char* label;
    float y;
    glm::vec4 fill;
};
// WirePlayer finds these nodes by path, so a name changed here must change there too. Rows are 32
// units apart and 24 high, which leaves gaps of 8.
const GaugeLook kGauges[] = {
    {"Gage_sta", "おなか", -30.0f, glm::vec4(1.0f, 0.62f, 0.1f, 1.0f)},
    {"Gage_tired", "つかれ", -62.0f, glm::vec4(0.62f, 0.35f, 0.9f, 1.0f)},
    {"Gage_hp", "HP", -94.0f, glm::vec4(0.3f, 0.85f, 0.35f, 1.0f)},
};

// Builds one bar under the UI node. GageManager gets its pointer to the GageCtrl later, in
// WirePlayer.
void BuildGauge(const Node& _ui, const GaugeLook& _look) {
    Node gauge = Node(_ui, _look.name).Anchor({0.5f, 1.0f}).Size(300, 24).Pos(20, _look.y).Image(kPanel);
    Node fill = Node(gauge, "Fill").Stretch(2.0f).Image(_look.fill).Raycast(false);
    // Starts with alpha 0, so the red layer is invisible until something raises its alpha.
    Node red = Node(gauge, "RedImage").Stretch().Image(glm::vec4(1.0f, 0.0f, 0.0f, 0.0f)).Raycast(false);
    Node(gauge, "Label")
        .Anchor({0.0f, 0.5f})
        .Pivot(1.0f, 0.5f)
        .Size(110, 24)
        .Pos(-8, 0)
        .Text(_look.label, 20, kWhite, engine::TextAnchor::MiddleRight);
    // The slider serves as a display only: it takes no input and starts full. The callback borrows
    // the local node by reference, so it must not outlive this function.
    gauge.With<engine::ui::Slider>([&fill](engine::ui::Slider& _s) {
        _s.fillRect = fill.rt();
        _s.interactable = false;
        _s.SetValueWithoutNotify(1.0f);
    });
    // Has to come after the slider is added, because the control fetches that component from the
    // same node.
    gauge.With<GageCtrl>([&gauge, &red](GageCtrl& _g) {
        _g.slider = gauge.Get<engine::ui::Slider>();
        _g.m_redImage = red.Get<engine::ui::Image>();
    });
}

void BuildFoodStock(const Node& _ui) {
    // With centred pivots the gauges end at 20 + 150 = 170 and this panel starts at 215 - 32 =
    // 183. Its y of -46 is midway between the first two gauges, at -30 and -62.
    Node stock = Node(_ui, "FoodStock").Anchor({0.5f, 1.0f}).Size(64, 64).Pos(215, -46).Image(kPanel);
    Node ring = Node(stock, "Ring")
                    .Stretch()
                    .Image(glm::vec4(1.0f, 0.62f, 0.1f, 1.0f), RingTexture())
                    .Filled(engine::ui::Image::FillMethod::Radial360, 2, 0.0f)
                    .Raycast(false);
    // The ring is its own display: CircleGage sits on the node whose image it drives, and that
    // image starts with a fill of 0.
    ring.With<CircleGage>([&ring](CircleGage& _g) {
        _g.circleImage = ring.Get<engine::ui::Image>();
        _g.isManual = true;
        // Counting up to 1 it never ends: an empty stock must not switch the ring off.
        _g.isCountUp = true;
    });
    // Drawn at 0.4, the scale the number's pop returns to.
    Node(stock, "StockNum")
        .Size(160, 100)
        .Scale(0.4f)
        .Text("0", 72, kWhite, engine::TextAnchor::MiddleCenter);
}

void BuildHeadWidget(const Node& _ui) {
    // The follower is only assembled here; its target, offset, heart, text and canvas are set in
    // WirePlayer.
    Node follow = Node(_ui, "PlayerFollowUI").Size(120, 60).Group(0.0f, false, false);
    Node(follow, "Heart")
        .Size(34, 34)
        .Pos(-30, 0)
        .Image(kWhite, HudIconTexture(HudIcon::Heart))
        .Raycast(false);
    Node rate = Node(follow, "SubRateText")
                    .Size(80, 40)
                    .Pos(20, 0)
                    .Text("", 24, kWhite, engine::TextAnchor::MiddleLeft);
    rate.With<engine::ui::Outline>([](engine::ui::Outline& _o) {
        _o.effectColor = glm::vec4(0.0f, 0.0f, 0.0f, 0.75f);
        _o.effectDistance = glm::vec2(2.0f, -2.0f);
    });
    follow.Add<FollowUI>();
}
} // namespace

// Must run before WirePlayer, which looks up the nodes made here by their names.
void BuildPlayerHud(const Node& _ui) {
    for (const GaugeLook& look : kGauges)
        BuildGauge(_ui, look);
    BuildFoodStock(_ui);
    BuildHeadWidget(_ui);
}

// Joins objects that were built separately. The hub object must already carry GageManager and
// FoodManager, and the player its PlayerController, since the pointers are used without a null
// check.
void WirePlayer(engine::Scene& _scene, engine::GameObject* _hubObj) {
    auto* gauges = _hubObj->GetComponent<GageManager>();
    gauges->gage_hp = Comp<GageCtrl>(_scene, kUi + "Gage_hp");
    gauges->gage_sta = Comp<GageCtrl>(_scene, kUi + "Gage_sta");
    gauges->gage_tired = Comp<GageCtrl>(_scene, kUi + "Gage_tired");
    Apply(PLAYER_GAUGES, *gauges);

    auto* food = _hubObj->GetComponent<FoodManager>();
    food->text_stockNum = Comp<engine::ui::Text>(_scene, kUi + "FoodStock/StockNum");
    food->m_circleGage = Comp<CircleGage>(_scene, kUi + "FoodStock/Ring");

    engine::GameObject* player = Obj(_scene, "Player");
    auto* follow = Comp<FollowUI>(_scene, kUi + "PlayerFollowUI");
    follow->m_target = player;
    // The height grows with the figure: at a scale of 1.3 it is 2.2 + 1.6 * 1.3 = 4.28 units above
    // the target.
    follow->m_offset = glm::vec3(0.0f, 2.2f + 1.6f * kPlayerScale, 0.0f);
    follow->m_heartObj = Obj(_scene, kUi + "PlayerFollowUI/Heart");
    follow->m_subRateText = Comp<engine::ui::Text>(_scene, kUi + "PlayerFollowUI/SubRateText");
    follow->SetCanvas(Comp<engine::ui::Canvas>(_scene, "Canvas"));
    auto* controller = player->GetComponent<PlayerController>();
    controller->m_followGage = follow;
    // The stick hangs directly under the canvas, not under GameUI, so the shared path prefix does
    // not apply.
    controller->_joystick = Comp<Joystick>(_scene, "Canvas/Joystick");
}

} // namespace content
