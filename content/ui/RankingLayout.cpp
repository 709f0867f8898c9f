// The ranking screen. Laid out at 610 x 1080; the title pops it in to scale 1.2, so it stands
// 732 x 1296 on the screen. From the top: the name, the two tabs, the column headers, the list
// (rows of 68.8), the player's own rank with its jump button, the detail pane and the close button.
// The row template "Prefab/UI/RankingNode" is here too.
#include <functional>
#include <string>

#include "content/ui/TitleArt.h"
#include "content/ui/TitleScreens.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/ui/ItemUIInfo.h"
#include "game/screens/OpeningScene.h"
#include "game/screens/RankingLayer.h"

namespace content {

namespace {
using engine::TextAnchor;
using engine::ui::Node;
using C = engine::Color;

constexpr float kWidth = 610.0f;
constexpr float kHeight = 1080.0f;
// Shared by the rows, grid cells, headers, list view, own-rank line and detail pane, so their
// columns line up. It leaves (610 - 580) / 2 = 15 units on each side of the window.
constexpr float kListWidth = 580.0f;
const C kFrame{0.45f, 0.3f, 0.15f, 1.0f};
const C kPanel{0.98f, 0.93f, 0.8f, 1.0f};
const C kInset{0.9f, 0.84f, 0.7f, 1.0f};
const C kRow{1.0f, 0.98f, 0.92f, 1.0f};
const C kInk{0.2f, 0.13f, 0.06f, 1.0f};
const C kTab{0.55f, 0.38f, 0.2f, 1.0f};
const C kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const C kGold{1.0f, 0.86f, 0.32f, 1.0f};
const C kPlate{0.3f, 0.22f, 0.14f, 1.0f};
const C kClose{0.4f, 0.5f, 0.62f, 1.0f};

// Sets no position or size; callers chain those onto the returned node. Rays are off, so a label
// never takes the press meant for the row or button it lies on.
Node Label(const Node& _parent, const char* _name, const std::string& _text, int _size, const C& _color,
           TextAnchor _align = TextAnchor::MiddleCenter) {
    Node n(_parent, _name);
    n.Text(_text, _size, _color, _align).Raycast(false);
    return n;
}

// A text the player wrote: shown as typed, shrunk to fit.
engine::ui::Text* PlayerText(Node _node, int _min) {
    // The node must already carry a Text, as those from Label do. The largest size is the label's
    // own font size, so text can shrink but not grow: a 26 point name with _min 14 is fitted
    // between 14 and 26.
    auto* text = _node.Get<engine::ui::Text>();
    text->richText = false;
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = _min;
    text->resizeTextMaxSize = text->fontSize;
    return text;
}

// One row: rank (medal or number on its plate), name, value and the sword's picture.
engine::GameObject* BuildRankingNode(engine::Transform* _parent) {
    Node root(_parent, "RankingNode");
    root.Size(kListWidth, RankingLayer::NODE_HEIGHT).Image(kFrame);
    Node(root, "Plate").Stretch(2).Image(kRow).Raycast(false);
    // The row borrows the item card component as a holder of references, so the field names do not
    // match their use: m_potentialText is the rank number, m_lvText the value column and
    // m_itemNameText the name.
    auto* card = root.Add<ItemUIInfo>().Get<ItemUIInfo>();
    for (int rank = 1; rank <= 3; ++rank) {
        Node medal = Node(root, ("Medal" + std::to_string(rank)).c_str());
        medal.Anchor({0.0f, 0.5f}).Pos(42, 0).Size(58, 58).Sprite(MedalTexture(rank), true).Raycast(false);
        // Order matters in m_objects: the medal for rank r is at index r - 1, and the number plate
        // follows at index 3. All four are centred on the same spot and left active here, so
        // whoever fills the row has to choose which one shows.
        card->m_objects.emplace_back(medal.go());
    }
    Node plate =
        Node(root, "RankPlate").Anchor({0.0f, 0.5f}).Pos(42, 0).Size(66, 46).Image(kPlate).Raycast(false);
    card->m_objects.emplace_back(plate.go());
    card->m_potentialText = Label(root, "RankText", "", 26, kWhite)
                                .Anchor({0.0f, 0.5f})
                                .Pos(42, 0)
                                .Size(66, 46)
                                .Get<engine::ui::Text>();
    card->m_itemNameText = PlayerText(Label(root, "NameText", "", 26, kInk, TextAnchor::MiddleLeft)
                                          .Anchor({0.0f, 0.5f})
                                          .Pivot(0.0f, 0.5f)
                                          .Pos(86, 0)
                                          .Size(232, 50),
                                      14);
    // Long day counts shrink rather than wrap.
    Node value = Label(root, "ValueText", "", 26, kInk, TextAnchor::MiddleRight);
    // On a 580 wide row the value ends at 502, and the picture, 58 wide and centred at 540, begins
    // at 511.
    value.Anchor({1.0f, 0.5f}).Pivot(1.0f, 0.5f).Pos(-78, 0).Size(190, 50);
    card->m_lvText = PlayerText(value, 14);
    card->m_image = Node(root, "Image")
                        .Anchor({1.0f, 0.5f})
                        .Pos(-40, 0)
                        .Size(58, 58)
                        .Image(kWhite)
                        .Raycast(false)
                        .Get<engine::ui::Image>();
    // A clear image over the whole row, created last so it lies on top and a press anywhere on the
    // row hits it. Without an image the button would have nothing for rays to hit. Its action is
    // not set here.
    Node(root, "Button").Stretch().Image(C(0, 0, 0, 0)).Button();
    return root;
}

// Leaves position and size to the caller. The caption is stretched over the button and takes no
// rays, so the image behind it gets the press.
Node TextButton(const Node& _parent, const char* _name, const std::string& _label, int _size, const C& _color,
                std::function<void()> _onClick) {
    Node button(_parent, _name);
    button.Image(_color).Button(std::move(_onClick));
    Label(button, "Text", _label, _size, kWhite).Stretch();
    return button;
}

// Column headers above the list; the value column's name differs per tab.
Node Header(const Node& _layer, const char* _name, const char* _who, const char* _value) {
    // The columns repeat the anchors, offsets and widths of BuildRankingNode: rank at 42, name
    // from 86 with width 232, value ending 78 from the right with width 190, picture 40 from the
    // right. Change a column in both places or the titles drift off the rows.
    Node header =
        Node(_layer, _name).Anchor({0.5f, 1.0f}).Pivot(0.5f, 1.0f).Pos(0, -180).Size(kListWidth, 40);
    Label(header, "Rank", "順位", 22, kInk).Anchor({0.0f, 0.5f}).Pos(42, 0).Size(80, 36);
    Label(header, "Who", _who, 22, kInk, TextAnchor::MiddleLeft)
        .Anchor({0.0f, 0.5f})
        .Pivot(0.0f, 0.5f)
        .Pos(86, 0)
        .Size(232, 36);
    Label(header, "Value", _value, 22, kInk, TextAnchor::MiddleRight)
        .Anchor({1.0f, 0.5f})
        .Pivot(1.0f, 0.5f)
        .Pos(-78, 0)
        .Size(190, 36);
    Label(header, "Sword", "剣", 22, kInk).Anchor({1.0f, 0.5f}).Pos(-40, 0).Size(60, 36);
    return header;
}

Node ListContent(const Node& _view, const char* _name) {
    Node content(_view, _name);
    // Anchored along the view's top edge, so a width of 0 means as wide as the view. The height
    // starts at 0, and with the pivot at the top any growth goes downwards, which keeps the first
    // row in place.
    content.Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot(0.5f, 1.0f).Size(0, 0);
    content.With<engine::ui::GridLayoutGroup>([](engine::ui::GridLayoutGroup& _g) {
        // The grid imposes this cell size on its children, so it has to match the size
        // BuildRankingNode lays its columns out for. The fixed count of 1 keeps one row per line.
        _g.cellSize = glm::vec2(kListWidth, RankingLayer::NODE_HEIGHT);
        _g.constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
        _g.constraintCount = 1;
        _g.childAlignment = TextAnchor::UpperCenter;
    });
    return content;
}

void BuildDetail(const Node& _layer, RankingLayer& _screen) {
    // References are split between two owners: the screen gets the picture, name, potential labels
    // and legend, while the card gets the glow, holy mark, score, potential values and creator.
    // From the top, the potentials cover 96 to 196, the creator plate 200 to 234 and the legend
    // 236 to 278 of the pane's 284 units.
    Node detail =
        Node(_layer, "Detail").Anchor({0.5f, 0.0f}).Pivot(0.5f, 0.0f).Pos(0, 114).Size(kListWidth, 284);
    detail.Image(kInset);
    auto* card = detail.Add<ItemUIInfo>().Get<ItemUIInfo>();
    _screen.m_itemDetailObj = detail.go();
    _screen.m_itemUIInfo = card;

    // Built before the picture and on the same centre, so it lies behind and shows 15 units past
    // each side.
    Node glow = Node(detail, "Particle").Anchor({0.0f, 1.0f}).Pos(84, -80).Size(150, 150);
    glow.Sprite(SparkleTexture(), true).Raycast(false).Active(false);
    card->m_particle = glow.go();
    _screen.m_weaponImage = Node(detail, "Image")
                                .Anchor({0.0f, 1.0f})
                                .Pos(84, -80)
                                .Size(120, 120)
                                .Image(kWhite)
                                .Raycast(false)
                                .Get<engine::ui::Image>();
    // Covers 130 to 160 below the pane's top while the picture ends at 140, so the mark overlaps
    // the picture's lower edge by 10 units. Being created later, it draws in front.
    Node holy = Node(detail, "HolyTitleMark").Anchor({0.0f, 1.0f}).Pos(84, -145).Size(96, 30).Image(kGold);
    holy.Raycast(false).Active(false);
    Label(holy, "Text", "聖剣", 20, kInk).Stretch();
    card->m_holyTitleMark = holy.go();

    _screen.m_nameText = PlayerText(Label(detail, "NameText", "", 28, kInk, TextAnchor::MiddleLeft)
                                        .Anchor({0.0f, 1.0f})
                                        .Pivot(0.0f, 1.0f)
                                        .Pos(166, -12)
                                        .Size(400, 44),
                                    16);
    Node level = Label(detail, "LevelText", "", 22, kInk, TextAnchor::MiddleLeft);
    level.Anchor({0.0f, 1.0f}).Pivot(0.0f, 1.0f).Pos(166, -58).Size(120, 32);
    _screen.m_levelText = level.Get<engine::ui::Text>();
    // Both owners hold the same Text here, so whichever writes last decides what the level shows.
    card->m_lvText = _screen.m_levelText;

    Node score =
        Node(detail, "ScorePlate").Anchor({1.0f, 1.0f}).Pivot(1.0f, 1.0f).Pos(-12, -56).Size(220, 36);
    // The plate starts hidden and the card receives only the value text inside it. Filling that
    // text shows nothing until the plate is active.
    score.Image(kPlate).Raycast(false).Active(false);
    Label(score, "Label", "スコア", 20, kGold, TextAnchor::MiddleLeft)
        .Anchor({0.0f, 0.5f})
        .Pivot(0.0f, 0.5f)
        .Pos(10, 0)
        .Size(90, 32);
    card->m_weaponTotalScore = Label(score, "Value", "", 24, kGold, TextAnchor::MiddleRight)
                                   .Anchor({1.0f, 0.5f})
                                   .Pivot(1.0f, 0.5f)
                                   .Pos(-10, 0)
                                   .Size(110, 32)
                                   .Get<engine::ui::Text>();

    _screen.m_potentialText = Label(detail, "PotentialText", "", 20, kInk, TextAnchor::UpperLeft)
                                  .Anchor({0.0f, 1.0f})
                                  .Pivot(0.0f, 1.0f)
                                  .Pos(166, -96)
                                  .Size(180, 100)
                                  .Get<engine::ui::Text>();
    // The second half of a two-column block: it begins at 346, where the names end (166 + 180),
    // and shares their top, font size and height. Row n of one column matches row n of the other
    // only while these stay equal.
    card->m_potentialTextValue = Label(detail, "PotentialValue", "", 20, kInk, TextAnchor::UpperCenter)
                                     .Anchor({0.0f, 1.0f})
                                     .Pivot(0.0f, 1.0f)
                                     .Pos(346, -96)
                                     .Size(80, 100)
                                     .Get<engine::ui::Text>();

    Node creator =
        Node(detail, "CreatorPlate").Anchor({0.5f, 0.0f}).Pivot(0.5f, 0.0f).Pos(0, 50).Size(556, 34);
    creator.Image(C(1.0f, 1.0f, 1.0f, 0.55f)).Raycast(false).Active(false);
    Label(creator, "Label", "作者", 20, kInk, TextAnchor::MiddleLeft)
        .Anchor({0.0f, 0.5f})
        .Pivot(0.0f, 0.5f)
        .Pos(10, 0)
        .Size(60, 32);
    card->m_creatorNameText = PlayerText(Label(creator, "Name", "", 22, kInk, TextAnchor::MiddleLeft)
                                             .Anchor({0.0f, 0.5f})
                                             .Pivot(0.0f, 0.5f)
                                             .Pos(70, 0)
                                             .Size(476, 32),
                                         12);
    // Unlike the score, the plate itself is handed over too, so the card can show or hide the
    // caption and the name together.
    card->m_creatorNamePlate = creator.go();

    Node legend = Label(detail, "ExpText", "", 18, kInk, TextAnchor::UpperLeft);
    legend.Anchor({0.5f, 0.0f}).Pivot(0.5f, 0.0f).Pos(0, 6).Size(556, 42);
    // Called for its settings alone: tags are shown as typed and the size is fitted between 12 and
    // 18.
    PlayerText(legend, 12);
    _screen.m_expText = legend.Get<engine::ui::Text>();
}
} // namespace

void BuildRankingLayer(const Node& _titleLayer, OpeningScene& _opening) {
    Node layer = Node(_titleLayer, "RankingLayer").Size(kWidth, kHeight).Image(kFrame).Active(false);
    RankingLayer& screen = *layer.Add<RankingLayer>().Get<RankingLayer>();
    // Gives the title scene its pointer to this screen, which starts inactive.
    _opening.m_rankingLayer = &screen;
    Node bg = Node(layer, "NormalBG").Stretch(5).Image(kPanel).Raycast(false);
    screen.m_normalBG = bg.go();
    Label(layer, "Title", "ランキング", 40, kInk)
        .Anchor({0.5f, 1.0f})
        .Pivot(0.5f, 1.0f)
        .Pos(0, -22)
        .Size(560, 60);

    // The button handlers live longer than this call, so each copies the Ref and tests it before
    // use; a press after the screen is destroyed is ignored.
    engine::Ref<RankingLayer> ref = &screen;
    Node scoreTab = TextButton(layer, "ScoreTab", "生存日数", 28, kTab, [ref] {
        if (ref) ref->OnClick_score();
    });
    // Group adds the canvas group that is fetched a few lines below, so it has to come first. The
    // tabs are 270 wide at 140 either side of the middle, which leaves a gap of 10.
    scoreTab.Anchor({0.5f, 1.0f}).Pivot(0.5f, 1.0f).Pos(-140, -96).Size(270, 64).Group(1.0f);
    Node weaponTab = TextButton(layer, "WeaponTab", "聖剣", 28, kTab, [ref] {
        if (ref) ref->OnClick_weapon();
    });
    weaponTab.Anchor({0.5f, 1.0f}).Pivot(0.5f, 1.0f).Pos(140, -96).Size(270, 64).Group(1.0f);
    screen.m_scoreBtnCanvasGroup = scoreTab.Get<engine::ui::CanvasGroup>();
    screen.m_weaponBtnCanvasGroup = weaponTab.Get<engine::ui::CanvasGroup>();

    // The headers sit between the tabs and the list.
    Node(layer, "HeaderLine")
        .Anchor({0.5f, 1.0f})
        .Pivot(0.5f, 1.0f)
        .Pos(0, -172)
        .Size(kListWidth, 4)
        .Image(kFrame);
    // The two headers occupy the same place, so just one should be active at a time. The
    // survival-days tab is the starting one, and that choice is made three times: here, in the
    // list that starts active, and in the scroll view's content.
    screen.m_headerImgScore = Header(layer, "HeaderScore", "名前", "生存日数").go();
    screen.m_headerImgWeapon = Header(layer, "HeaderWeapon", "剣の名前", "スコア").Active(false).go();

    Node view =
        Node(layer, "Scroll").Anchor({0.5f, 1.0f}).Pivot(0.5f, 1.0f).Pos(0, -224).Size(kListWidth, 384);
    // Clips rows to the view. At 384 units it shows five whole rows of 68.8 (344) and part of a
    // sixth.
    view.Image(kInset).Add<engine::ui::RectMask2D>();
    Node scoreContent = ListContent(view, "ScoreContent");
    Node weaponContent = ListContent(view, "WeaponContent").Active(false);
    // A scroll view moves one content node at a time. It starts on the score list, so the weapon
    // list scrolls only once content points to it. Clamped stops the list at its ends without
    // overshoot.
    view.With<engine::ui::ScrollRect>([&scoreContent](engine::ui::ScrollRect& _s) {
        _s.content = scoreContent.rt();
        _s.horizontal = false;
        _s.movementType = engine::ui::ScrollRect::MovementType::Clamped;
    });
    screen.m_scrollRect = view.Get<engine::ui::ScrollRect>();
    screen.m_itemNodeParent_score = scoreContent.go();
    screen.m_itemNodeParent_weapon = weaponContent.go();

    Node mine = Node(layer, "MyRank").Anchor({0.5f, 0.0f}).Pivot(0.5f, 0.0f).Pos(0, 404).Size(kListWidth, 60);
    Label(mine, "Label", "あなたの順位", 24, kInk, TextAnchor::MiddleLeft)
        .Anchor({0.0f, 0.5f})
        .Pivot(0.0f, 0.5f)
        .Pos(4, 0)
        .Size(170, 50);
    // Shows "-" until a rank is written. It is right aligned and ends at 280, so the number stays
    // next to the unit at 286 however many digits it has.
    screen.m_myRankText = Label(mine, "MyRankText", "-", 32, kInk, TextAnchor::MiddleRight)
                              .Anchor({0.0f, 0.5f})
                              .Pivot(0.0f, 0.5f)
                              .Pos(170, 0)
                              .Size(110, 50)
                              .Get<engine::ui::Text>();
    Label(mine, "Unit", "位", 24, kInk, TextAnchor::MiddleLeft)
        .Anchor({0.0f, 0.5f})
        .Pivot(0.0f, 0.5f)
        .Pos(286, 0)
        .Size(40, 50);
    TextButton(mine, "ToMyRankButton", "自分の順位へ", 24, kTab,
               [ref] {
                   if (ref) ref->OnClick_toMyRank();
               })
        .Anchor({1.0f, 0.5f})
        .Pivot(1.0f, 0.5f)
        .Pos(0, 0)
        .Size(210, 56);

    BuildDetail(layer, screen);

    engine::Ref<OpeningScene> opening = &_opening;
    // Closing goes through the title scene that owns the pointer to this layer, not through the
    // ranking screen itself.
    TextButton(layer, "CloseButton", "閉じる", 32, kClose,
               [opening] {
                   if (opening) opening->CloseLayer();
               })
        .Anchor({0.5f, 0.0f})
        .Pivot(0.5f, 0.0f)
        .Pos(0, 24)
        .Size(240, 80);
}

void RegisterRankingTemplates() {
    // The key comes from the class's constant, so the registration and users of that constant
    // cannot drift apart. Each request builds a new row with empty texts.
    engine::Templates::Register(RankingLayer::NODE_TEMPLATE, [](engine::Scene&, engine::Transform* _parent) {
        return BuildRankingNode(_parent);
    });
}

} // namespace content
