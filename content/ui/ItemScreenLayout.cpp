// The item screen and its recipe panel. The screen takes the lower part of the portrait screen and
// the craft screen the part above it, so both show at once:
//   item panel  x 15..735, y 16..806 (canvas units from the lower left, 720 x 790)
//   craft board x 15..735, y 818..1318 (left to the craft screen's own layout)
// The recipe panel stands over the dimming background BlockBG_2000 that opens with it.
#include <string>

#include "content/ui/ItemScreens.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/ItemLayer.h"
#include "game/screens/ButtonManager.h"

namespace content {

namespace {
using engine::TextAnchor;
using engine::ui::Node;
using C = engine::Color;

const C kFrame{0.52f, 0.36f, 0.18f, 1.0f};
const C kPanel{0.2f, 0.15f, 0.1f, 0.96f};
const C kInset{0.1f, 0.08f, 0.05f, 1.0f};
const C kParchment{0.96f, 0.91f, 0.78f, 1.0f};
const C kInk{0.24f, 0.15f, 0.07f, 1.0f};
const C kCream{1.0f, 0.95f, 0.82f, 1.0f};
const C kEquip{0.93f, 0.55f, 0.12f, 1.0f};
const C kRecipe{0.2f, 0.55f, 0.45f, 1.0f};
const C kClose{0.62f, 0.22f, 0.18f, 1.0f};
const C kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Must equal the size the card templates give their roots, as the grid uses it for its cells.
constexpr float kCardW = 170.0f;
constexpr float kCardH = 124.0f;

// The panel's handlers are looked up when tapped: the panel is wired after the screens.
template <void (ButtonManager::*Handler)()> std::function<void()> ToPanel() {
    return [] {
        GameCommonManager* hub = GameCommonManager::GetInstance();
        // If the hub or its button manager is missing at the moment of the tap, the tap does
        // nothing.
        if (ButtonManager* buttons = hub ? hub->GetButtonManager() : nullptr) (buttons->*Handler)();
    };
}

// Builds a coloured button with a centred caption and returns it unplaced, so callers chain
// position and size onto the result. The caption ignores taps and leaves them to the button's
// image.
Node LabelButton(const Node& _parent, const char* _name, const std::string& _label, int _size,
                 const C& _color, std::function<void()> _onClick) {
    Node button(_parent, _name);
    button.Image(_color).Button(std::move(_onClick));
    Node(button, "Text").Stretch().Text(_label, _size, kWhite).Raycast(false);
    return button;
}

// Creates the text empty. Fixed captions are written by the caller through the text component, and
// the other texts are filled by the item screen.
Node Text(const Node& _parent, const char* _name, int _size, const C& _color, TextAnchor _align) {
    Node n(_parent, _name);
    n.Text("", _size, _color, _align).Raycast(false);
    return n;
}

void BuildGrid(const Node& _panel, ItemLayer& _screen) {
    Node view = Node(_panel, "ItemScroll").Anchor({0.5f, 1.0f}).Pivot(0.5f, 1.0f).Pos(0, -80).Size(700, 390);
    // Clips the cards to the view, so rows scrolled out of it don't cover the title or the detail
    // box.
    view.Image(kInset).Add<engine::ui::RectMask2D>();
    Node content(view, "Content");
    // Hangs from the view's top edge and grows downward. One row is only the starting height: the
    // scroll range follows the content's height, so it has to be raised as rows are added.
    content.Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot(0.5f, 1.0f).Size(0, ItemLayer::ROW_HEIGHT);
    content.With<engine::ui::GridLayoutGroup>([](engine::ui::GridLayoutGroup& _g) {
        _g.cellSize = glm::vec2(kCardW, kCardH);
        // The vertical gap is whatever the card leaves of ROW_HEIGHT, so rows repeat at exactly
        // that distance. With a row height of 130, for example, the gap would be 6. Code that
        // reckons the content height in rows depends on this.
        _g.spacing = glm::vec2(5.0f, ItemLayer::ROW_HEIGHT - kCardH);
        _g.constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
        _g.constraintCount = ItemLayer::CARDS_PER_ROW;
        _g.childAlignment = TextAnchor::UpperLeft;
        // Sideways, four cards would take 2 + 4 x 170 + 3 x 5 = 697 of the view's 700 units. A
        // wider card or gap would be cut off by the mask.
        _g.padding.left = 2.0f;
        _g.padding.top = 3.0f;
    });
    view.With<engine::ui::ScrollRect>([&content](engine::ui::ScrollRect& _s) {
        _s.content = content.rt();
        _s.horizontal = false;
        // Scrolling stops dead at both ends instead of springing back.
        _s.movementType = engine::ui::ScrollRect::MovementType::Clamped;
    });
    // The item screen puts its cards under this object.
    _screen.m_itemNodeParent = content.go();
}

// The box reaches from 14 to 306 above the panel's bottom. The grid ends at 790 - 80 - 390 = 320,
// which leaves 14 units between them.
void BuildDetail(const Node& _panel, ItemLayer& _screen) {
    Node detail = Node(_panel, "Detail").Anchor({0.5f, 0.0f}).Pivot(0.5f, 0.0f).Pos(0, 14).Size(700, 292);
    detail.Image(kParchment);
    Node name = Text(detail, "Name", 30, kInk, TextAnchor::MiddleLeft);
    name.Anchor({0, 1}).Pivot(0, 1).Pos(18, -10).Size(420, 44);
    auto* nameText = name.Get<engine::ui::Text>();
    // Item names are shown literally and shrink from 30 to 18 to stay within 420 units.
    nameText->richText = false;
    nameText->resizeTextForBestFit = true;
    nameText->resizeTextMinSize = 18;
    nameText->resizeTextMaxSize = 30;
    _screen.m_nameText = nameText;
    _screen.m_explainText = Text(detail, "Explain", 22, kInk, TextAnchor::UpperLeft)
                                .Anchor({0, 1})
                                .Pivot(0, 1)
                                .Pos(18, -62)
                                .Size(420, 118)
                                .Get<engine::ui::Text>();
    // Starts at 700 - 12 - 244 = 444 from the left, while the name and the explanation end at 438.
    // Widening either side needs the other to give way.
    Node pote = Node(detail, "PotentialPlate").Anchor({1, 1}).Pivot(1, 1).Pos(-12, -12).Size(244, 190);
    pote.Image(C(1.0f, 1.0f, 1.0f, 0.45f)).Raycast(false);
    _screen.m_potentialText =
        Text(pote, "Potential", 22, kInk, TextAnchor::UpperLeft).Stretch(10).Get<engine::ui::Text>();
    Node equip =
        LabelButton(detail, "EquipButton", "装備する", 30, kEquip, ToPanel<&ButtonManager::OnClickEquip>());
    // Starts hidden; the item screen gets the button below and decides when to show it. The scale
    // makes it 225 x 68.4 on screen.
    equip.Anchor({0, 0}).Pos(148, 52).Size(250, 76).Scale(0.9f).Active(false);
    _screen.m_equipButton = equip.Get<engine::ui::Button>();
}

// Checks for the picture before loading it. A missing one is logged and gives null, so the recipe
// row is still built with its name and the rest of the panel is unaffected.
std::shared_ptr<engine::Texture> Icon(const std::string& _path) {
    if (engine::Resources::Exists(_path)) return engine::Resources::Load<engine::Texture>(_path);
    engine::Log::Warn("レシピの絵がありません " + _path);
    return nullptr;
}

// Holds plain pointers and owns nothing, so name and icon must be string literals or other text
// that lives as long as the program.
struct RecipePart {
    const char* name;
    const char* icon;
};

// One line of the table: a and b merge into result. The parts are copied in, so the shared ones
// have to be defined above the table.
struct RecipeRow {
    RecipePart a, b, result;
};

const RecipePart kStone{.name = "石ころ", .icon = "Texture/stone"};
const RecipePart kBlock{.name = "石の塊", .icon = "Texture/stone_block"};
const RecipePart kBranch{.name = "木の枝", .icon = "Texture/branch"};
const RecipePart kWara{.name = "やわらかい草", .icon = "Texture/wara"};
const RecipePart kWeapon{.name = "槍・剣", .icon = "Texture/buki_yari"};

// What merges into what, read off the crafting rules.
const RecipeRow kRecipes[] = {
    {.a = kStone, .b = kBranch, .result = {.name = "石の槍", .icon = "Texture/buki_yari"}},
    {.a = kStone, .b = kStone, .result = kBlock},
    {.a = kBlock, .b = kBranch, .result = {.name = "石の剣", .icon = "Texture/sword_001"}},
    {.a = kWeapon, .b = kStone, .result = {.name = "石の剣", .icon = "Texture/sword_001"}},
    {.a = kWeapon, .b = kBlock, .result = {.name = "石の剣", .icon = "Texture/sword_001"}},
    {.a = kWara, .b = kStone, .result = {.name = "落とし穴", .icon = "Texture/Pitfalls"}},
    {.a = kWara, .b = kBranch, .result = {.name = "たき火", .icon = "Texture/fire_place"}},
};

// Places a picture and a name in a cell 196 units wide, with _x as the cell's left edge measured
// from the row's left edge.
void RecipeCell(const Node& _row, const char* _name, const RecipePart& _part, float _x) {
    Node cell = Node(_row, _name).Anchor({0, 0.5f}).Pivot(0, 0.5f).Pos(_x, 0).Size(196, 64);
    Node(cell, "Icon")
        .Anchor({0, 0.5f})
        .Pos(28, 0)
        .Size(52, 52)
        .Image(kWhite, Icon(_part.icon))
        .Raycast(false);
    // The name is written into the component after placing, since Text creates it empty.
    Text(cell, "Name", 22, kInk, TextAnchor::MiddleLeft)
        .Anchor({0, 0.5f})
        .Pivot(0, 0.5f)
        .Pos(54, 0)
        .Size(140, 40)
        .Get<engine::ui::Text>()
        ->text = _part.name;
}

void RecipeMark(const Node& _row, const char* _name, const char* _mark, float _x) {
    Node mark =
        Text(_row, _name, 30, kInk, TextAnchor::MiddleCenter).Anchor({0, 0.5f}).Pos(_x, 0).Size(30, 50);
    mark.Get<engine::ui::Text>()->text = _mark;
}
} // namespace

// Creates the dimming background before the layer so that it is drawn behind it. Both start
// inactive, and the screen component receives pointers to the parts it has to fill or switch.
void BuildItemLayer(const Node& _canvas) {
    // Behind both screens; faded in and out by the item screen.
    Node dim = Node(_canvas, "ItemBlackBG").Stretch().Image(C(0.0f, 0.0f, 0.0f, 0.0f)).Active(false);
    Node layer = Node(_canvas, "ItemLayer").Stretch().Active(false);
    ItemLayer& screen = *layer.Add<ItemLayer>().Get<ItemLayer>();
    screen.m_blackBGObj = dim.go();

    Node panel = Node(layer, "Panel").Anchor({0.5f, 0.0f}).Pivot(0.5f, 0.0f).Pos(0, 16).Size(720, 790);
    panel.Image(kFrame);
    Node(panel, "Inner").Stretch(4).Image(kPanel).Raycast(false);
    Text(panel, "Title", 34, kCream, TextAnchor::MiddleLeft)
        .Anchor({0, 1})
        .Pivot(0, 1)
        .Pos(24, -12)
        .Size(240, 56)
        .Get<engine::ui::Text>()
        ->text = "持ち物";
    LabelButton(panel, "RecipeButton", "レシピ", 28, kRecipe,
                ToPanel<&ButtonManager::OnClickOpenRecipeLayer>())
        .Anchor({1, 1})
        .Pivot(1, 1)
        .Pos(-112, -12)
        .Size(170, 58);
    // Reaches from 98 to 14 units left of the panel's right edge. The recipe button ends at 112,
    // so 14 units separate the two.
    LabelButton(panel, "CloseButton", "×", 44, kClose, ToPanel<&ButtonManager::OnClickCloseItemLayer>())
        .Anchor({1, 1})
        .Pivot(1, 1)
        .Pos(-14, -10)
        .Size(84, 62);
    // Both calls set fields of the screen component, so they come after it has been added to the
    // layer.
    BuildGrid(panel, screen);
    BuildDetail(panel, screen);
}

// Has to run after BuildItemLayer on the same canvas, because it looks up the item screen there to
// register itself. Without that screen it logs an error and builds nothing.
void BuildItemRecipeLayer(const Node& _canvas) {
    engine::GameObject* screenObj = _canvas.go() ? _canvas.go()->Find("ItemLayer") : nullptr;
    ItemLayer* screen = screenObj ? screenObj->GetComponent<ItemLayer>() : nullptr;
    if (!screen) {
        engine::Log::Error("MainScene: the recipe panel needs Canvas/ItemLayer");
        return;
    }
    constexpr float kRowH = 84.0f;
    // Adds the title strip, the rows, and 230 units below them for the note and the button. Seven
    // recipes give 110 + 588 + 230 = 928, and another recipe makes the panel 84 higher.
    const float height = 110.0f + kRowH * static_cast<float>(std::size(kRecipes)) + 110.0f + 120.0f;
    Node layer = Node(_canvas, "ItemRecipeLayer").Size(712, height).Image(kFrame).Active(false);
    Node(layer, "Inner").Stretch(4).Image(kPanel).Raycast(false);
    Text(layer, "Title", 40, kCream, TextAnchor::MiddleCenter)
        .Anchor({0.5f, 1.0f})
        .Pivot(0.5f, 1.0f)
        .Pos(0, -20)
        .Size(600, 70)
        .Get<engine::ui::Text>()
        ->text = "レシピ";
    for (size_t i = 0; i < std::size(kRecipes); ++i) {
        const RecipeRow& recipe = kRecipes[i];
        Node row = Node(layer, "Row" + std::to_string(i)).Anchor({0.5f, 1.0f}).Pivot(0.5f, 1.0f);
        // Rows hang below the title strip: row 0 starts 110 units down and row 6 at 110 + 504 =
        // 614. A row is drawn 8 units lower than its step, which makes the gap between rows.
        row.Pos(0, -110.0f - kRowH * static_cast<float>(i))
            .Size(672, kRowH - 8.0f)
            .Image(kParchment)
            .Raycast(false);
        // The cells cover 6 to 202, 234 to 430 and 462 to 658 of the row's 672 units. The gaps of
        // 32 between them hold the plus and the arrow, each 30 wide.
        RecipeCell(row, "A", recipe.a, 6);
        RecipeMark(row, "Plus", "＋", 222);
        RecipeCell(row, "B", recipe.b, 234);
        RecipeMark(row, "Arrow", "→", 448);
        RecipeCell(row, "Result", recipe.result, 462);
    }
    Node note = Text(layer, "Note", 24, kCream, TextAnchor::MiddleLeft);
    // Covers 120 to 220 above the bottom edge. The close button below it ends at 108, and the
    // rows' area begins at 230.
    note.Anchor({0.5f, 0.0f}).Pivot(0.5f, 0.0f).Pos(0, 120).Size(660, 100);
    note.Get<engine::ui::Text>()->text =
        "槍や剣に他のアイテムを合成すると強くなり、\nLv.3以上になると聖剣に変わります。";
    LabelButton(layer, "CloseButton", "閉じる", 32, kClose,
                ToPanel<&ButtonManager::OnClickCloseRecipeLayer>())
        .Anchor({0.5f, 0.0f})
        .Pivot(0.5f, 0.0f)
        .Pos(0, 24)
        .Size(260, 84);
    // Gives the item screen its pointer to the panel, which stays hidden until it is opened.
    screen->m_itemRecipeLayer = layer.go();
}

} // namespace content
