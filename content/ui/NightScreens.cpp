/*
 * Builds two full-screen layers of the night and the ending as node trees, adds the game component
 * that runs each one, and hands that component pointers to the nodes it works on. Both layers
 * start inactive, so nothing shows until other code activates them. AddTalk sets up the paged
 * message for both; BuildSwordCard fills the item card of the next-day layer only. Siblings draw
 * in the order they are created, so a picture's glow or background is built before the picture.
 */
#include "content/ui/NightScreens.h"

#include <string>

#include "content/ui/WidgetTemplates.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/text/TextScript.h"
#include "game/core/ui/ItemUIInfo.h"
#include "game/core/ui/TextRoll.h"
#include "game/items/ItemManager.h"
#include "game/world/EndingLayer.h"
#include "game/world/NextDayInfoLayer.h"

namespace content {

namespace {
using engine::ui::Node;
const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kNight{0.05f, 0.06f, 0.16f, 0.96f};
const glm::vec4 kPanel{0.12f, 0.13f, 0.26f, 0.9f};
const glm::vec4 kGold{1.0f, 0.86f, 0.4f, 1.0f};

// The paged talk: its text field with the typed text and the page mark.
TextScript* AddTalk(Node& _layer, Node& _field, engine::ui::Text*& _page) {
    // The script sits on the layer but is given the field's object, not the text inside it. The
    // page mark is a child of the field, pinned by anchor and pivot to its lower right corner; it
    // comes back through _page, so callers need no lookup by name.
    auto* talk = _layer.go()->AddComponent<TextScript>();
    talk->textField = _field.go();
    _page = Node(_field, "PageText")
                .Anchor({1.0f, 0.0f})
                .Pivot(1.0f, 0.0f)
                .Size(60, 40)
                .Text("▼", 28, kGold)
                .Get<engine::ui::Text>();
    return talk;
}

// The equipped item's card: picture with its holy glow and title, name, level, total score,
// potentials with the holy mark beside the raised row, and the legend.
void BuildSwordCard(const Node& _layer, NextDayInfoLayer& _screen) {
    Node card = Node(_layer, "SwordCard").Anchor({0.5f, 0.5f}).Pos(0, 218).Size(660, 290).Image(kPanel);
    auto* info = card.Add<ItemUIInfo>().Get<ItemUIInfo>();
    _screen.m_itemUIInfo = info;
    // Everything the item fills in hangs under Body, which starts hidden. The card's panel belongs
    // to the parent, so an empty plate still shows while Body is off. Body is the first entry of
    // m_objects; keep it at index 0.
    Node body = Node(card, "Body").Stretch().Active(false);
    info->m_objects.emplace_back(body.go());

    // The ring shares the picture's centre but is 170 wide against 120, so it shows 25 units
    // beyond each side. Built first, it lies behind the picture.
    info->m_particle =
        Node(body, "Particle").Pos(-250, 36).Size(170, 170).Image(kGold, RingTexture()).Raycast(false).go();
    info->m_image = Node(body, "Image")
                        .Pos(-250, 36)
                        .Size(120, 120)
                        .Image(kWhite)
                        .Raycast(false)
                        .Get<engine::ui::Image>();
    Node title =
        Node(body, "HolyTitle").Pos(-250, 120).Size(100, 32).Image(kGold).Raycast(false).Active(false);
    // The word is looked up once, while the layer is being built, and for one fixed weapon type;
    // it does not follow the item on the card.
    Node(title, "Text")
        .Stretch()
        .Text(ItemManager::GetHolyWord(Item::TYPE_WEAPON::SWORD_HOLY_001), 24, kNight);
    info->m_holyTitleMark = title.go();
    info->m_lvText =
        Node(body, "Text_level").Pos(-250, -50).Size(160, 36).Text("", 26, kWhite).Get<engine::ui::Text>();
    Node score =
        Node(body, "ScorePlate").Pos(-250, -96).Size(140, 40).Image(glm::vec4(0.0f, 0.0f, 0.0f, 0.45f));
    info->m_weaponTotalScore = Node(score, "Text").Stretch().Text("", 28, kGold).Get<engine::ui::Text>();

    auto* name = Node(body, "Text_name")
                     .Anchor({0.0f, 1.0f})
                     .Pivot(0.0f, 1.0f)
                     .Pos(170, -14)
                     .Size(470, 44)
                     .Text("", 30, kWhite, engine::TextAnchor::MiddleLeft)
                     .Get<engine::ui::Text>();
    // Tags in a name appear as typed characters instead of styling it. Best fit then picks a size
    // from 18 to 30, so a long name shrinks to stay in its 470 units.
    name->richText = false;
    name->resizeTextForBestFit = true;
    name->resizeTextMinSize = 18;
    name->resizeTextMaxSize = 30;
    info->m_itemNameText = name;

    // Shared by the potentials text and the marks beside it. A row is 22 * 1.2 = 26.4 units high,
    // and the marks line up only while both use the same size and spacing.
    constexpr int kPoteSize = 22;
    constexpr float kPoteLine = 1.2f;
    auto* pote = Node(body, "Potential")
                     .Anchor({0.0f, 1.0f})
                     .Pivot(0.0f, 1.0f)
                     .Pos(170, -66)
                     .Size(300, 150)
                     .Text("", kPoteSize, kWhite, engine::TextAnchor::UpperLeft)
                     .Get<engine::ui::Text>();
    pote->lineSpacing = kPoteLine;
    info->m_potentialText = pote;
    // One mark per listed row, beside the value that counts x1.5.
    for (int i = 0; i < Item::POTENTIAL_NUM; ++i) {
        // Starts at the text's own top of -66 and goes down one row per step: -66, -92.4, -118.8.
        // If the text block moves, this start has to move with it.
        const float y = -66.0f - static_cast<float>(i) * kPoteSize * kPoteLine;
        info->m_holyRateMark.emplace_back(Node(body, "HolyRate" + std::to_string(i))
                                              .Anchor({0.0f, 1.0f})
                                              .Pivot(0.0f, 1.0f)
                                              .Pos(350, y)
                                              .Size(80, kPoteSize * kPoteLine)
                                              .Text("×1.5", kPoteSize, kGold, engine::TextAnchor::UpperLeft)
                                              .Active(false)
                                              .go());
    }

    // Its top edge is 12 + 62 = 74 above the card's bottom, which is 216 below the top of the 290
    // high card. The potentials box ends there too (66 + 150), so neither can grow without
    // overlapping the other.
    auto* legend = Node(body, "Legend")
                       .Anchor({0.0f, 0.0f})
                       .Pivot(0.0f, 0.0f)
                       .Pos(170, 12)
                       .Size(470, 62)
                       .Text("", 22, kGold, engine::TextAnchor::UpperLeft)
                       .Get<engine::ui::Text>();
    legend->richText = false;
    _screen.m_swordExplainText = legend;
}
} // namespace

void BuildNextDayInfoLayer(const Node& _canvas) {
    Node layer = Node(_canvas, "NextDayInfoLayer").Stretch().Image(kNight).Active(false);
    auto* screen = layer.go()->AddComponent<NextDayInfoLayer>();

    Node(layer, "Title").Anchor({0.5f, 1.0f}).Pos(0, -150).Size(600, 60).Text("DAY", 44, kGold);
    // The window of the rolling counter: only the number in it shows.
    Node roll = Node(layer, "DayRoll").Anchor({0.5f, 1.0f}).Pos(0, -240).Size(200, 100).Image(kPanel);
    // Clips the children to the 200 x 100 window. The two rows stand exactly one window height
    // apart, so "1" shows at first and "2" waits hidden above; moving both down by 100 swaps them.
    // Row height and window height must change together.
    roll.Add<engine::ui::RectMask2D>();
    Node row0 = Node(roll, "Num0").Pos(0, 100).Size(200, 100);
    Node(row0, "Text").Stretch().Text("2", 80, kWhite);
    Node row1 = Node(roll, "Num1").Pos(0, 0).Size(200, 100);
    Node(row1, "Text").Stretch().Text("1", 80, kWhite);
    auto* counter = roll.go()->AddComponent<TextRoll>();
    counter->m_textObj0 = row0.go();
    counter->m_textObj1 = row1.go();
    screen->textRoll = counter;

    // Measured from the layer's centre, the card covers 73 to 363, the hunger label 13 to 53 and
    // the message -365 to -35. A taller card or message has only about 20 to 50 units to spare.
    BuildSwordCard(layer, *screen);

    // The hunger meter of the night.
    Node(layer, "StaLabel").Anchor({0.5f, 0.5f}).Pos(-230, 33).Size(140, 40).Text("空腹", 28, kWhite);
    Node slider = Node(layer, "StaSlider")
                      .Anchor({0.5f, 0.5f})
                      .Pos(60, 33)
                      .Size(420, 30)
                      .Image(glm::vec4(1.0f, 1.0f, 1.0f, 0.2f));
    Node fill = Node(slider, "Fill").Stretch().Image(glm::vec4(0.95f, 0.55f, 0.2f, 1.0f)).Raycast(false);
    // The slider serves as a gauge: it cannot be dragged, and it starts full without telling any
    // listener that the value changed.
    slider.With<engine::ui::Slider>([&fill](engine::ui::Slider& _s) {
        _s.fillRect = fill.rt();
        _s.interactable = false;
        _s.SetValueWithoutNotify(1.0f);
    });
    screen->m_staSlider = slider.Get<engine::ui::Slider>();

    // The day's message.
    Node field = Node(layer, "MainText").Anchor({0.5f, 0.5f}).Pos(0, -200).Size(560, 330).Image(kPanel);
    screen->m_mainText = Node(field, "Text").Stretch(20).Text("", 30, kWhite).Get<engine::ui::Text>();
    engine::ui::Text* page = nullptr;
    screen->m_textScript = AddTalk(layer, field, page);
    screen->m_pageText = page;

    Node skip = Node(layer, "SkipButton").Anchor({0.5f, 0.0f}).Pos(0, 120).Size(260, 90).Image(kPanel);
    Node(skip, "Text").Stretch().Text("SKIP", 32, kWhite);
    // The press handler outlives this function, so it keeps a Ref by value and tests it; a press
    // after the screen is gone does nothing.
    engine::Ref<NextDayInfoLayer> ref = screen;
    skip.Button([ref] {
        if (ref) ref->Close();
    });
    screen->m_skipButton = skip.Get<engine::ui::Button>();
}

void BuildEndingLayer(const Node& _canvas) {
    Node layer =
        Node(_canvas, "EndingLayer").Stretch().Image(glm::vec4(0.0f, 0.0f, 0.0f, 0.97f)).Active(false);
    auto* screen = layer.go()->AddComponent<EndingLayer>();
    Node bg = Node(layer, "ImageBG").Anchor({0.5f, 0.5f}).Pos(0, 200).Size(700, 700).Image(kPanel);
    screen->m_imageBG = bg.Get<engine::ui::Image>();
    // Shares the centre of the 700 unit background, which leaves a border of 20 on each side.
    screen->m_endingImage = Node(layer, "EndingImage")
                                .Anchor({0.5f, 0.5f})
                                .Pos(0, 200)
                                .Size(660, 660)
                                .Image(kWhite)
                                .Get<engine::ui::Image>();
    Node field = Node(layer, "MainText").Anchor({0.5f, 0.0f}).Pos(0, 260).Size(680, 300).Image(kPanel);
    screen->m_mainText = Node(field, "Text").Stretch(20).Text("", 30, kWhite).Get<engine::ui::Text>();
    // AddTalk writes the mark through a reference to a plain pointer, so it passes through this
    // local before it reaches the screen's member.
    engine::ui::Text* page = nullptr;
    screen->m_textScript = AddTalk(layer, field, page);
    screen->m_pageText = page;
    Node skip = Node(layer, "SkipButton")
                    .Anchor({1.0f, 0.0f})
                    .Pivot(1.0f, 0.0f)
                    .Pos(-30, 40)
                    .Size(200, 80)
                    .Image(kPanel);
    Node(skip, "Text").Stretch().Text("SKIP", 28, kWhite);
    screen->m_skipButton = skip.Get<engine::ui::Button>();
}

} // namespace content
