// The game-over screen, laid out around the two fixed notice slots its hints use (slot 1 at
// y 271..369 and slot 8 at y -469..-371, from the canvas centre), and clear of the top right corner
// where the head-up display's gem count counts up and the gem icons fly:
//   heading 525..615, score 450..500, days 380..430, cause 215..265, the sword's card -100..198,
//   gems -170..-120, the video button -275..-185, the sword list -350..-290, retry and home -595..-485.
// The gem icon "Prefab/UI/icon_gem" is here too.
#include <functional>
#include <string>

#include "content/ui/TitleArt.h"
#include "content/ui/TitleScreens.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "game/core/records/Item.h"
#include "game/core/ui/ItemUIInfo.h"
#include "game/screens/GameOverScene.h"

namespace content {

namespace {
using engine::TextAnchor;
using engine::ui::Node;
using C = engine::Color;

const C kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const C kGold{1.0f, 0.86f, 0.32f, 1.0f};
const C kInk{0.2f, 0.13f, 0.06f, 1.0f};
const C kFrame{0.45f, 0.3f, 0.15f, 1.0f};
const C kParchment{0.98f, 0.93f, 0.8f, 1.0f};
const C kRowBG{0.05f, 0.04f, 0.03f, 0.82f};
const C kRed{0.78f, 0.16f, 0.12f, 1.0f};
const C kRetry{0.2f, 0.6f, 0.32f, 1.0f};
const C kHome{0.3f, 0.45f, 0.7f, 1.0f};
const C kVideo{0.9f, 0.45f, 0.1f, 1.0f};
const C kSwords{0.42f, 0.43f, 0.48f, 1.0f};
const C kPlate{0.3f, 0.22f, 0.14f, 1.0f};

// Sets no position or size: the caller chains them on the returned node or stretches it. Raycasts
// are off so the text does not take a tap meant for the button under it.
Node Label(const Node& _parent, const char* _name, const std::string& _text, int _size, const C& _color,
           TextAnchor _align = TextAnchor::MiddleCenter) {
    Node n(_parent, _name);
    n.Text(_text, _size, _color, _align).Raycast(false);
    return n;
}

// The caller places and sizes the returned button; the text is stretched over it and follows.
Node TextButton(const Node& _parent, const char* _name, const std::string& _label, int _size, const C& _color,
                std::function<void()> _onClick) {
    Node button(_parent, _name);
    button.Image(_color).Button(std::move(_onClick));
    Node text = Label(button, "Text", _label, _size, kWhite).Stretch();
    OutlineText(text, 1.5f);
    return button;
}

// Starts hidden; callers keep the object so that the screen can show it.
Node NewMark(const Node& _parent, const char* _name, float _x, float _y) {
    Node mark = Node(_parent, _name).Pos(_x, _y).Size(96, 40).Image(kRed).Raycast(false).Active(false);
    Label(mark, "Text", "NEW!", 26, kWhite).Stretch();
    return mark;
}

// A row of the result: label on the left, value on the right; returns the value's text.
engine::ui::Text* ResultRow(const Node& _layer, const char* _name, const char* _label, float _y,
                            int _valueSize, const C& _valueColor, const char* _unit) {
    // Only the label and the unit are children of this row. The value goes on the layer, so it
    // needs _y itself and would not follow if the row were moved or hidden.
    Node row = Node(_layer, (std::string(_name) + "Row").c_str()).Pos(0, _y).Size(640, 60).Image(kRowBG);
    row.Raycast(false);
    Label(row, "Label", _label, 30, kWhite, TextAnchor::MiddleLeft)
        .Anchor({0.0f, 0.5f})
        .Pivot(0.0f, 0.5f)
        .Pos(20, 0)
        .Size(200, 50);
    const float unitWidth = _unit ? 44.0f : 0.0f;
    Node value = Label(_layer, _name, "", _valueSize, _valueColor, TextAnchor::MiddleRight);
    // Puts the right edge at 300 - unitWidth, 200 being half the width. With a unit the number
    // ends at 256 and the unit's box starts at 268; without one it ends at 300, 20 short of the
    // row's edge.
    value.Pos(300.0f - unitWidth - 200.0f, _y).Size(400, 58);
    OutlineText(value);
    if (_unit)
        Label(row, "Unit", _unit, 28, kWhite, TextAnchor::MiddleLeft)
            .Anchor({1.0f, 0.5f})
            .Pivot(1.0f, 0.5f)
            .Pos(-4, 0)
            .Size(unitWidth + 4.0f, 50);
    return value.Get<engine::ui::Text>();
}

// The run's sword: picture with its glow and holy mark, name, level, total score and potentials,
// with a mark beside the potential line that makes it a holy sword.
ItemUIInfo* BuildCard(const Node& _layer) {
    Node root = Node(_layer, "ItemInfo").Pos(0, 30).Size(640, 260).Image(kFrame);
    Node(root, "Plate").Stretch(4).Image(kParchment).Raycast(false);
    // Fills only some of the fields that the merge result card does: no rust marks, name input or
    // buttons. Code in ItemUIInfo that touches those must allow for their absence.
    auto* card = root.Add<ItemUIInfo>().Get<ItemUIInfo>();
    // Made before the picture so that it lies behind it; 200 around 160 leaves a rim of 20.
    Node glow = Node(root, "Particle").Anchor({0.0f, 0.5f}).Pos(110, 20).Size(200, 200);
    glow.Sprite(SparkleTexture(), true).Raycast(false).Active(false);
    card->m_particle = glow.go();
    card->m_image = Node(root, "Image")
                        .Anchor({0.0f, 0.5f})
                        .Pos(110, 20)
                        .Size(160, 160)
                        .Image(kWhite)
                        .Raycast(false)
                        .Get<engine::ui::Image>();
    Node holy = Node(root, "HolyTitleMark").Anchor({0.0f, 0.5f}).Pos(110, -100).Size(110, 36).Image(kGold);
    holy.Raycast(false).Active(false);
    Label(holy, "Text", "聖剣", 24, kInk).Stretch();
    card->m_holyTitleMark = holy.go();

    Node name = Label(root, "Text_name", "", 34, kInk, TextAnchor::MiddleLeft);
    name.Anchor({0.0f, 1.0f}).Pivot(0.0f, 1.0f).Pos(214, -14).Size(410, 48);
    auto* nameText = name.Get<engine::ui::Text>();
    // Markup characters in a name are shown as typed instead of being read as tags.
    nameText->richText = false;
    nameText->resizeTextForBestFit = true;
    nameText->resizeTextMinSize = 18;
    nameText->resizeTextMaxSize = 34;
    card->m_itemNameText = nameText;
    card->m_lvText = Label(root, "Text_level", "", 26, kInk, TextAnchor::MiddleLeft)
                         .Anchor({0.0f, 1.0f})
                         .Pivot(0.0f, 1.0f)
                         .Pos(214, -66)
                         .Size(140, 38)
                         .Get<engine::ui::Text>();
    Node score = Node(root, "ScorePlate").Anchor({1.0f, 1.0f}).Pivot(1.0f, 1.0f).Pos(-16, -66).Size(230, 38);
    score.Image(kPlate).Raycast(false);
    Label(score, "Label", "スコア", 22, kGold, TextAnchor::MiddleLeft)
        .Anchor({0.0f, 0.5f})
        .Pivot(0.0f, 0.5f)
        .Pos(10, 0)
        .Size(90, 34);
    card->m_weaponTotalScore = Label(score, "Value", "", 26, kGold, TextAnchor::MiddleRight)
                                   .Anchor({1.0f, 0.5f})
                                   .Pivot(1.0f, 0.5f)
                                   .Pos(-10, 0)
                                   .Size(120, 34)
                                   .Get<engine::ui::Text>();
    // Five lines at most: the four that score and the durability.
    constexpr float kLine = 30.0f;
    Node pote = Label(root, "Potential", "", 24, kInk, TextAnchor::UpperLeft);
    // Five lines of 30 run from -104 to -254, just inside the card's height of 260.
    pote.Anchor({0.0f, 1.0f}).Pivot(0.0f, 1.0f).Pos(214, -104).Size(330, 5 * kLine);
    auto* poteText = pote.Get<engine::ui::Text>();
    // Spacing is relative to a line taken as 1.2 font sizes: 30 / 28.8 is about 1.04. The lines
    // have to step by kLine because the marks beside them do.
    poteText->lineSpacing = kLine / (24.0f * 1.2f);
    card->m_potentialText = poteText;
    // Mark i hangs from the top of line i and starts where the text box ends, at 214 + 330 = 544.
    // Its height is 4 less than the step, which keeps neighbours apart.
    for (int i = 0; i < Item::POTENTIAL_NUM; ++i) {
        Node mark = Node(root, ("HolyRateMark" + std::to_string(i)).c_str())
                        .Anchor({0.0f, 1.0f})
                        .Pivot(0.0f, 1.0f)
                        .Pos(544, -104.0f - kLine * static_cast<float>(i))
                        .Size(76, kLine - 4.0f)
                        .Image(kGold)
                        .Raycast(false)
                        .Active(false);
        Label(mark, "Text", "×1.5", 22, kInk).Stretch();
        card->m_holyRateMark.emplace_back(mark.go());
    }
    return card;
}

// Raycasts are off so that an icon in flight cannot block a button it passes over.
engine::GameObject* BuildGemIcon(engine::Transform* _parent) {
    Node root(_parent, "icon_gem");
    root.Size(56, 56).Sprite(GemTexture(), true).Raycast(false);
    return root;
}
} // namespace

// Builds the layer inactive and stores its parts in the screen's fields. The dimming, the new
// marks and the video button start hidden on their own, so activating the layer does not show
// them.
void BuildGameOverLayer(const Node& _canvas) {
    Node layer = Node(_canvas, "GameOverLayer").Stretch().Active(false);
    GameOverScene& screen = *layer.Add<GameOverScene>().Get<GameOverScene>();
    // The button handlers capture this Ref, not the reference above, and test it, so a press after
    // the screen is gone does nothing.
    engine::Ref<GameOverScene> ref = &screen;
    // Made first so that it lies behind the rest of the screen.
    Node dim = Node(layer, "BlackBG").Stretch().Image(C(0.0f, 0.0f, 0.0f, 0.5f)).Active(false);
    screen.m_blackBGObj = dim.go();

    // Shifted left to span x -330..150, which leaves the upper right corner to the gem count.
    Node heading = Node(layer, "Title").Pos(-90, 570).Size(480, 90).Image(kRed).Raycast(false);
    Node title = Label(heading, "Text", "GAME OVER", 66, kWhite).Stretch();
    OutlineText(title, 3.0f);
    screen.m_gameOverTitle_clear = heading.go();

    screen.m_scoreText = ResultRow(layer, "ScoreText", "スコア", 475, 44, kGold, nullptr);
    screen.m_ageText = ResultRow(layer, "AgeText", "生存日数", 405, 44, kGold, "日");
    screen.m_deathReasonText = ResultRow(layer, "DeathReasonText", "死因", 240, 34, kWhite, nullptr);
    // Sits in the days row at x -144..-48, between the label's words and the right-aligned number,
    // so a very long number would reach it.
    screen.m_newMark2 = NewMark(layer, "NewMark2", -96, 405).go();

    screen.itemInfo = BuildCard(layer);
    // Above the card and hidden with it.
    Node cardLabel = Label(Node::Wrap(screen.itemInfo->gameObject()), "CardLabel", "今回の剣", 28, kWhite,
                           TextAnchor::MiddleLeft);
    // The pivot is the label's lower edge, set 4 above the card's upper edge: the card ends at 30
    // + 130 = 160, so the label spans 164..198.
    cardLabel.Anchor({0.0f, 1.0f}).Pivot(0.0f, 0.0f).Pos(0, 4).Size(240, 34);
    OutlineText(cardLabel);
    // A child of the layer, unlike the label beside it, so hiding the card does not hide this
    // mark.
    screen.m_newMark1 = NewMark(layer, "NewMark1", -150, 181).go();

    Node gems = Node(layer, "GemRow").Pos(0, -145).Size(640, 50).Image(kRowBG).Raycast(false);
    Node(gems, "Icon").Anchor({0.0f, 0.5f}).Pos(40, 0).Size(48, 48).Sprite(GemTexture(), true).Raycast(false);
    Label(gems, "Label", "獲得ジェム", 30, kWhite, TextAnchor::MiddleLeft)
        .Anchor({0.0f, 0.5f})
        .Pivot(0.0f, 0.5f)
        .Pos(74, 0)
        .Size(200, 50);
    // On the layer like the values of ResultRow and with the same right edge, 100 + 200 = 300. It
    // begins at 0 rather than empty.
    Node gemValue = Label(layer, "SwordScoreText", "0", 44, kGold, TextAnchor::MiddleRight);
    gemValue.Pos(100, -145).Size(400, 50);
    OutlineText(gemValue);
    screen.m_swordScoreText = gemValue.Get<engine::ui::Text>();

    // Popped in to scale 0.7: laid out at 1 / 0.7 of its size on screen.
    Node video = TextButton(layer, "CMButton", "動画を見て\nジェムをもう一度獲得", 40, kVideo, [ref] {
        if (ref) ref->OnClick_CMButton();
    });
    // 620 x 130 at scale 0.7 is 434 x 91 on screen, about y -275..-185, and the type of 40 comes
    // out at 28.
    video.Pos(0, -230).Size(620, 130).Active(false);
    screen.m_CMButton = video.go();

    Node swords = TextButton(layer, "SwordListButton", "聖剣リスト", 36, kSwords, [ref] {
        if (ref) ref->OnClick_weaponList();
    });
    // No field keeps this button: it is active from the start and shows whenever the layer does.
    swords.Pos(0, -320).Size(560, 60);

    Node retry = TextButton(layer, "RetryButton", "リトライ", 42, kRetry, [ref] {
        if (ref) ref->OnClick_retry();
    });
    // Retry and home mirror each other at x -310..-20 and 20..310, which leaves 40 between them.
    retry.Pos(-165, -540).Size(290, 110);
    screen.m_retryBtn = retry.go();
    Node home = TextButton(layer, "HomeButton", "ホーム", 42, kHome, [ref] {
        if (ref) ref->OnClick_home();
    });
    home.Pos(165, -540).Size(290, 110);
    screen.m_homeBtn = home.go();
}

// Uses the key that GameOverScene declares, so the name is not repeated here; each instantiation
// builds a new icon.
void RegisterGameOverTemplates() {
    engine::Templates::Register(GameOverScene::GEM_ICON, [](engine::Scene&, engine::Transform* _parent) {
        return BuildGemIcon(_parent);
    });
}

} // namespace content
