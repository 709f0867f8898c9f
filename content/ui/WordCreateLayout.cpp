// The legend word game over the whole screen (canvas units from its centre):
//   heading             y +590
//   floating word tiles y -247..+185 at the start (the game keeps them in that band and above)
//   stone board         y -556..-344, two rows of four slots at y -405 and -495
//   finish button       y -610
// The slot anchors are the layer's own children, as the tiles are, so both share one space.
#include <string>

#include "content/ui/SwordArt.h"
#include "content/ui/SwordScreens.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/items/WordCreateLayer.h"
#include "game/items/WordObj.h"

namespace content {

namespace {
using engine::ui::Node;
namespace sc = sword_colors;

// The tiles keep 100 units apart side by side and 50 above each other, so a tile fits in that.
constexpr float kTileW = 96.0f;
constexpr float kTileH = 44.0f;
constexpr float kBoardY = -450.0f;
constexpr float kSlotRowY[2] = {-405.0f, -495.0f};
constexpr float kSlotX[4] = {-255.0f, -85.0f, 85.0f, 255.0f};

engine::GameObject* BuildWordObj(engine::Transform* _parent) {
    Node root(_parent, "WordObj");
    root.Size(kTileW, kTileH).Image(sc::kTileFrame);
    Node(root, "Inner").Stretch(3).Image(sc::kTile).Raycast(false);
    auto* tile = root.Add<WordObj>().Get<WordObj>();
    Node text(root, "Text");
    text.Stretch(3).Text("", 24, sc::kInk).Raycast(false);
    auto* label = text.Get<engine::ui::Text>();
    label->richText = false;
    // One line: a word is never broken over two.
    label->horizontalOverflow = engine::ui::Text::HorizontalWrap::Overflow;
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = 12;
    label->resizeTextMaxSize = 24;
    tile->m_wordText = label;
    Node red(root, "RedImage");
    red.Anchors({0, 0}, {1, 0}).Pivot(0.5f, 0).Pos(0, 3).Size(-8, 5).Image(sc::kRed).Raycast(false);
    red.Active(false);
    tile->m_redImage = red.go();
    return root;
}

Node Label(const Node& _parent, const char* _name, const std::string& _text, int _size,
           const engine::Color& _color) {
    Node n(_parent, _name);
    n.Text(_text, _size, _color).Raycast(false);
    return n;
}
} // namespace

void BuildWordCreateLayer(const Node& _canvas) {
    Node layer = Node(_canvas, "WordCreateLayer").Stretch().Image(sc::kWordBG).Active(false);
    auto& game = *layer.Add<WordCreateLayer>().Get<WordCreateLayer>();

    Node heading = Label(layer, "Heading", "言葉を石板にならべて伝承を刻もう", 32, sc::kCream);
    heading.Pos(0, 590).Size(700, 60);
    heading.With<engine::ui::Outline>([](engine::ui::Outline& _o) {
        _o.effectColor = engine::Color(0.0f, 0.0f, 0.0f, 0.8f);
        _o.effectDistance = glm::vec2(1.5f, -1.5f);
    });

    Node board(layer, "SlotBoard");
    board.Pos(0, kBoardY).Size(716, 212).Image(sc::kBoardFrame).Raycast(false);
    Node(board, "Stone").Stretch(6).Image(sc::kBoardStone, StoneSlabTexture()).Raycast(false);
    for (int i = 0; i < WordCreateLayer::SLOT_NUM; ++i) {
        Node slot(layer, "Slot" + std::to_string(i));
        slot.Pos(kSlotX[i % 4], kSlotRowY[i / 4]).Size(kTileW + 40.0f, kTileH + 24.0f);
        slot.Image(sc::kSlot).Raycast(false);
        game.m_setPos.emplace_back(slot.go());
    }

    // Carved with the finished legend; the words fly into it.
    Node carved(layer, "StoneBoard");
    carved.Pos(0, kBoardY).Size(716, 212).Image(sc::kBoardStone, CarvedSlabTexture()).Raycast(false);
    carved.Active(false);
    game.stoneBoardPos = carved.go();

    Node finish(layer, "FinishButton");
    finish.Pos(0, -610).Size(300, 84).Image(sc::kGold);
    engine::Ref<WordCreateLayer> ref = &game;
    finish.Button([ref] {
        if (ref) ref->CloseCreateWordLayer();
    });
    Label(finish, "Text", "完成", 36, sc::kInk).Stretch();

    Node flash(layer, "WhiteFlash");
    flash.Stretch().Image(sc::kWhite).Raycast(false).Group(0.0f, false, false).Active(false);
    game.m_whiteFlashObj = flash.go();
}

void RegisterSwordScreenTemplates() {
    engine::Templates::Register(
        WordCreateLayer::WORD_OBJ_PATH,
        [](engine::Scene&, engine::Transform* _parent) { return BuildWordObj(_parent); });
}

} // namespace content
