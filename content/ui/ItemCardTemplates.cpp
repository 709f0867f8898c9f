// The item cards: the item screen's card, the sword-list card and empty tablet, and the floating
// cards over a picked-up item. Every field and named child the card helpers look for is here.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/resources/StandInPainter.h"
#include "content/resources/SwordPicture.h"
#include "content/ui/ItemScreens.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/core/ui/ColorMarkInfo.h"
#include "game/core/ui/ItemUIInfo.h"

namespace content {

namespace {
using engine::TextAnchor;
using engine::ui::Node;
using C = engine::Color;

// The item screen's grid has its own copy of this size for its cells. Change both together, or the
// cards and their cells no longer match.
constexpr float kCardW = 170.0f;
constexpr float kCardH = 124.0f;
const C kFrame{0.52f, 0.36f, 0.18f, 1.0f};
const C kParchment{0.98f, 0.94f, 0.83f, 1.0f};
const C kInk{0.24f, 0.15f, 0.07f, 1.0f};
const C kSelected{1.0f, 0.76f, 0.05f, 1.0f};
const C kEquip{0.84f, 0.16f, 0.12f, 1.0f};
const C kSlot1{0.95f, 0.48f, 0.08f, 1.0f};
const C kSlot2{0.16f, 0.46f, 0.9f, 1.0f};
const C kScorePlate{0.16f, 0.12f, 0.22f, 0.92f};
const C kGold{1.0f, 0.86f, 0.32f, 1.0f};
const C kStoneDark{0.34f, 0.35f, 0.37f, 1.0f};
const C kStone{0.66f, 0.67f, 0.66f, 1.0f};
const C kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Takes a plain function pointer, so the drawing lambdas can't capture anything. The picture is
// painted at once, in a 32 x 32 square.
std::shared_ptr<engine::Texture> Painted(const char* _name, void (*_draw)(StandInPainter&)) {
    StandInPainter p(32, 32, _name);
    _draw(p);
    return p.Finish();
}

// White shapes, tinted by the image colour.
std::shared_ptr<engine::Texture> StarTexture() {
    // Painted on the first call and then shared by the cards that show it; the static keeps it
    // alive.
    static const auto tex = Painted("card_star", [](StandInPainter& _p) {
        std::vector<glm::vec2> pts;
        for (int i = 0; i < 10; ++i) {
            // Starts straight up (half pi) and turns by a fifth of pi per point, with even points
            // on the outer radius and odd ones on the inner. Point 0 lands on (16, 30), the top
            // tip, and point 1 on about (12.2, 20.3), the notch to its left.
            const float a = 1.5707964f + static_cast<float>(i) * 0.62831855f;
            const float r = i % 2 == 0 ? 15.0f : 6.5f;
            pts.emplace_back(16.0f + r * std::cos(a), 15.0f + r * std::sin(a));
        }
        _p.Polygon(pts, C(1, 1, 1, 1));
    });
    return tex;
}

std::shared_ptr<engine::Texture> GemTexture() {
    static const auto tex = Painted("card_gem", [](StandInPainter& _p) {
        _p.Polygon({{16, 2}, {30, 18}, {24, 28}, {8, 28}, {2, 18}}, C(1, 1, 1, 1));
        _p.Polygon({{16, 2}, {24, 28}, {8, 28}}, C(1, 1, 1, 0.55f));
    });
    return tex;
}

std::shared_ptr<engine::Texture> DiscTexture() {
    static const auto tex =
        Painted("card_disc", [](StandInPainter& _p) { _p.Circle(16, 16, 15, C(1, 1, 1, 1)); });
    return tex;
}

// A dark rim, so light colours read on the light card.
void Outlined(Node& _node) {
    _node.With<engine::ui::Outline>([](engine::ui::Outline& _o) {
        _o.effectColor = C(0.1f, 0.07f, 0.04f, 0.95f);
        _o.effectDistance = glm::vec2(1.0f, -1.0f);
    });
}

Node Label(const Node& _parent, const char* _name, const std::string& _text, int _size, const C& _color,
           TextAnchor _align = TextAnchor::MiddleCenter) {
    // Labels ignore taps, so a tap on the text reaches the button area behind it. Position and
    // size are left to the caller.
    Node n(_parent, _name);
    n.Text(_text, _size, _color, _align).Raycast(false);
    return n;
}

// A frame of four bars just inside the card's edge.
Node Frame(const Node& _card, const char* _name, const C& _color, float _width) {
    // The frame starts hidden and is switched as one object, since its four bars are children of
    // it.
    Node frame = Node(_card, _name).Stretch().Active(false);
    // The anchors span the whole side, so a size of 0 along it means full length. The pivot sits
    // on the outer edge, which makes the bar grow inward when the width changes.
    Node(frame, "Top").Anchors({0, 1}, {1, 1}).Pivot(0.5f, 1).Size(0, _width).Image(_color).Raycast(false);
    Node(frame, "Bottom").Anchors({0, 0}, {1, 0}).Pivot(0.5f, 0).Size(0, _width).Image(_color).Raycast(false);
    Node(frame, "Left").Anchors({0, 0}, {0, 1}).Pivot(0, 0.5f).Size(_width, 0).Image(_color).Raycast(false);
    Node(frame, "Right").Anchors({1, 0}, {1, 1}).Pivot(1, 0.5f).Size(_width, 0).Image(_color).Raycast(false);
    return frame;
}

// A round badge with a digit or a short word.
Node Badge(const Node& _card, const char* _name, const std::string& _text, const C& _color, float _w) {
    // The round picture would be stretched into an oval on a wide badge, so anything over 30 units
    // gets a plain rectangle. The digits at 24 x 24 stay round, and the word at 40 becomes a bar.
    Node badge = Node(_card, _name).Size(_w, 24).Image(_color, _w > 30.0f ? nullptr : DiscTexture());
    badge.Raycast(false).Active(false);
    Label(badge, "Text", _text, 16, kWhite).Stretch();
    return badge;
}

// Background, picture, name and level: what every card shows.
ItemUIInfo* CardBase(Node& _root, const C& _frame, const C& _plate, const C& _ink) {
    _root.Size(kCardW, kCardH).Image(_frame);
    // The inset of 3 units leaves the root's own colour showing as a thin border around the plate.
    Node(_root, "Plate").Stretch(3).Image(_plate).Raycast(false);
    auto* card = _root.Add<ItemUIInfo>().Get<ItemUIInfo>();
    card->m_image =
        Node(_root, "Image").Pos(0, 9).Size(68, 68).Image(kWhite).Raycast(false).Get<engine::ui::Image>();
    Node name = Label(_root, "Text_name", "", 18, _ink);
    name.Anchor({0.5f, 0.0f}).Pivot(0.5f, 0.0f).Pos(0, 5).Size(kCardW - 10.0f, 26);
    auto* nameText = name.Get<engine::ui::Text>();
    // With rich text off, a name that contains markup characters is shown literally.
    nameText->richText = false;
    // Long names shrink from 18 down to 11 to fit the line, which is 160 units wide.
    nameText->resizeTextForBestFit = true;
    nameText->resizeTextMinSize = 11;
    nameText->resizeTextMaxSize = 18;
    card->m_itemNameText = nameText;
    card->m_lvText = Label(_root, "Text_level", "", 17, _ink, TextAnchor::UpperLeft)
                         .Anchor({0, 1})
                         .Pivot(0, 1)
                         .Pos(8, -5)
                         .Size(64, 22)
                         .Get<engine::ui::Text>();
    return card;
}

// The card receives only the text, while the plate around it starts hidden. Whoever sets a score
// must also switch on the text's parent, or nothing appears.
void ScorePlate(Node& _root, ItemUIInfo* _card) {
    Node plate = Node(_root, "ScorePlate").Anchor({0.5f, 1.0f}).Pivot(0.5f, 1.0f).Pos(-4, -5).Size(52, 22);
    plate.Image(kScorePlate).Raycast(false).Active(false);
    _card->m_weaponTotalScore = Label(plate, "Text", "", 17, kGold).Stretch().Get<engine::ui::Text>();
}

void TapArea(Node& _root) {
    // The image is fully transparent but still takes taps, since its raycast is left on. No
    // handler is given here, so the code that uses the card has to attach one to the child
    // "Button".
    Node(_root, "Button").Stretch().Image(C(0, 0, 0, 0)).Button();
}

// The item screen's card.
engine::GameObject* BuildItemCard(engine::Transform* _parent) {
    Node root(_parent, "ItemNode_new");
    ItemUIInfo* card = CardBase(root, kFrame, kParchment, kInk);
    // Has the same position and size as the picture, so it can stand in its place.
    Node question = Label(root, "Question", "？", 52, kInk).Pos(0, 9).Size(68, 68).Active(false);
    card->m_questionMark = question.go();
    Node rare = Node(root, "RareMark").Anchor({0, 0.5f}).Pos(18, 12).Size(24, 24);
    rare.Image(kGold, StarTexture()).Raycast(false).Active(false);
    Outlined(rare);
    card->m_rareMark = rare.go();

    Node colors = Node(root, "ColorMark").Anchor({1, 1}).Pivot(1, 1).Pos(-6, -5).Size(50, 22);
    auto* colorMark = colors.Add<ColorMarkInfo>().Get<ColorMarkInfo>();
    // Colourless items have no mark, and so no count.
    for (int c = 1; c < ColorMarkInfo::COLOR_NUM; ++c) {
        // The marks share one position and start hidden, so one at a time is meant to show. Slot 0
        // of the array stays unset because the loop starts at 1.
        Node mark = Node(colors, "Mark" + std::to_string(c)).Anchor({0, 0.5f}).Pos(10, 0).Size(20, 20);
        mark.Image(SwordBladeColor(static_cast<Weapon::COLOR>(c)), GemTexture()).Raycast(false).Active(false);
        Outlined(mark);
        colorMark->m_colorMarkImg[static_cast<size_t>(c)] = mark.go();
    }
    Node count = Label(colors, "Count", "", 18, kWhite, TextAnchor::MiddleRight);
    // The count takes the right 28 of the 50 units, which leaves 22 for the gem of 20.
    count.Anchor({1, 0.5f}).Pivot(1, 0.5f).Size(28, 22);
    Outlined(count);
    colorMark->m_colorText = count.Get<engine::ui::Text>();
    colorMark->m_colorText->fontStyle = engine::FontStyle::Bold;
    card->m_colorMarkInfo = colorMark;

    ScorePlate(root, card);
    // The equip badge sits below the rare star on the left, and the two slot badges sit one above
    // the other on the right. Their centres are 29 units apart and a badge is 24 high, so they can
    // show together without touching.
    card->m_equipMark = Badge(root, "EquipMark", "装備", kEquip, 40).Anchor({0, 0.5f}).Pos(26, -17).go();
    card->m_selectMark1 = Badge(root, "SelectMark1", "1", kSlot1, 24).Anchor({1, 0.5f}).Pos(-18, 12).go();
    card->m_selectMark2 = Badge(root, "SelectMark2", "2", kSlot2, 24).Anchor({1, 0.5f}).Pos(-18, -17).go();
    card->m_selectedMark = Frame(root, "SelectedMark", kSelected, 5).go();
    // Comes last so that the tap area lies over the whole card.
    TapArea(root);
    return root;
}

// A saved holy sword on its stone tablet (the sword list).
engine::GameObject* BuildSwordCard(engine::Transform* _parent) {
    Node root(_parent, "ItemNode_weapon");
    ItemUIInfo* card = CardBase(root, kStoneDark, kStone, kInk);
    ScorePlate(root, card);
    Node over =
        Node(root, "RedMark").Stretch(3).Image(C(0.9f, 0.1f, 0.08f, 0.4f)).Raycast(false).Active(false);
    // The red cover has no field of its own; it is reached through the card's general object list.
    card->m_objects.emplace_back(over.go());
    card->m_selectedMark = Frame(root, "SelectedMark", kSelected, 5).go();
    TapArea(root);
    return root;
}

// A tablet with no sword on it yet.
engine::GameObject* BuildEmptyTablet(engine::Transform* _parent) {
    Node root(_parent, "ItemNode_none_sword");
    root.Size(kCardW, kCardH).Image(kStoneDark);
    Node(root, "Plate").Stretch(3).Image(kStone).Raycast(false);
    Node(root, "Slot").Size(40, 90).Image(Shade(kStone, 0.8f)).Raycast(false);
    // The component is added with none of its fields filled, so code that looks for it finds one
    // but must not use its texts or pictures. There is no tap area on this card either.
    root.Add<ItemUIInfo>();
    return root;
}

// The floating card over a picked-up item: a small world-space canvas tilted to face the game camera
// (which looks down at about 40 degrees), standing on its lower edge so the player's head never
// hides it, faded through its group.
engine::GameObject* BuildWorldCard(engine::Scene&, engine::Transform* _parent, const char* _name,
                                   const C& _plate) {
    Node root(_parent, _name);
    // The pivot on the lower edge is the point about which the tilt and the scale below work, so
    // the card stays standing where it is placed.
    root.Size(110, 110).Pivot(0.5f, 0.0f);
    root.With<engine::ui::Canvas>(
        [](engine::ui::Canvas& _c) { _c.renderMode = engine::ui::RenderMode::WorldSpace; });
    root.Group(1.0f, false, false);
    root.rt()->SetLocalEulerAngles(glm::vec3(40.0f, 0.0f, 0.0f));
    // Turns layout units into world units: 110 x 0.014 makes the card 1.54 units wide and high.
    root.rt()->SetLocalScale(glm::vec3(0.014f));
    Node(root, "Plate").Stretch().Image(kFrame);
    Node(root, "Inner").Stretch(5).Image(_plate);
    // This card has no ItemUIInfo, so its picture and star are found by their child names.
    // Renaming them would break that lookup.
    Node(root, "Image").Size(84, 84).Image(kWhite);
    Node(root, "RareMark")
        .Anchor({1, 1})
        .Pos(-14, -14)
        .Size(30, 30)
        .Image(kGold, StarTexture())
        .Active(false);
    return root;
}
} // namespace

// Must run before anything asks for one of these paths. It only hands over the builders; a card is
// built when its template is used, under the parent passed in then.
void RegisterItemCardTemplates() {
    using engine::Scene;
    using engine::Transform;
    engine::Templates::Register("Prefab/UI/ItemNode_new",
                                [](Scene&, Transform* _parent) { return BuildItemCard(_parent); });
    engine::Templates::Register("Prefab/UI/ItemNode_weapon",
                                [](Scene&, Transform* _parent) { return BuildSwordCard(_parent); });
    engine::Templates::Register("Prefab/UI/ItemNode_none_sword",
                                [](Scene&, Transform* _parent) { return BuildEmptyTablet(_parent); });
    engine::Templates::Register("Prefab/UI/ItemNodeCanvas", [](Scene& _s, Transform* _parent) {
        return BuildWorldCard(_s, _parent, "ItemNodeCanvas", kParchment);
    });
    // Differs from the card above in its name and its pale green plate, which sets food apart.
    engine::Templates::Register("Prefab/UI/ItemNodeCanvasFood", [](Scene& _s, Transform* _parent) {
        return BuildWorldCard(_s, _parent, "ItemNodeCanvasFood", C(0.86f, 0.97f, 0.78f, 1.0f));
    });
}

} // namespace content
