// The craft board in the upper part of the screen (x 15..735, y 848..1318 in canvas units from the
// lower left), above the item screen: two slot cards with their potentials and cancel buttons, the
// preview card with its potential rows, and the put, merge, merge-all and legend buttons. Also the
// one-hit roulette's layer.
#include <string>

#include "content/ui/CraftArt.h"
#include "content/ui/ItemScreens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/items/CraftLayer.h"
#include "game/items/HighAndLowLayer.h"

namespace content {

namespace {
using engine::TextAnchor;
using engine::ui::Node;
namespace cc = craft_colors;

constexpr float kBoardW = 720.0f;
constexpr float kBoardH = 470.0f;
constexpr float kCardY = 112.0f;
constexpr int kRowNum = 5;

engine::ui::Text* Label(const Node& _parent, const std::string& _name, const std::string& _text, int _size,
                        const engine::Color& _color, float _w, float _h, float _x, float _y,
                        TextAnchor _align = TextAnchor::MiddleCenter) {
    Node n(_parent, _name);
    n.Size(_w, _h).Pos(_x, _y).Text(_text, _size, _color, _align).Raycast(false);
    return n.Get<engine::ui::Text>();
}

// A card the card helpers fill: "Image", "Text_name", "Text_level" and a "Question" picture. Every
// text under it is emptied with the card, so labels that must stay live beside it.
Node ItemCard(const Node& _parent, const std::string& _name, float _w, float _h, float _x, float _y) {
    Node card(_parent, _name);
    card.Size(_w, _h).Pos(_x, _y).Image(cc::kCard).Raycast(false);
    Node(card, "Image").Size(_w - 40.0f, _w - 40.0f).Pos(0, 14).Image(cc::kWhite).Raycast(false);
    Node(card, "Question")
        .Size(_w - 50.0f, _w - 50.0f)
        .Pos(0, 14)
        .Sprite(QuestionMarkTexture())
        .Raycast(false)
        .Active(false);
    Label(card, "Text_level", "", 20, cc::kInk, _w - 8.0f, 26, 0, _h * 0.5f - 16.0f, TextAnchor::MiddleLeft);
    auto* name = Label(card, "Text_name", "", 19, cc::kInk, _w - 8.0f, 28, 0, -_h * 0.5f + 18.0f);
    name->resizeTextForBestFit = true;
    name->resizeTextMinSize = 12;
    name->resizeTextMaxSize = 19;
    return card;
}

engine::GameObject* LabelButton(const Node& _parent, const std::string& _name, const std::string& _label,
                                const engine::Color& _color, float _w, float _x, float _y,
                                std::function<void()> _onClick, bool _active) {
    Node button(_parent, _name);
    button.Size(_w, 78).Pos(_x, _y).Image(cc::kBoardFrame).Button(std::move(_onClick)).Active(_active);
    Node(button, "Face").Stretch(3).Image(_color).Raycast(false);
    Label(button, "Text", _label, 24, cc::kWhite, _w - 10.0f, 70, 0, 0);
    button.Scale(0.9f);
    return button;
}

// A potential row: a check box, the potential's label and the preview text ("12(+5)").
engine::ui::Toggle* PotentialRow(const Node& _parent, int _idx, float _x, float _y) {
    Node row(_parent, "Row" + std::to_string(_idx));
    row.Size(240, 38).Pos(_x, _y).Image(cc::kRow).Toggle(false);
    Node box(row, "Box");
    box.Size(26, 26).Pos(-100, 0).Image(cc::kInk).Raycast(false);
    Node(box, "Inner").Stretch(3).Image(cc::kWhite).Raycast(false);
    Node check(row, "Check");
    check.Size(18, 18).Pos(-100, 0).Image(cc::kRoulette).Raycast(false);
    Label(row, "Label", "", 20, cc::kInk, 130, 34, -20, 0, TextAnchor::MiddleLeft);
    Label(row, "Text_value", "", 20, cc::kCancel, 70, 34, 80, 0, TextAnchor::MiddleRight);
    auto* toggle = row.Get<engine::ui::Toggle>();
    toggle->graphic = check.Get<engine::ui::Image>();
    return toggle;
}
} // namespace

void BuildCraftLayer(const Node& _canvas) {
    Node layer = Node(_canvas, "CraftLayer").Stretch().Active(false);
    auto* screen = layer.go()->AddComponent<CraftLayer>();
    engine::Ref<CraftLayer> ref = screen;

    Node board(layer, "Board");
    board.Anchor({0.5f, 1.0f}).Pivot(0.5f, 1.0f).Size(kBoardW, kBoardH).Pos(0, -16).Image(cc::kBoardFrame);
    Node(board, "Inner").Stretch(5).Image(cc::kBoard).Raycast(false);
    Label(board, "Title", "合成台", 26, cc::kGold, 200, 34, -250, 216);

    // The two slots, each with its potentials under the card and a cancel button on its corner.
    const float slotX[CraftLayer::SLOT_NUM] = {-272.0f, -127.0f};
    for (int i = 0; i < CraftLayer::SLOT_NUM; ++i) {
        const std::string n = std::to_string(i + 1);
        Node card = ItemCard(board, "Slot" + n, 120, 150, slotX[i], kCardY);
        auto* potential =
            Label(card, "PotentialText", "", 18, cc::kWhite, 146, 140, 0, -148, TextAnchor::UpperLeft);
        screen->m_craftItemObj[static_cast<size_t>(i)] = card.go();
        screen->m_potentialText[static_cast<size_t>(i)] = potential;
        screen->m_levelText[static_cast<size_t>(i)] =
            card.go()->Find("Text_level")->GetComponent<engine::ui::Text>();
        Node cancel(board, "CancelButton" + n);
        cancel.Size(40, 40).Pos(slotX[i] + 56.0f, kCardY + 68.0f).Image(cc::kCancel).Button([ref, i] {
            if (!ref) return;
            if (i == 0)
                ref->OnClick_cancelPut1();
            else
                ref->OnClick_cancelPut2();
        });
        Label(cancel, "Text", "×", 28, cc::kWhite, 40, 40, 0, 2);
    }
    Label(board, "Plus", "+", 40, cc::kGold, 30, 50, -199, kCardY);
    Label(board, "Arrow", "▶", 34, cc::kGold, 40, 50, -45, kCardY);

    // The preview of the result and its rows.
    Node preview = ItemCard(board, "Preview", 130, 160, 40, kCardY);
    screen->m_margeItemObj = preview.go();
    screen->m_margeImage = preview.go()->Find("Image")->GetComponent<engine::ui::Image>();
    screen->m_margeName = preview.go()->Find("Text_name")->GetComponent<engine::ui::Text>();
    screen->m_margeLevelText = preview.go()->Find("Text_level")->GetComponent<engine::ui::Text>();
    Node upexp(board, "UpExp");
    upexp.Size(250, 34).Pos(232, 214).Active(false);
    Label(upexp, "Text", "合成後の能力", 22, cc::kGold, 250, 34, 0, 0);
    screen->m_upexpText = upexp.go();
    for (int i = 0; i < kRowNum; ++i)
        screen->m_toggle.push_back(PotentialRow(board, i, 232, 174.0f - 42.0f * static_cast<float>(i)));

    screen->m_explainText = Label(board, "ExplainText", "", 20, cc::kWhite, 700, 30, 0, -124);
    screen->m_explainText->horizontalOverflow = engine::ui::Text::HorizontalWrap::Wrap;

    // Put and the two merges share the middle: put shows while a slot is free, the merges once both
    // are filled.
    constexpr float kButtonY = -180.0f;
    screen->m_addButton = LabelButton(
        board, "PutButton", "セット", cc::kPut, 220, 10, kButtonY,
        [ref] {
            if (ref) ref->OnClick_putItem();
        },
        false);
    screen->m_mergeRouletteButton = LabelButton(
        board, "MergeRouletteButton", "ルーレット合成", cc::kRoulette, 210, -100, kButtonY,
        [ref] {
            if (ref) ref->OnClickMerge(true);
        },
        false);
    screen->m_mergeRandButton = LabelButton(
        board, "MergeRandButton", "おまかせ合成", cc::kRandom, 210, 118, kButtonY,
        [ref] {
            if (ref) ref->OnClickMerge(false);
        },
        false);
    screen->m_mergeAllButton = LabelButton(
        board, "MergeAllButton", "一括合成", cc::kMergeAll, 150, -272, kButtonY,
        [ref] {
            if (ref) ref->OnClickMergeAll();
        },
        true);
    screen->m_explainButton = LabelButton(
        board, "ExplainButton", "伝承", cc::kGold, 130, 285, kButtonY,
        [ref] {
            if (ref) ref->OnClick_inputExplain();
        },
        false);

    Node(_canvas, "HighAndLowLayer").Stretch().Active(false).Add<HighAndLowLayer>();
}

} // namespace content
