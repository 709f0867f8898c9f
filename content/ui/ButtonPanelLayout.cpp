// The in-game button panel, laid out for the right thumb on a 750x1334 portrait screen (the hub
// mirrors it for the left): attack, roll and the item buttons in the lower right, the buttons that
// come and go (plant a sword, the gate's dash, make meat) beside them, the house's three buttons in
// a row under the player, the frame-rate toggle in the lower left corner.
#include <algorithm>
#include <functional>
#include <string>

#include <glm/vec4.hpp>

#include "content/ui/HudIcons.h"
#include "content/ui/ItemScreens.h"
#include "content/ui/PopupTemplates.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/items/MushroomManager.h"
#include "game/screens/ButtonManager.h"

namespace content {

namespace {
using engine::ui::Node;
// White text, and a tint that leaves an icon's own colours unchanged.
const glm::vec4 kWhite(1.0f);

// One button: its face, icon and label; x from the screen's centre, y from its bottom.
struct ButtonLook {
    // Becomes the name of the button's object in the scene.
    const char* name;
    HudIcon icon;
    const char* label;
    glm::vec2 at;
    // The shorter of the two sides also sets the size of the icon and the places of icon and
    // label; see MakeButton.
    glm::vec2 size;
    glm::vec4 color;
    // Chooses the round or the plate texture and the icon's share of the face, and takes part in
    // the choice of the label's font size.
    bool round;
};

const ButtonLook kAttack{.name = "AttackButton",
                         .icon = HudIcon::Sword,
                         .label = "攻撃",
                         .at = {245, 250},
                         .size = {190, 190},
                         // Orange rather than the player's shirt red, which it would be mistaken for.
                         .color = {0.96f, 0.52f, 0.2f, 1.0f},
                         .round = true};
const ButtonLook kRoll{.name = "RollButton",
                       .icon = HudIcon::Roll,
                       .label = "回避",
                       .at = {60, 195},
                       .size = {124, 124},
                       .color = {0.25f, 0.55f, 0.9f, 1.0f},
                       .round = true};
// One place beside the attack button for what the spot offers: a pedestal stands at an island's
// centre and a gate at its edge, so these never show together.
const ButtonLook kSwordIn{.name = "SwordInButton",
                          .icon = HudIcon::SwordInStone,
                          .label = "聖剣を刺す",
                          .at = {60, 350},
                          .size = {130, 130},
                          .color = {0.95f, 0.75f, 0.2f, 1.0f},
                          .round = true};
const ButtonLook kDash{.name = "DashButton",
                       .icon = HudIcon::Dash,
                       .label = "ダッシュ",
                       .at = {60, 350},
                       .size = {130, 130},
                       .color = {0.3f, 0.75f, 0.45f, 1.0f},
                       .round = true};
// Stands exactly on kDash in the same colour and is given the same click handler; the icon and the
// label are what tell the player where the dash leads.
const ButtonLook kDashHome{.name = "DashHomeButton",
                           .icon = HudIcon::DashHome,
                           .label = "家へ",
                           .at = {60, 350},
                           .size = {130, 130},
                           .color = {0.3f, 0.75f, 0.45f, 1.0f},
                           .round = true};
// Sits 150 above the place shared by the sword and dash buttons, more than the height of any of
// them, so it can be shown together with one of them without overlap.
const ButtonLook kCreateMeats{.name = "CreateMeetsButton",
                              .icon = HudIcon::Pit,
                              .label = "肉にする",
                              .at = {60, 500},
                              .size = {120, 120},
                              .color = {0.8f, 0.45f, 0.3f, 1.0f},
                              .round = true};
// Relative to the item button group.
const ButtonLook kItem{.name = "ItemButton",
                       .icon = HudIcon::Bag,
                       .label = "アイテム",
                       .at = {-5, -5},
                       .size = {170, 120},
                       .color = {0.96f, 0.72f, 0.28f, 1.0f},
                       .round = false};
// The house: under the player, who stands inside at the screen's centre.
const ButtonLook kMeat{.name = "MeatButton",
                       .icon = HudIcon::Meat,
                       .label = "食べる",
                       .at = {-250, 420},
                       .size = {150, 150},
                       .color = {0.92f, 0.5f, 0.35f, 1.0f},
                       .round = false};
// The middle of the house row: the centres are 165 apart (-250, -85, 80) and the buttons 150 wide,
// which leaves gaps of 15. Widening one means moving its neighbours.
const ButtonLook kSleep{.name = "SleepButton",
                        .icon = HudIcon::Bed,
                        .label = "寝る",
                        .at = {-85, 420},
                        .size = {150, 150},
                        .color = {0.42f, 0.45f, 0.85f, 1.0f},
                        .round = false};
const ButtonLook kExit{.name = "ExitButton",
                       .icon = HudIcon::Door,
                       .label = "出る",
                       .at = {80, 420},
                       .size = {150, 150},
                       .color = {0.45f, 0.7f, 0.4f, 1.0f},
                       .round = false};

// Centre of the group that holds the item button and its help badge; moving it moves both.
constexpr glm::vec2 kItemGroupAt{250, 470};
constexpr glm::vec2 kItemGroupSize{200, 150};
// The quick-place bars stand in a column at the outer edge, above the item buttons.
constexpr glm::vec2 kBarsAt{300, 640};
// The bars are 100 high, so a step of 105 leaves 5 between them.
constexpr float kBarStep = 105.0f;

// Adds an outlined text as a child of _parent and returns its Text component, so that callers can
// keep it and rewrite it later, as the meat count and the frame rate do. The component belongs to
// the new object; the caller doesn't own it. Raycasts are off so that taps land on the button
// under the label.
engine::ui::Text* Label(const Node& _parent, const std::string& _name, const std::string& _text, int _size,
                        glm::vec2 _at, glm::vec2 _box, const glm::vec4& _color = kWhite) {
    Node label = Node(_parent, _name).Size(_box.x, _box.y).Pos(_at.x, _at.y).Text(_text, _size, _color);
    label.Raycast(false);
    // Readable over the sea and the sand alike.
    label.With<engine::ui::Outline>([](engine::ui::Outline& _o) {
        _o.effectColor = glm::vec4(0.0f, 0.0f, 0.0f, 0.75f);
        _o.effectDistance = glm::vec2(2.0f, -2.0f);
    });
    return label.Get<engine::ui::Text>();
}

// Builds the face, then the icon, then the label, so that the later ones are drawn on top. With
// _bottomAnchored false the node keeps its default anchor, which is what a button inside a group
// needs, as its position then counts from the group and not from the screen's bottom.
Node MakeButton(const Node& _parent, const ButtonLook& _look, std::function<void()> _onClick,
                bool _bottomAnchored = true) {
    Node button = Node(_parent, _look.name);
    if (_bottomAnchored) button.Anchor({0.5f, 0.0f});
    button.Size(_look.size.x, _look.size.y)
        .Pos(_look.at.x, _look.at.y)
        .Image(_look.color, _look.round ? RoundButtonTexture() : PlateTexture())
        .Button(std::move(_onClick));
    // Everything inside is scaled by the shorter side, so a wide plate doesn't get an icon taller
    // than itself. kItem, 170 by 120, has a side of 120: an icon of 66, raised by 12, with the
    // label 36 below the centre.
    const float side = std::min(_look.size.x, _look.size.y);
    const float iconSize = side * (_look.round ? 0.5f : 0.55f);
    Node(button, "Icon")
        .Size(iconSize, iconSize)
        .Pos(0.0f, side * 0.1f)
        .Image(kWhite, HudIconTexture(_look.icon))
        .Raycast(false);
    // Small round faces get the smaller font: kRoll with a side of 124 uses 22 and kAttack with
    // 190 uses 28. Plates use 28 whatever their size, kItem with its 120 included.
    const int font = _look.round && side < 150.0f ? 22 : 28;
    // The box is 20 wider than the face, so a long label may stand out by 10 on either side.
    Label(button, "Label", _look.label, font, {0.0f, -side * 0.3f}, {_look.size.x + 20.0f, 36.0f});
    return button;
}

// Handlers reach the panel through a weak handle: the buttons may outlive it at scene end.
std::function<void()> Call(engine::Ref<ButtonManager> _panel, void (ButtonManager::*_handler)()) {
    // The handle is captured by value and tested at each tap; once the panel is gone a tap does
    // nothing.
    return [_panel, _handler] {
        if (_panel) (_panel.Get()->*_handler)();
    };
}

// All three buttons start hidden, and the panel is given their objects so that it can show them.
// The meat count and the sleep warning are children of their buttons, so they appear and vanish
// with them.
void BuildHouseButtons(const Node& _buttons, ButtonManager& _panel, engine::Ref<ButtonManager> _ref) {
    Node meat = MakeButton(_buttons, kMeat, Call(_ref, &ButtonManager::OnClick_homeMeats)).Active(false);
    // Hangs just under the button: half of 150 plus half of 38 is 94, so a drop of 96 leaves a gap
    // of 2.
    Node left = Node(meat, "RemainMeats").Size(150, 38).Pos(0, -96).Image(glm::vec4(0, 0, 0, 0.55f));
    left.Raycast(false);
    Label(left, "Caption", "のこり", 22, {-22, 0}, {90, 36});
    // Caption and number are separate texts, so the panel rewrites the number alone.
    _panel.m_remainMeatsTextUnder =
        Label(left, "Count", "0", 26, {40, 0}, {60, 36}, {1.0f, 0.9f, 0.5f, 1.0f});

    Node sleep = MakeButton(_buttons, kSleep, Call(_ref, &ButtonManager::OnClick_sleep)).Active(false);
    // Not hidden by itself, so it comes up with the sleep button unless it is switched off through
    // m_meetAlert. At 106 up it clears the button's top edge at 75 by 9, being 44 high.
    Node alert = Node(sleep, "MeetAlert")
                     .Size(280, 44)
                     .Pos(0, 106)
                     .Image(glm::vec4(0.75f, 0.15f, 0.12f, 0.92f), PlateTexture())
                     .Raycast(false);
    Label(alert, "Text", "何か食べないと眠れない", 22, {0, 0}, {270, 40});

    Node exit = MakeButton(_buttons, kExit, Call(_ref, &ButtonManager::OnClick_exitHome)).Active(false);
    _panel.m_meatButton = meat.go();
    _panel.m_sleepButton = sleep.go();
    _panel.m_meetAlert = alert.go();
    _panel.m_exitButton = exit.go();
}

// The button and its help badge share a canvas group, so they can be shown, hidden and faded
// together. The group starts hidden.
void BuildItemButtons(const Node& _buttons, ButtonManager& _panel, engine::Ref<ButtonManager> _ref) {
    Node group = Node(_buttons, "ItemButtonGroup")
                     .Anchor({0.5f, 0.0f})
                     .Size(kItemGroupSize.x, kItemGroupSize.y)
                     .Pos(kItemGroupAt.x, kItemGroupAt.y)
                     .Group(1.0f)
                     .Active(false);
    // Passes false because kItem's position is an offset inside the group, which is already
    // anchored to the screen's bottom.
    Node item = MakeButton(group, kItem, Call(_ref, &ButtonManager::OnClickOpenItemLayer), false);
    // The panel gets the Button component here, where the other buttons are handed over as
    // objects.
    _panel.m_itemButton = item.Get<engine::ui::Button>();
    // Centred almost on the item button's upper right corner, which is at (80, 55) in the group.
    // Built after that button, so it lies on top of it.
    Node help = Node(group, "ItemTutorialButton")
                    .Size(56, 56)
                    .Pos(80, 52)
                    .Image({0.2f, 0.65f, 0.7f, 1.0f}, RoundButtonTexture())
                    .Button(Call(_ref, &ButtonManager::OnClickOpenItemTutorial));
    Label(help, "Text", "?", 34, {0, 0}, {56, 56});
}

// The frame-rate button is visible from the start; the other one starts hidden and is handed to
// the panel.
void BuildDeveloperButtons(const Node& _buttons, ButtonManager& _panel, engine::Ref<ButtonManager> _ref) {
    Node fps = Node(_buttons, "FpsButton")
                   .Anchor({0.5f, 0.0f})
                   .Size(120, 54)
                   .Pos(-305, 45)
                   .Image({0.25f, 0.28f, 0.32f, 0.9f}, PlateTexture());
    // The first text comes from the panel's current m_FPS, so the label is right before the first
    // tap.
    engine::ui::Text* fpsText =
        Label(fps, "Text", std::to_string(_panel.m_FPS) + "fps", 24, {0, 0}, {120, 50});
    // A weak handle, because the click handler outlives this function and could outlive the text.
    engine::Ref<engine::ui::Text> fpsRef = fpsText;
    // Attached only now, and not in the chain above, because the handler needs the label that is
    // built as the button's child.
    fps.Button([_ref, fpsRef] {
        if (!_ref) return;
        // Must come before the label is rewritten, so that the text shows the value of m_FPS after
        // the tap.
        _ref->OnClickChangeFPS();
        if (fpsRef) fpsRef->text = std::to_string(_ref->m_FPS) + "fps";
    });
    // The roulette prototype, for the developer panel only.
    Node god = Node(_buttons, "GodButton")
                   .Anchor({0.5f, 0.0f})
                   .Size(70, 70)
                   .Pos(-190, 45)
                   .Image({0.55f, 0.35f, 0.8f, 1.0f}, RoundButtonTexture())
                   .Button(Call(_ref, &ButtonManager::OnClick_god))
                   .Active(false);
    Label(god, "Text", "神", 30, {0, 0}, {70, 70});
    _panel.m_godButton = god.go();
}
} // namespace

// Adds the ButtonManager first, as each handler is bound to it, then builds the buttons and stores
// in the manager those it has to switch. The object's name and its place under the in-game display
// matter: the wiring looks for "Canvas/GameUI/Buttons".
void BuildButtonPanel(const Node& _ui) {
    Node buttons = Node(_ui, "Buttons").Stretch().Add<ButtonManager>();
    ButtonManager& panel = *buttons.Get<ButtonManager>();
    const engine::Ref<ButtonManager> ref = &panel;

    // Attack and roll are visible from the start; the buttons tied to a place or a situation start
    // hidden.
    Node attack = MakeButton(buttons, kAttack, Call(ref, &ButtonManager::OnClick_attack));
    panel.m_attackBtnObj = attack.go();
    MakeButton(buttons, kRoll, Call(ref, &ButtonManager::OnClick_rolling));
    BuildItemButtons(buttons, panel, ref);

    // Near a pedestal the attack button plants the sword; this button says so and does the same.
    Node swordIn = MakeButton(buttons, kSwordIn, Call(ref, &ButtonManager::OnClick_attack)).Group(1.0f);
    // The canvas group added above lets the face, icon and label fade as one.
    swordIn.Active(false);
    panel.m_swordInButton = swordIn.go();
    panel.m_dashButton =
        MakeButton(buttons, kDash, Call(ref, &ButtonManager::OnClickDashButton)).Active(false).go();
    // Both dash buttons call the same handler, so which of them is shown makes no difference to
    // the call.
    panel.m_dashHomeButton =
        MakeButton(buttons, kDashHome, Call(ref, &ButtonManager::OnClickDashButton)).Active(false).go();
    panel.m_createMeetsButton =
        MakeButton(buttons, kCreateMeats, Call(ref, &ButtonManager::OnClick_createMeets)).Active(false).go();

    BuildHouseButtons(buttons, panel, ref);
    BuildDeveloperButtons(buttons, panel, ref);

    // WireMainScene finds the bars by these names. Their order sets the height: MushroomBar at
    // 640, then 745, 850 and WaraBar at 955. A further bar needs the loop's limit raised as well.
    const char* const bars[] = {"MushroomBar", "PitfallsBar", "FirePlaceBar", "WaraBar"};
    for (int i = 0; i < 4; ++i)
        Node(buttons, bars[i])
            .Anchor({0.5f, 0.0f})
            .Size(120, 100)
            .Pos(kBarsAt.x, kBarsAt.y + kBarStep * static_cast<float>(i))
            .Add<MushroomManager>();
}

// Registers one builder for each page under its path; the pop-up itself is built only when the
// template is used.
void RegisterButtonPanelTemplates() {
    struct Page {
        // The key the template is registered under; its last part also names the pop-up's object.
        const char* path;
        const char* heading;
        const char* body;
    };
    // Shown together, the second page on the first: the second is read first.
    static const Page kPages[] = {
        {.path = ButtonManager::TUTORIAL_ITEM,
         .heading = "合成",
         .body = "選んだカードをもう一度タップすると\n"
                 "合成台にのる。\n"
                 "2つのせて合成ボタンを押すと、\n"
                 "新しい道具や武器ができるぞ。\n"
                 "まずは 石 と 木 で槍を作ろう！"},
        {.path = ButtonManager::TUTORIAL_ITEM_1,
         .heading = "持ち物",
         .body = "拾ったアイテムは、カードになって\n"
                 "ここに並ぶ。\n"
                 "カードをタップすると説明が見られる。\n"
                 "武器のカードを選んで「装備する」\n"
                 "を押すと、手に持って戦えるぞ。"},
    };
    // Each builder keeps its own copy of the page, as it runs long after this loop has ended.
    for (const Page& page : kPages)
        engine::Templates::Register(page.path, [page](engine::Scene&, engine::Transform* _parent) {
            // Takes what follows the last slash: "A/B/Name" gives "Name". A path without a slash
            // is used whole, because npos + 1 wraps round to 0.
            const std::string path = page.path;
            return BuildTutorialPopup(_parent, path.substr(path.rfind('/') + 1), page.heading, page.body);
        });
}

} // namespace content
