// The title: the game's name at the top, the best days and the days rank under it, the demo island
// in the middle (the 3D scene shows through), the pulsing start plate and two rows of menu buttons
// at the bottom. Then the dimming the menu layers open over, the ranking screen, the credits, and,
// over the whole canvas, the white fade and the terms pop-ups.
//   name y 1020..1244, records 908..1004, start plate 330..440, menu 20..320 (canvas units from the
//   lower left, 750 x 1334)
#include <functional>
#include <string>

#include "content/ui/TitleArt.h"
#include "content/ui/TitleScreens.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"
#include "game/core/ui/Popup.h"
#include "game/screens/OpeningScene.h"

namespace content {

namespace {
using engine::TextAnchor;
using engine::ui::Node;
using C = engine::Color;

// These are private to this file. TitleArt.cpp has its own kInk with slightly different values, so
// changing one leaves the other as it is.
const C kGold{1.0f, 0.84f, 0.3f, 1.0f};
const C kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const C kInk{0.2f, 0.13f, 0.06f, 1.0f};
const C kFrame{0.45f, 0.3f, 0.15f, 1.0f};
const C kParchment{0.98f, 0.93f, 0.8f, 1.0f};
const C kShade{0.0f, 0.0f, 0.0f, 0.45f};
const C kPanel{0.12f, 0.16f, 0.22f, 0.96f};
const C kOk{0.95f, 0.62f, 0.18f, 1.0f};
const C kCancel{0.4f, 0.5f, 0.62f, 1.0f};

// The title's handlers are looked up when tapped: the title exists before its buttons.
std::function<void()> To(OpeningScene& _opening, void (OpeningScene::*_handler)()) {
    // Captures a Ref and the member pointer by value, since the callback is kept by the button
    // long after this call returns. The Ref is tested at each tap, and a tap after the title is
    // gone does nothing.
    engine::Ref<OpeningScene> ref = &_opening;
    return [ref, _handler] {
        if (ref) (ref.Get()->*_handler)();
    };
}

// Returns the node unplaced; callers chain anchor, position and size onto it. Raycast is off so
// that a label lying on a button does not take the tap meant for that button.
Node Label(const Node& _parent, const char* _name, const std::string& _text, int _size, const C& _color,
           TextAnchor _align = TextAnchor::MiddleCenter) {
    Node n(_parent, _name);
    n.Text(_text, _size, _color, _align).Raycast(false);
    return n;
}

void BuildLogo(const Node& _ui) {
    // Hung 90 below the top of the 1334-unit canvas and 224 high, this gives the 1244 to 1020 span
    // noted at the top of the file.
    Node logo = Node(_ui, "Logo").Anchor({0.5f, 1.0f}).Pivot(0.5f, 1.0f).Pos(0, -90).Size(720, 224);
    // Both swords use one texture. Centred at -250 and 250 and 80 wide, they begin 210 from the
    // middle, clear of the subtitle, which reaches 200 to either side.
    for (float side : {-1.0f, 1.0f})
        Node(logo, side < 0 ? "SwordL" : "SwordR")
            .Anchor({0.5f, 0.0f})
            .Pivot(0.5f, 0.0f)
            .Pos(side * 250.0f, 0)
            .Size(80, 80)
            .Sprite(LogoSwordTexture(), true)
            .Raycast(false);
    Node name = Label(logo, "Name", "DRIFTBLADE", 100, kGold);
    name.Anchor({0.5f, 1.0f}).Pivot(0.5f, 1.0f).Size(720, 130);
    OutlineText(name, 4.0f);
    Node kana = Label(logo, "Subtitle", "ドリフトブレード", 36, kWhite);
    kana.Anchor({0.5f, 0.0f}).Pivot(0.5f, 0.0f).Pos(0, 20).Size(400, 56);
    OutlineText(kana, 2.0f);
}

void BuildRecords(const Node& _ui, OpeningScene& _opening) {
    Node records = Node(_ui, "Records").Anchor({0.5f, 1.0f}).Pivot(0.5f, 1.0f).Pos(0, -330).Size(580, 96);
    records.Image(kShade).Raycast(false);
    struct Column {
        const char* name;
        const char* label;
        const char* unit;
        const char* value; // until the records are read
        float x;
    };
    // The sign of x does more than place a column: below zero, the value text goes to
    // m_highScoreText, otherwise to m_rankText. Moving a column across the middle would therefore
    // swap where the two records are written.
    const Column columns[] = {
        {.name = "HighScore", .label = "最長生存", .unit = "日", .value = "0", .x = -145.0f},
        {.name = "Rank", .label = "順位", .unit = "位", .value = "-", .x = 145.0f}};
    for (const Column& c : columns) {
        Node col = Node(records, c.name).Pos(c.x, 0).Size(280, 96);
        Label(col, "Label", c.label, 24, kWhite)
            .Anchor({0.5f, 1.0f})
            .Pivot(0.5f, 1.0f)
            .Pos(0, -4)
            .Size(260, 32);
        // The number is right-aligned and ends at x = 30, and the unit starts at 36, so the unit
        // stays next to the last digit however long the number gets.
        Node value = Label(col, "Value", c.value, 44, kGold, TextAnchor::MiddleRight);
        value.Anchor({0.5f, 0.0f}).Pivot(1.0f, 0.0f).Pos(30, 2).Size(200, 58);
        OutlineText(value);
        Label(col, "Unit", c.unit, 26, kWhite, TextAnchor::MiddleLeft)
            .Anchor({0.5f, 0.0f})
            .Pivot(0.0f, 0.0f)
            .Pos(36, 6)
            .Size(60, 44);
        (c.x < 0 ? _opening.m_highScoreText : _opening.m_rankText) = value.Get<engine::ui::Text>();
    }
}

// The plate hangs on the layer itself, not under TitleUI, so hiding TitleUI does not hide it. It
// must be built before BuildTitleLayer fills m_OpeningButtonobjects, which reads the m_tochStartBG
// set here.
void BuildStartPlate(const Node& _layer, OpeningScene& _opening) {
    Node plate = Node(_layer, "TouchStart").Anchor({0.5f, 0.0f}).Pos(0, 385).Size(520, 110);
    plate.Image(C(1.0f, 1.0f, 1.0f, 0.88f)).Button(To(_opening, &OpeningScene::StartGame));
    // Inset by 5 on each side, this leaves the plate's more transparent white showing as a border.
    // It is added before the texts so that they are drawn over it.
    Node(plate, "Frame").Stretch(5).Image(C(1.0f, 0.97f, 0.88f, 1.0f)).Raycast(false);
    Node text = Label(plate, "Text", "TOUCH START", 50, kInk);
    text.Anchor({0.5f, 1.0f}).Pivot(0.5f, 1.0f).Pos(0, -6).Size(500, 64);
    Label(plate, "SubText", "タッチしてスタート", 24, kInk)
        .Anchor({0.5f, 0.0f})
        .Pivot(0.5f, 0.0f)
        .Pos(0, 8)
        .Size(500, 32);
    _opening.m_tochStartBG = plate.go();
}

// The button's own image is the frame and the only part that takes taps; the parchment, icon and
// label on top let them through. The position is the button's centre, measured from the middle of
// the menu's lower edge.
void MenuButton(const Node& _menu, const char* _name, const char* _label, TitleIcon _icon, float _x, float _y,
                std::function<void()> _onClick) {
    Node button = Node(_menu, _name).Anchor({0.5f, 0.0f}).Pos(_x, _y).Size(170, 124);
    button.Image(kFrame).Button(std::move(_onClick));
    Node(button, "Inner").Stretch(4).Image(kParchment).Raycast(false);
    Node(button, "Icon").Pos(0, 18).Size(68, 68).Sprite(TitleIconTexture(_icon), true).Raycast(false);
    Label(button, "Text", _label, 24, kInk).Anchor({0.5f, 0.0f}).Pivot(0.5f, 0.0f).Pos(0, 6).Size(164, 34);
}

void BuildMenu(const Node& _ui, OpeningScene& _opening) {
    Node menu = Node(_ui, "Menu").Anchor({0.5f, 0.0f}).Pivot(0.5f, 0.0f).Pos(0, 20).Size(730, 300);
    // Buttons are 170 x 124. Columns 180 apart leave gaps of 10, and the four of the upper row
    // span -355 to 355 within the 730-wide menu. The rows cover y 164 to 288 and 20 to 144, 20
    // apart; the three lower buttons are centred under the four.
    MenuButton(menu, "SwordListButton", "聖剣リスト", TitleIcon::SWORD_LIST, -270, 226,
               To(_opening, &OpeningScene::OnClick_Sword));
    MenuButton(menu, "RankingButton", "ランキング", TitleIcon::RANKING, -90, 226,
               To(_opening, &OpeningScene::OnClick_Ranking));
    MenuButton(menu, "ShopButton", "ショップ", TitleIcon::SHOP, 90, 226,
               To(_opening, &OpeningScene::OnClick_Purchase));
    MenuButton(menu, "EnemyListButton", "図鑑", TitleIcon::BESTIARY, 270, 226,
               To(_opening, &OpeningScene::OnClick_EnemyList));
    MenuButton(menu, "SettingButton", "設定", TitleIcon::SETTING, -180, 82,
               To(_opening, &OpeningScene::OnClick_Setting));
    MenuButton(menu, "NoticeButton", "お知らせ", TitleIcon::NOTICE, 0, 82,
               To(_opening, &OpeningScene::OnClick_Oshirase));
    MenuButton(menu, "CreditButton", "クレジット", TitleIcon::CREDIT, 180, 82,
               To(_opening, &OpeningScene::OnClick_Credit));
}

// Gives back the button without a place or size, which the caller must set; the label stretches,
// so it follows whatever size is chosen.
Node TextButton(const Node& _parent, const char* _name, const std::string& _label, int _size, const C& _color,
                std::function<void()> _onClick) {
    Node button(_parent, _name);
    button.Image(_color).Button(std::move(_onClick));
    Label(button, "Text", _label, _size, kWhite).Stretch();
    return button;
}

void BuildCreditLayer(const Node& _layer, OpeningScene& _opening) {
    Node credit = Node(_layer, "CreditLayer").Size(640, 860).Image(kFrame).Active(false);
    Node(credit, "Inner").Stretch(5).Image(kParchment).Raycast(false);
    Label(credit, "Title", "クレジット", 44, kInk)
        .Anchor({0.5f, 1.0f})
        .Pivot(0.5f, 1.0f)
        .Pos(0, -30)
        .Size(560, 64);
    Node body = Label(credit, "Body",
                      "DRIFTBLADE\n\n企画・開発\nTarnwick\n\n使用ライブラリ\nSDL2 / Bullet Physics / GLM\n"
                      "nlohmann/json / libcurl\nParse Server / PostgreSQL",
                      28, kInk);
    // The text box runs from 120 to 680 below the top edge, and the close button starts at 734, so
    // 54 units are left for more lines before the two meet.
    body.Anchor({0.5f, 1.0f}).Pivot(0.5f, 1.0f).Pos(0, -120).Size(560, 560);
    TextButton(credit, "CloseButton", "閉じる", 34, kCancel, To(_opening, &OpeningScene::CloseLayer))
        .Anchor({0.5f, 0.0f})
        .Pivot(0.5f, 0.0f)
        .Pos(0, 36)
        .Size(280, 90);
    _opening.m_creditLayer = credit.go();
}

// Builds a hidden window and fills its Popup component with the title, text and buttons. The title
// is left empty here. With one button m_button_cancel is not assigned, so code that handles both
// kinds of window has to allow for that. The Popup belongs to the window node, and the returned
// pointer does not own it.
Popup* AgreementWindow(const Node& _parent, const char* _name, const std::string& _text, int _textSize,
                       bool _twoButtons) {
    // Laid out at 1 / 0.7 of its size on screen: the consent shows its pop-ups at scale 0.7.
    Node window = Node(_parent, _name).Size(888, 780).Image(kFrame).Active(false);
    Node(window, "Inner").Stretch(6).Image(kPanel).Raycast(false);
    Popup* popup = window.Add<Popup>().Get<Popup>();
    popup->m_title = Label(window, "Title", "", 48, kWhite)
                         .Anchor({0.5f, 1.0f})
                         .Pivot(0.5f, 1.0f)
                         .Pos(0, -24)
                         .Size(820, 76)
                         .Get<engine::ui::Text>();
    Node text = Label(window, "Text", _text, _textSize, kWhite, TextAnchor::UpperLeft);
    text.Anchor({0.5f, 1.0f}).Pivot(0.5f, 1.0f).Pos(0, -120).Size(800, 500);
    // The paragraphs contain lines longer than the box, so they need wrapping; explicit line
    // breaks alone would let them run past its sides.
    text.Get<engine::ui::Text>()->horizontalOverflow = engine::ui::Text::HorizontalWrap::Wrap;
    popup->m_text = text.Get<engine::ui::Text>();
    // The buttons get an empty handler; what a tap does is to be attached through the Popup's
    // button pointers. Capturing window by reference is fine here because the lambda is used only
    // inside this function.
    auto button = [&window](const char* _n, const char* _label, float _x, const C& _color) {
        return TextButton(window, _n, _label, 42, _color, {})
            .Anchor({0.5f, 0.0f})
            .Pivot(0.5f, 0.0f)
            .Pos(_x, 36)
            .Size(340, 116)
            .Get<engine::ui::Button>();
    };
    // At 340 wide, centres of 200 and -200 leave 60 between the buttons. Their tops are 152 above
    // the window's lower edge, just 8 below the end of the text box, so neither can grow in height
    // alone.
    if (_twoButtons) {
        popup->m_button_ok = button("OK", "同意する", 200, kOk);
        popup->m_button_cancel = button("Cancel", "規約を読む", -200, kCancel);
    } else {
        popup->m_button_ok = button("OK", "戻る", 0, kOk);
    }
    return popup;
}
} // namespace

// The OpeningScene component is added first because each builder below writes into its fields or
// binds its handlers. The pointer returned refers to the component on the layer node, and
// BuildTitleOverlays and BuildShopLayer need such an object passed in.
OpeningScene* BuildTitleLayer(const Node& _canvas) {
    Node layer = Node(_canvas, "OpeningLayer").Stretch();
    OpeningScene& opening = *layer.Add<OpeningScene>().Get<OpeningScene>();
    Node ui = Node(layer, "TitleUI").Stretch();
    BuildLogo(ui);
    BuildRecords(ui, opening);
    BuildMenu(ui, opening);
    BuildStartPlate(layer, opening);
    // The plate is listed beside TitleUI because it is a sibling and would not follow when that
    // node is switched.
    opening.m_OpeningButtonobjects = {ui.go(), opening.m_tochStartBG};

    // Order matters from here on: the dimming comes after the title's own parts and so covers
    // them, and the ranking and credit layers come after the dimming and so appear above it.
    Node dim = Node(layer, "BlackBG").Stretch().Image(C(0.0f, 0.0f, 0.0f, 0.5f)).Active(false);
    opening.m_blackBGObj = dim.go();
    BuildRankingLayer(layer, opening);
    BuildCreditLayer(layer, opening);
    return &opening;
}

// These are children of the canvas, not of the title's layer, so that they can cover other layers
// too. That depends on calling this after the layers they should cover have been built.
void BuildTitleOverlays(const Node& _canvas, OpeningScene& _opening) {
    Node white = Node(_canvas, "WhiteFade").Stretch().Image(kWhite).Raycast(false);
    // The fade starts both fully transparent and inactive, so showing it takes activating the node
    // and raising its alpha.
    white.Group(0.0f, false, false).Active(false);
    _opening.whiteFadeObj = white.go();

    // Both pop-ups are children of this background and start hidden themselves, so one appears
    // only when the background and that pop-up are both active.
    Node agree = Node(_canvas, "AgreementLayer").Stretch().Image(C(0.0f, 0.0f, 0.0f, 0.6f)).Active(false);
    _opening.m_agreementBG = agree.go();
    // The returned pointers are dropped and only the background is stored in the scene, so the
    // pop-ups have to be found beneath it; their node names matter for that.
    AgreementWindow(
        agree, "AgreementPopup",
        "このゲームを遊ぶには、利用規約への同意が必要です。\n\nランキングのため、プレイヤー名・生存日数"
        "・スコア・聖剣の情報をサーバーに送信します。",
        36, true);
    // Built second, this window lies over the first one if both are shown. It has a single button,
    // and its text is set at 32 instead of 36 to fit the longer list.
    AgreementWindow(agree, "AgreementPopup2",
                    "・ランキングでは、プレイヤー名、生存日数、スコア、聖剣の情報が公開されます。\n"
                    "・通信には匿名のアカウントを使い、個人を特定する情報は送信しません。\n"
                    "・不適切な名前の記録は削除することがあります。\n"
                    "・サービスの内容は予告なく変更・終了することがあります。",
                    32, false);
}

} // namespace content
