// The sword list over the whole screen (canvas units from the top of a 750x1334 screen):
//   title and collection counter   y   12..76
//   detail pane                     y   84..604   picture, name, level, score, potentials, delete;
//                                                 the legend plate along its bottom
//   stone tablets (scroll view)     y  614..1204  four tablets of 170 x 124 to a row of 130
//   video button, hint, close       y 1216..1296
// The legend plate's card carries the legend button (0), the stone board (1) and its text (2), as
// the craft result card does, so the word game carves a finished legend right there; the same text
// is the detail card's legend widget.
#include <string>

#include "content/ui/SwordArt.h"
#include "content/ui/SwordScreens.h"
#include "content/ui/WidgetTemplates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/core/ui/FuwaFuwaShun.h"
#include "game/core/ui/ItemUIInfo.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/ItemManager.h"
#include "game/items/WeaponListLayer.h"
#include "game/screens/GameOverScene.h"
#include "game/screens/OpeningScene.h"
#include "game/screens/PurchaseManager.h"

namespace content {

namespace {
using engine::TextAnchor;
using engine::ui::Node;
namespace sc = sword_colors;

// Four cards and three gaps take 4 * 170 + 3 * 4 = 692 units, which leaves 18 spare in the
// 710-wide scroll view. Widening a card by 5 or more would push a row past the mask.
constexpr float kCardW = 170.0f;
constexpr float kCardH = 124.0f;

// Labels take no raycasts, so a press on a caption reaches the button or scroll view beneath it.
Node Label(const Node& _parent, const char* _name, const std::string& _text, int _size,
           const engine::Color& _color, TextAnchor _align = TextAnchor::MiddleCenter) {
    Node n(_parent, _name);
    n.Text(_text, _size, _color, _align).Raycast(false);
    return n;
}

// Placed from the parent's top left.
Node& TopLeft(Node& _n, float _x, float _y, float _w, float _h) {
    // The y axis points up, so the distance down from the top is negated here and callers pass
    // positive numbers. It hands back the node it was given, so further settings can be chained on
    // the call.
    return _n.Anchor({0, 1}).Pivot(0, 1).Pos(_x, -_y).Size(_w, _h);
}

// The button's own image is what catches the press, since the label lets it through. The label is
// inset by 4 units on each side.
Node LabelButton(const Node& _parent, const char* _name, const std::string& _label, int _size,
                 const engine::Color& _color, const engine::Color& _ink, std::function<void()> _onClick) {
    Node button(_parent, _name);
    button.Image(_color).Button(std::move(_onClick));
    Label(button, "Text", _label, _size, _ink).Stretch(4);
    return button;
}

// The handler is a template argument, so the lambda has only the reference to carry. That
// reference is tested at each press, and a press after the list is gone does nothing.
template <void (WeaponListLayer::*Handler)()>
std::function<void()> ToList(engine::Ref<WeaponListLayer> _list) {
    return [_list] {
        if (_list) (_list.Get()->*Handler)();
    };
}

// The three counter texts meet without overlapping, measured from the plate's right edge: the
// collected number ends at -98, the slash fills -98 to -76 and the total starts at -74. The number
// is right-aligned and the total left-aligned, so both stay close to the slash however many digits
// they have.
void BuildHeader(const Node& _panel, WeaponListLayer& _list) {
    Node title = Label(_panel, "Title", "聖剣リスト", 40, sc::kCream, TextAnchor::MiddleLeft);
    TopLeft(title, 24, 12, 300, 64);
    Node counter(_panel, "Counter");
    counter.Anchor({1, 1}).Pivot(1, 1).Pos(-20, -16).Size(330, 56).Image(sc::kTablets).Raycast(false);
    Node caption = Label(counter, "Caption", "集めた聖剣", 24, sc::kCream, TextAnchor::MiddleLeft);
    caption.Anchor({0, 0.5f}).Pivot(0, 0.5f).Pos(14, 0).Size(130, 44);
    _list.m_percent_ue = Label(counter, "Ue", "0", 30, sc::kGold, TextAnchor::MiddleRight)
                             .Anchor({1, 0.5f})
                             .Pivot(1, 0.5f)
                             .Pos(-98, 0)
                             .Size(80, 44)
                             .Get<engine::ui::Text>();
    Label(counter, "Slash", "/", 26, sc::kCream).Anchor({1, 0.5f}).Pivot(1, 0.5f).Pos(-76, 0).Size(22, 44);
    _list.m_percent_sita = Label(counter, "Sita", "222", 26, sc::kCream, TextAnchor::MiddleLeft)
                               .Anchor({1, 0.5f})
                               .Pivot(1, 0.5f)
                               .Pos(-10, 0)
                               .Size(64, 44)
                               .Get<engine::ui::Text>();
}

// Two cards share the one legend text: the plate's card holds it at index 2, the detail card at
// index 0. A legend written through either therefore shows in the same place.
void BuildLegendPlate(Node& _detail, WeaponListLayer& _list, ItemUIInfo& _detailCard) {
    Node plate(_detail, "ExplainPlate");
    plate.Anchor({0.5f, 0}).Pivot(0.5f, 0).Pos(0, 14).Size(670, 150).Image(sc::kBoardFrame).Raycast(false);
    auto* plateCard = plate.Add<ItemUIInfo>().Get<ItemUIInfo>();
    Node board(plate, "LegendBoard");
    // The text is a child of the board, so the group set here governs both together.
    board.Stretch(5).Image(sc::kLegendPlate, StoneSlabTexture()).Raycast(false).Group(1.0f, false, false);
    Node text = Label(board, "Text", "", 26, sc::kInk);
    text.Stretch(14);
    auto* legend = text.Get<engine::ui::Text>();
    // With rich text off, markup characters in a legend are shown as typed instead of being read
    // as tags.
    legend->richText = false;
    // A long legend wraps first and then shrinks from size 26 down to 16 to stay inside the board.
    legend->horizontalOverflow = engine::ui::Text::HorizontalWrap::Wrap;
    legend->resizeTextForBestFit = true;
    legend->resizeTextMinSize = 16;
    legend->resizeTextMaxSize = 26;
    engine::Ref<WeaponListLayer> ref = &_list;
    // Made after the board, so it draws on top of it. It starts hidden.
    Node button = LabelButton(plate, "ExplainButton", "伝承を刻む", 30, sc::kGold, sc::kInk,
                              ToList<&WeaponListLayer::OnClick_inputExplain>(ref));
    button.Size(300, 84).Active(false);
    // The positions in this list are a contract: button, board, text. Reordering them breaks
    // whoever reads the card by index.
    plateCard->m_objects = {button.go(), board.go(), text.go()};
    _detailCard.m_objects = {text.go()};
    _list.m_explainPlate = plate.go();
    _list.m_explainButton = button.go();
}

// Fills two owners at once: the list layer gets the name, level, picture and potential labels,
// while the card on the pane gets the glow, holy plate, total score and potential values. The card
// is added first because the later steps store their widgets in it.
void BuildDetail(const Node& _panel, WeaponListLayer& _list) {
    Node detail(_panel, "Detail");
    TopLeft(detail, 10, 84, 710, 520).Image(sc::kDetail);
    auto* card = detail.Add<ItemUIInfo>().Get<ItemUIInfo>();
    _list.m_itemDetailObj = detail.go();
    _list.m_itemUIInfo = card;

    // Glow and picture share a centre: 12 + 220 / 2 and 42 + 160 / 2 are both 122 across, and both
    // are 134 down. The glow is made first so that it lies behind the picture. Move or resize them
    // together.
    Node glow(detail, "Particle");
    TopLeft(glow, 12, 24, 220, 220).Image(sc::kGold, RingTexture()).Raycast(false).Active(false);
    card->m_particle = glow.go();
    Node picture(detail, "Image");
    TopLeft(picture, 42, 54, 160, 160).Image(sc::kWhite).Raycast(false).Active(false);
    _list.m_weaponImage = picture.Get<engine::ui::Image>();
    Node holy(detail, "HolyTitle");
    TopLeft(holy, 62, 12, 120, 36).Image(sc::kGold).Raycast(false).Active(false);
    // The word is looked up once, for SWORD_HOLY_001, while the layout is built. The card receives
    // only the plate to show or hide, not this text.
    Label(holy, "Text", ItemManager::GetHolyWord(Item::TYPE_WEAPON::SWORD_HOLY_001), 24, sc::kInk).Stretch();
    card->m_holyTitleMark = holy.go();

    Node name = Label(detail, "Name", "", 34, sc::kInk, TextAnchor::MiddleLeft);
    // The name ends at 250 + 310 = 560, and the delete button begins at 710 - 14 - 126 = 570. The
    // best-fit range below lets a long name shrink to size 20 rather than run under the button.
    TopLeft(name, 250, 16, 310, 50);
    auto* nameText = name.Get<engine::ui::Text>();
    nameText->richText = false;
    nameText->resizeTextForBestFit = true;
    nameText->resizeTextMinSize = 20;
    nameText->resizeTextMaxSize = 34;
    _list.m_nameText = nameText;
    Node level = Label(detail, "Level", "", 26, sc::kInk, TextAnchor::MiddleLeft);
    _list.m_levelText = TopLeft(level, 250, 70, 120, 40).Get<engine::ui::Text>();
    Node score(detail, "ScorePlate");
    TopLeft(score, 390, 70, 170, 40).Image(sc::kTablets).Raycast(false).Active(false);
    Label(score, "Caption", "総合", 20, sc::kCream).Anchor({0, 0.5f}).Pivot(0, 0.5f).Pos(8, 0).Size(50, 36);
    card->m_weaponTotalScore = Label(score, "Text", "", 28, sc::kGold, TextAnchor::MiddleRight)
                                   .Anchor({1, 0.5f})
                                   .Pivot(1, 0.5f)
                                   .Pos(-10, 0)
                                   .Size(100, 36)
                                   .Get<engine::ui::Text>();

    // Labels and values are two separate texts read as one table. Line n of one stands beside line
    // n of the other only while both keep the same top, font size and line spacing, so change
    // these in pairs.
    Node labels = Label(detail, "Potential", "", 26, sc::kInk, TextAnchor::UpperLeft);
    _list.m_potentialText = TopLeft(labels, 250, 124, 190, 190).Get<engine::ui::Text>();
    _list.m_potentialText->lineSpacing = 1.25f;
    Node values = Label(detail, "PotentialValue", "", 26, sc::kInk, TextAnchor::UpperRight);
    card->m_potentialTextValue = TopLeft(values, 440, 124, 110, 190).Active(false).Get<engine::ui::Text>();
    card->m_potentialTextValue->lineSpacing = 1.25f;

    engine::Ref<WeaponListLayer> ref = &_list;
    Node remove = LabelButton(detail, "DeleteButton", "削除", 28, sc::kDelete, sc::kWhite,
                              ToList<&WeaponListLayer::OnClick_deleteWeapon>(ref));
    remove.Anchor({1, 1}).Pivot(1, 1).Pos(-14, -16).Size(126, 60);
    BuildLegendPlate(detail, _list, *card);
}

// Builds an empty grid; the list layer receives the content object as the parent for its tablets.
void BuildTablets(const Node& _panel, WeaponListLayer& _list) {
    Node view(_panel, "Tablets");
    TopLeft(view, 10, 614, 710, 590).Image(sc::kTablets).Add<engine::ui::RectMask2D>();
    Node content(view, "Content");
    // Stretched across the top edge with its pivot there, so added height extends downward and the
    // first row stays put. It starts one row high, and nothing set here makes it grow with the
    // number of tablets.
    content.Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot(0.5f, 1.0f).Size(0, WeaponListLayer::ROW_HEIGHT);
    content.With<engine::ui::GridLayoutGroup>([](engine::ui::GridLayoutGroup& _g) {
        _g.cellSize = glm::vec2(kCardW, kCardH);
        // The vertical gap is whatever the card leaves of a row, so rows repeat exactly every
        // ROW_HEIGHT: with rows of 130 the gap is 130 - 124 = 6. Code that works out a height from
        // ROW_HEIGHT thus agrees with the grid.
        _g.spacing = glm::vec2(4.0f, WeaponListLayer::ROW_HEIGHT - kCardH);
        _g.constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
        _g.constraintCount = WeaponListLayer::CARDS_PER_ROW;
        _g.childAlignment = TextAnchor::UpperCenter;
        _g.padding.top = 4.0f;
    });
    view.With<engine::ui::ScrollRect>([&content](engine::ui::ScrollRect& _s) {
        _s.content = content.rt();
        _s.horizontal = false;
        // Clamped stops the drag at the ends of the content instead of letting it spring past
        // them.
        _s.movementType = engine::ui::ScrollRect::MovementType::Clamped;
    });
    _list.m_itemNodeParent = content.go();
}

void BuildFooter(const Node& _panel, WeaponListLayer& _list) {
    // Pressing it plays the rewarded video that earns one tablet.
    Node video = LabelButton(_panel, "VideoButton", "動画で石板+1", 28, sc::kVideo, sc::kWhite, [] {
        // The hub and its wallet are looked up at the press, not at build time, so neither needs
        // to exist yet when the layout is made. If either is absent the press does nothing.
        GameCommonManager* hub = GameCommonManager::GetInstance();
        if (PurchaseManager* wallet = hub ? hub->m_purchaseManger.Get() : nullptr) wallet->OnClick_video();
    });
    video.Anchor({0, 0}).Pivot(0, 0).Pos(16, 14).Size(250, 78).Active(false);
    _list.m_videoButton = video.go();
    Node hint(_panel, "VideoRecommend");
    // The hint is centred on the video button's middle, 14 + 78 / 2 = 53, and starts 14 units
    // right of its edge at 16 + 250 = 266.
    hint.Anchor({0, 0})
        .Pivot(0, 0.5f)
        .Pos(280, 53)
        .Size(220, 60)
        .Image(sc::kCream)
        .Raycast(false)
        .Active(false);
    Label(hint, "Text", "石板が1枚増えるよ", 22, sc::kInk).Stretch(4);
    _list.m_videoRecommend = hint.Add<FuwaFuwaShun>().Get<FuwaFuwaShun>();
    // Closed through the screen that opened it, which decides whether it may close: the game-over
    // screen, or the title's stack of menu layers.
    engine::Ref<WeaponListLayer> list = &_list;
    Node close = LabelButton(_panel, "CloseButton", "閉じる", 30, sc::kClose, sc::kWhite, [list] {
        GameCommonManager* hub = GameCommonManager::GetInstance();
        if (!hub || !list) return;
        // The flag is read at the press because the same list and button serve both screens.
        if (!list->m_isShowByGameOver) {
            hub->GetOpeningLayer()->CloseLayer();
            return;
        }
        engine::GameObject* layer = hub->m_gameOverLayer.Get();
        if (auto* screen = layer ? layer->GetComponent<GameOverScene>() : nullptr) screen->CloseWeaponList();
    });
    close.Anchor({1, 0}).Pivot(1, 0).Pos(-16, 14).Size(200, 78);
}
} // namespace

// Both nodes start inactive. The dimming is a sibling made before the layer, so it draws behind
// it, and it starts fully transparent.
void BuildWeaponListLayer(const Node& _canvas) {
    Node dim = Node(_canvas, "WeaponListBlackBG").Stretch().Image(engine::Color(0, 0, 0, 0)).Active(false);
    Node layer = Node(_canvas, "WeaponListLayer").Stretch().Active(false);
    auto& list = *layer.Add<WeaponListLayer>().Get<WeaponListLayer>();
    Node panel(layer, "Panel");
    panel.Size(730, 1310).Image(sc::kBoardFrame);
    // The inset of 4 leaves the panel's own colour visible as a frame.
    Node(panel, "Inner").Stretch(4).Image(sc::kListPanel).Raycast(false);
    BuildHeader(panel, list);
    BuildDetail(panel, list);
    BuildTablets(panel, list);
    BuildFooter(panel, list);
    // The game-over layer has to stand under this canvas already, so build it before this one.
    // Otherwise the wiring is skipped without any message and that screen has no list to open.
    if (engine::GameObject* over = _canvas.go() ? _canvas.go()->Find("GameOverLayer") : nullptr)
        if (auto* screen = over->GetComponent<GameOverScene>()) {
            screen->m_weaponList = &list;
            screen->m_weaponListBG = dim.go();
        }
}

} // namespace content
