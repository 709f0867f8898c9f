// The result card of a merge ("Prefab/UI/ItemInfo_complete") with the roulette inside it, and the ore
// picture that flies into the card with the colour bonus ("Prefab/UI/OreImage").
#include <string>

#include "content/ui/CraftArt.h"
#include "content/ui/ItemScreens.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/ui/ItemUIInfo.h"
#include "game/items/ItemLayer.h"
#include "game/items/Roulette.h"

namespace content {

namespace {
using engine::TextAnchor;
using engine::ui::Node;
namespace cc = craft_colors;

// The card stands in the middle of the screen, where the result's notices come at fixed slots: at
// 750x1334, from the top, slot 6 at 592..682, slot 3 at 702..792 and slot 9 at 932..1022. Its name
// sits above slot 6, its potentials between slots 3 and 9 and its OK below slot 9, so a notice
// covers only the legend's place (which shows later) or bare panel.
constexpr float kCardW = 600.0f;
constexpr float kCardH = 900.0f;
// The card's centre is 12 above the screen's, so a local y lies at 667 - 12 - y = 655 - y from the
// top of a 1334-high screen. The name at 97 is centred at 558 and, 50 high, ends at 583, just
// above slot 6.
constexpr float kCardY = 12.0f;
constexpr float kTitleY = 410.0f;
constexpr float kBadgeY = 355.0f;
constexpr float kPictureY = 225.0f;
constexpr float kNameY = 97.0f;
// Maps to 640 from the top, so the button (70 high) and the stone board (80 high) both fall inside
// slot 6.
constexpr float kLegendY = 15.0f;
constexpr float kTapY = -322.0f;
constexpr float kButtonY = -407.0f;
constexpr int kRows = 5;
// The potential columns: one line per potential, kRowStep apart, the first line's top at kRowsTop.
constexpr int kRowFont = 22;
constexpr float kRowStep = 27.0f;
constexpr float kRowsTop = -142.0f;
// 135 for five rows, which puts the block at 797..932 from the top, from just under slot 3 to the
// very edge of slot 9. A larger step or another row would run into that notice.
constexpr float kRowsH = kRowStep * kRows;

// The centre of a row, for parts placed by their middle, while the text columns hang from their
// top. Row 0 is at -142 - 11 = -153 and row 4 at -261.
float RowY(int _row) {
    return kRowsTop - kRowFont * 0.5f - kRowStep * static_cast<float>(_row);
}

engine::ui::Text* Label(const Node& _parent, const std::string& _name, const std::string& _text, int _size,
                        const engine::Color& _color, float _w, float _h, float _x, float _y,
                        TextAnchor _align = TextAnchor::MiddleCenter) {
    Node n(_parent, _name);
    n.Size(_w, _h).Pos(_x, _y).Text(_text, _size, _color, _align).Raycast(false);
    return n.Get<engine::ui::Text>();
}

// A column of potential lines, its top at the rows' top.
engine::ui::Text* Column(const Node& _parent, const std::string& _name, int _size, float _step,
                         const engine::Color& _color, float _left, float _w, float _top, float _h) {
    Node n(_parent, _name);
    // With the pivot in the upper left corner, _left and _top place that corner, so the first line
    // stays put whatever the column's size.
    n.Pivot(0.0f, 1.0f)
        .Size(_w, _h)
        .Pos(_left, _top)
        .Text("", _size, _color, TextAnchor::UpperLeft)
        .Raycast(false);
    auto* text = n.Get<engine::ui::Text>();
    text->lineSpacing = _step / static_cast<float>(_size);
    // A long line must not wrap: it would push the later lines down a row, away from their bars
    // and marks.
    text->horizontalOverflow = engine::ui::Text::HorizontalWrap::Overflow;
    return text;
}

// Builds the button hidden and without a handler; the caller attaches one or hands the button to
// the card. The frame image is what a tap hits, and the face, inset by 3, leaves it visible as a
// border.
Node LabelButton(const Node& _parent, const std::string& _name, const std::string& _label,
                 const engine::Color& _color, float _w, float _h, float _x, float _y, int _size = 30) {
    Node button(_parent, _name);
    button.Size(_w, _h).Pos(_x, _y).Image(cc::kBoardFrame).Button().Active(false);
    Node(button, "Face").Stretch(3).Image(_color).Raycast(false);
    Label(button, "Text", _label, _size, cc::kWhite, _w - 8.0f, _h - 6.0f, 0, 0);
    return button;
}

// The roulette over the potential rows: highlight and flash bars, the row texts, the gains plate and
// the tap button with the hits left.
void BuildRoulette(const Node& _card) {
    Node node(_card, "Roulette");
    // Fills the card, so positions in here are card positions, and RowY and kRowsTop hold for
    // both.
    node.Stretch();
    auto* roulette = node.Add<Roulette>().Get<Roulette>();
    // The bars are made before the texts so that they lie behind the words. Each is 26 high
    // against a step of 27, so neighbours stay one unit apart.
    for (int i = 0; i < kRows; ++i) {
        Node bar(node, "Highlight" + std::to_string(i));
        bar.Size(370, 26).Pos(-75, RowY(i)).Image(cc::kHighlight).Raycast(false).Active(false);
        roulette->m_yellowBGs.emplace_back(bar.go());
    }
    for (int i = 0; i < kRows; ++i) {
        Node flash(node, "Flash" + std::to_string(i));
        flash.Size(370, 26).Pos(-75, RowY(i)).Image(cc::kFlash).Raycast(false).Active(false);
        roulette->m_redBGs.emplace_back(flash.go());
    }
    // Same left edges and type as the card's own potential columns, so a row reads at the same
    // spot in either. Both filled at once would print over each other.
    roulette->m_rouletteStrText =
        Column(node, "RowLabels", kRowFont, kRowStep, cc::kWhite, -250, 200, kRowsTop, kRowsH);
    roulette->m_roulettePointText =
        Column(node, "RowPoints", kRowFont, kRowStep, cc::kGold, -30, 120, kRowsTop, kRowsH);

    Node plate(node, "GainPlate");
    // Covers x 115..285, the strip that the colour raise and the rate marks also use, so the plate
    // has to be hidden before those are shown.
    plate.Size(170, 176).Pos(200, RowY(2) + 6.0f).Image(cc::kBoardFrame).Raycast(false).Active(false);
    Node(plate, "Inner").Stretch(3).Image(cc::kBoard).Raycast(false);
    Label(plate, "Title", "獲得", 20, cc::kGold, 160, 26, 0, 71);
    roulette->m_addStrText = Column(plate, "GainLabels", 16, 23, cc::kWhite, -78, 112, 55, 118);
    roulette->m_addPointText = Column(plate, "GainPoints", 16, 23, cc::kGold, 36, 44, 55, 118);
    roulette->m_addStrPlate = plate.go();

    Node tap(node, "TapArea");
    // A holder without a picture of its own: switching it shows or hides the button and the
    // hits-left count together.
    tap.Size(560, 120).Pos(0, kTapY).Active(false);
    Node button(tap, "TapButton");
    button.Size(300, 110).Pos(-40, 0).Image(cc::kBoardFrame);
    Node(button, "Face").Stretch(4).Image(cc::kRoulette).Raycast(false);
    Node(button, "Hammer").Size(80, 80).Pos(-90, 0).Sprite(HammerTexture()).Raycast(false);
    Label(button, "Text", "たたく！", 36, cc::kWhite, 180, 100, 40, 0);
    // The handler keeps a Ref and tests it on each tap, so a tap after the roulette is gone does
    // nothing.
    engine::Ref<Roulette> ref = roulette;
    button.Button([ref] {
        if (ref) ref->TapButton(true);
    });
    Label(tap, "RemainLabel", "のこり", 22, cc::kWhite, 100, 30, 200, 12);
    roulette->m_remainText = Label(tap, "RemainText", "", 44, cc::kGold, 100, 56, 200, -28);
    roulette->m_inputButtonObj = tap.go();
}

// Builds the card and hands its parts to ItemUIInfo through the fields. Parts that depend on the
// result, such as badges, buttons and rate marks, start inactive, and the stored pointers are the
// way to show them.
engine::GameObject* BuildResultCard(engine::Transform* _parent) {
    Node card(_parent, "ItemInfo_complete");
    card.Size(kCardW, kCardH).Pos(0, kCardY).Image(cc::kGold);
    Node(card, "Inner").Stretch(6).Image(cc::kResultPanel).Raycast(false);
    auto* info = card.Add<ItemUIInfo>().Get<ItemUIInfo>();
    engine::Ref<ItemUIInfo> ref = info;

    Label(card, "Heading", "合成結果", 32, cc::kGold, 220, 44, 0, kTitleY);
    // The holy and rust titles share this place, so at most one of them should be active.
    Node holyTitle(card, "HolyTitle");
    holyTitle.Size(130, 44).Pos(-215, kTitleY).Image(cc::kGold).Raycast(false).Active(false);
    Label(holyTitle, "Text", "聖剣", 28, cc::kInk, 130, 44, 0, 0);
    info->m_holyTitleMark = holyTitle.go();
    Node rustTitle(card, "RustTitle");
    rustTitle.Size(130, 44).Pos(-215, kTitleY).Image(cc::kStone).Raycast(false).Active(false);
    Label(rustTitle, "Text", "錆びた剣", 24, cc::kInk, 130, 44, 0, 0);
    info->m_rustTitleMark = rustTitle.go();
    Node score(card, "ScorePlate");
    score.Size(160, 50).Pos(205, kTitleY).Image(cc::kBoardFrame).Raycast(false).Active(false);
    Label(score, "Label", "スコア", 20, cc::kInk, 70, 40, -40, 0);
    info->m_weaponTotalScore = Label(score, "Value", "", 30, cc::kCancel, 80, 44, 36, 0);

    // The picture with its glow, the unknown-design mark and the new-design badge.
    Node glow(card, "Glow");
    // Reaches 45 beyond the 220 picture on each side and is made before it, so it shows as a rim.
    glow.Size(310, 310).Pos(0, kPictureY).Sprite(GlowTexture()).Raycast(false).Active(false);
    info->m_particle = glow.go();
    info->m_image = Node(card, "Image")
                        .Size(220, 220)
                        .Pos(0, kPictureY)
                        .Image(cc::kWhite)
                        .Raycast(false)
                        .Get<engine::ui::Image>();
    info->m_questionMark = Node(card, "Question")
                               .Size(160, 160)
                               .Pos(0, kPictureY)
                               .Sprite(QuestionMarkTexture())
                               .Raycast(false)
                               .Active(false)
                               .go();
    Node badge(card, "NewMark");
    badge.Size(100, 44).Pos(160, kBadgeY).Image(cc::kCancel).Raycast(false).Active(false);
    Label(badge, "Text", "NEW", 28, cc::kWhite, 100, 44, 0, 0);
    info->m_newMark = badge.go();
    info->m_lvText =
        Label(card, "Text_level", "", 32, cc::kWhite, 140, 44, -215, kBadgeY, TextAnchor::MiddleLeft);

    Node ore(card, "OreRate");
    ore.Size(160, 90).Pos(195, kPictureY - 30.0f).Group(1.0f, false, false).Active(false);
    Label(ore, "Rate", "", 44, cc::kGold, 160, 56, 0, 12);
    Label(ore, "Label", "カラーボーナス", 18, cc::kGold, 160, 26, 0, -30);
    // The field gets the holder, not the text, so the rate and its label show and fade as one.
    info->m_oreScoreUpRateTextList = ore.go();

    // The name, centred unless it is a holy sword's, which leaves room for its rename buttons.
    auto* name = Label(card, "Text_name", "", 34, cc::kWhite, 340, 50, -70, kNameY);
    // Best fit shrinks a long name from 34 down to 18 to keep it in its box, which ends at x 100;
    // the rename buttons begin at 110.
    name->resizeTextForBestFit = true;
    name->resizeTextMinSize = 18;
    name->resizeTextMaxSize = 34;
    info->m_itemNameText = name;
    Node input(card, "NameInput");
    // Same place and size as the name, which it stands in for during editing, so only one of the
    // two should show.
    input.Size(340, 50).Pos(-70, kNameY).Image(cc::kWhite).Active(false);
    auto* field = input.go()->AddComponent<engine::ui::InputField>();
    field->textComponent = Label(input, "Text", "", 30, cc::kInk, 330, 46, 0, 0);
    field->characterLimit = ItemUIInfo::NAME_LIMIT;
    info->m_keyboard = field;
    Node edit = LabelButton(card, "EditNameButton", "入力", cc::kPut, 80, 50, 150, kNameY, 22);
    edit.go()->GetComponent<engine::ui::Button>()->onClick.AddListener([ref] {
        if (ref) ref->OnClick_editName();
    });
    info->m_editNameButton = edit.go();
    Node random = LabelButton(card, "RandomNameButton", "おまかせ", cc::kRandom, 92, 50, 244, kNameY, 20);
    random.go()->GetComponent<engine::ui::Button>()->onClick.AddListener([ref] {
        if (ref) ref->OnClick_changeName();
    });
    info->m_setNameRandomButton = random.go();

    BuildRoulette(card);

    // The potentials: labels, values with their gains, the colour bonus's raise, and the marks.
    info->m_potentialText =
        Column(card, "PotentialText", kRowFont, kRowStep, cc::kWhite, -250, 200, kRowsTop, kRowsH);
    info->m_potentialTextValue =
        Column(card, "PotentialTextValue", kRowFont, kRowStep, cc::kGold, -30, 150, kRowsTop, kRowsH);
    // Faded out as a group after the bonus.
    info->m_colorRaiseText =
        Column(card, "ColorRaiseText", kRowFont, kRowStep, cc::kGold, 125, 70, kRowsTop, kRowsH);
    // Column returns only the text, so its object is wrapped again to add the group and hide it.
    Node::Wrap(info->m_colorRaiseText->gameObject()).Group(1.0f, false, false).Active(false);
    // Mark i in either list belongs to line i of the texts. A row's holy and rust marks share one
    // place, so a row can show only one of them.
    for (int i = 0; i < kRows; ++i) {
        Node holy(card, "HolyRateMark" + std::to_string(i));
        holy.Size(96, 26).Pos(236, RowY(i)).Raycast(false).Active(false);
        Node(holy, "Arrow").Size(22, 22).Pos(-30, 0).Sprite(ArrowTexture(true)).Raycast(false);
        Label(holy, "Text", "×1.5", 20, cc::kGold, 64, 28, 16, 0);
        info->m_holyRateMark.emplace_back(holy.go());
        Node rust(card, "RustRateMark" + std::to_string(i));
        rust.Size(96, 26).Pos(236, RowY(i)).Raycast(false).Active(false);
        Node(rust, "Arrow").Size(22, 22).Pos(-30, 0).Sprite(ArrowTexture(false)).Raycast(false);
        Label(rust, "Text", "×0.5", 20, cc::kStone, 64, 28, 16, 0);
        info->m_rustRateMark.emplace_back(rust.go());
    }

    // The legend: its button, and the stone board where the composed words appear (the same place).
    Node legend = LabelButton(card, "LegendButton", "伝承を刻む", cc::kGold, 260, 70, 0, kLegendY, 28);
    Node stone(card, "StoneBoard");
    // Starts inactive and with its group at 0, so showing it takes both activating it and fading
    // the group in.
    stone.Size(540, 80)
        .Pos(0, kLegendY)
        .Image(cc::kStone)
        .Raycast(false)
        .Group(0.0f, false, false)
        .Active(false);
    auto* legendText = Label(stone, "Text", "", 24, cc::kInk, 520, 74, 0, 0);
    legendText->horizontalOverflow = engine::ui::Text::HorizontalWrap::Wrap;
    // Told apart by position: the button, the board, then the text on it. Keep this order.
    info->m_objects = {legend.go(), stone.go(), legendText->gameObject()};

    // Buttons 0 and 1 answer a question the card never asks today; 3 closes it, 4 is the legend's.
    Node ok = LabelButton(card, "OKButton", "OK", cc::kRoulette, 200, 76, -120, kButtonY);
    Node ng = LabelButton(card, "NGButton", "やめる", cc::kStone, 200, 76, 120, kButtonY);
    // Sits in the middle at x -130..130 and overlaps both OK (-220..-20) and NG (20..220), so it
    // must not show together with them.
    Node close = LabelButton(card, "CloseButton", "OK", cc::kRoulette, 260, 76, 0, kButtonY, 34);
    // The null holds index 2 so that the close and legend buttons stay at 3 and 4; code that walks
    // the list must allow for it.
    info->m_buttons = {ok.Get<engine::ui::Button>(), ng.Get<engine::ui::Button>(), nullptr,
                       close.Get<engine::ui::Button>(), legend.Get<engine::ui::Button>()};
    return card;
}
} // namespace

// Registers builders only: a card or ore is made when its template is instantiated, each time with
// its own objects and handlers.
void RegisterCraftResultTemplates() {
    using engine::Scene;
    using engine::Transform;
    engine::Templates::Register(ItemLayer::RESULT_TEMPLATE,
                                [](Scene&, Transform* _parent) { return BuildResultCard(_parent); });
    engine::Templates::Register("Prefab/UI/OreImage", [](Scene&, Transform* _parent) {
        Node ore(_parent, "OreImage");
        // White leaves the colours of a picture put on it unchanged, and with raycasts off the
        // flying ore cannot catch a tap.
        ore.Size(90, 90).Image(cc::kWhite).Raycast(false);
        return ore.go();
    });
}

} // namespace content
