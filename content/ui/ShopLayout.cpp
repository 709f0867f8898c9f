// The gem shop: a dimming background, the shop panel with the gems owned, three group tabs (tablets,
// cats, how to earn gems) and a buy button per item, wired to PurchaseManager.OnClick_purchase with
// the item's number. The title opens and closes it (OpeningScene.OnClick_Purchase, CloseLayer).
#include <string>

#include "content/resources/StandInPainter.h"
#include "content/ui/ShopLayout.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"
#include "game/hub/GameCommonManager.h"
#include "game/screens/OpeningScene.h"
#include "game/screens/PurchaseManager.h"

namespace content {

namespace {
using engine::Color;
using engine::ui::Node;
using Item = PurchaseManager::ID_PURCHASE_ITEM;
const glm::vec4 kWhite(1.0f);
const glm::vec4 kInk(0.16f, 0.12f, 0.08f, 1.0f);
const glm::vec4 kPanel(0.98f, 0.93f, 0.8f, 1.0f);
const glm::vec4 kRow(1.0f, 0.98f, 0.92f, 1.0f);
// The close button uses this colour too, and the first tab takes its red, green and blue at alpha
// 0.5, so a change here shows in all of them.
const glm::vec4 kTab(0.55f, 0.42f, 0.28f, 1.0f);
const glm::vec4 kBuy(0.2f, 0.62f, 0.32f, 1.0f);

// A grey stone slab with engraved lines.
std::shared_ptr<engine::Texture> TabletIcon() {
    StandInPainter p(96, 96, "ShopTablet");
    // Painter coordinates start at the lower left with y upward, so (48, 90) is the slab's peak.
    // The lighter polygon painted next sits a few units inside this one and leaves it showing as a
    // darker rim.
    p.Polygon({{22, 8}, {74, 8}, {80, 76}, {48, 90}, {16, 76}}, Color(0.55f, 0.56f, 0.58f, 1.0f));
    p.Polygon({{28, 14}, {68, 14}, {72, 72}, {48, 83}, {24, 72}}, Color(0.7f, 0.71f, 0.73f, 1.0f));
    for (float y : {60.0f, 46.0f, 32.0f})
        p.Line({33, y}, {63, y}, 3.0f, Color(0.42f, 0.43f, 0.45f, 1.0f));
    p.Outline(Color(0.25f, 0.25f, 0.27f, 1.0f));
    return p.Finish();
}

// A cat's face: ears, eyes, nose and whiskers.
std::shared_ptr<engine::Texture> CatIcon() {
    StandInPainter p(96, 96, "ShopCat");
    const Color fur(0.95f, 0.62f, 0.25f, 1.0f);
    // The ears go down before the face: their lower corners, such as (14, 52) and (42, 66), fall
    // inside the face ellipse, which covers them and leaves just the tips standing out.
    p.Polygon({{14, 52}, {22, 88}, {42, 66}}, fur);
    p.Polygon({{82, 52}, {74, 88}, {54, 66}}, fur);
    p.Ellipse(48, 44, 36, 31, fur);
    p.Ellipse(35, 50, 5, 7, Color(0.1f, 0.1f, 0.1f, 1.0f));
    p.Ellipse(61, 50, 5, 7, Color(0.1f, 0.1f, 0.1f, 1.0f));
    p.Polygon({{44, 38}, {52, 38}, {48, 33}}, Color(0.85f, 0.35f, 0.4f, 1.0f));
    // The side mirrors the whiskers about x = 48: -1 runs them from x 38 to 14, +1 from x 58 to
    // 82.
    for (float side : {-1.0f, 1.0f}) {
        p.Line({48 + side * 10, 34}, {48 + side * 34, 40}, 2.0f, Color(0.3f, 0.2f, 0.1f, 1.0f));
        p.Line({48 + side * 10, 30}, {48 + side * 34, 28}, 2.0f, Color(0.3f, 0.2f, 0.1f, 1.0f));
    }
    p.Outline(Color(0.45f, 0.25f, 0.08f, 1.0f));
    return p.Finish();
}

// A cut gem: a crown over a point.
std::shared_ptr<engine::Texture> GemIcon() {
    StandInPainter p(64, 64, "ShopGem");
    p.Polygon({{6, 40}, {18, 54}, {46, 54}, {58, 40}, {32, 6}}, Color(0.25f, 0.75f, 0.95f, 1.0f));
    // The first polygon is the whole silhouette. This one darkens the part below the widest line
    // at y = 40, and the small triangle after it lightens the middle of the crown.
    p.Polygon({{6, 40}, {58, 40}, {32, 6}}, Color(0.15f, 0.5f, 0.85f, 1.0f));
    p.Polygon({{22, 40}, {42, 40}, {32, 54}}, Color(0.6f, 0.9f, 1.0f, 1.0f));
    p.Outline(Color(0.05f, 0.25f, 0.5f, 1.0f));
    return p.Finish();
}

// Hangs one row from the top edge of the list, so _y is negative and marks the row's upper edge.
// Only the price comes from SHOP_ITEMS; the amount shown in _title is the caller's own text, so a
// changed amount has to be edited there as well. _item picks the price and is also what the buy
// button sends, which keeps the two on the same item.
void BuildItemRow(const Node& _list, const std::string& _name, float _y,
                  const std::shared_ptr<engine::Texture>& _icon, const std::string& _title, Item _item,
                  PurchaseManager* _wallet) {
    const PurchaseManager::ShopItem& info = PurchaseManager::SHOP_ITEMS.at(_item);
    Node row =
        Node(_list, _name).Anchor({0.5f, 1.0f}).Pivot(0.5f, 1.0f).Size(600, 170).Pos(0, _y).Image(kRow);
    // Across the 600 units of the row the icon takes x 20 to 150, the title 165 to 415, the price
    // 210 to 410 below it, and the buy button 430 to 580. Widening one of them means moving its
    // neighbours.
    Node(row, "Icon").Anchor({0.0f, 0.5f}).Size(130, 130).Pos(85, 0).Sprite(_icon, true).Raycast(false);
    Node(row, "Title")
        .Anchor({0.0f, 0.5f})
        .Pivot(0.0f, 0.5f)
        .Size(250, 60)
        .Pos(165, 30)
        .Text(_title, 34, kInk, engine::TextAnchor::MiddleLeft);
    Node(row, "GemMark")
        .Anchor({0.0f, 0.5f})
        .Size(40, 40)
        .Pos(185, -30)
        .Sprite(GemIcon(), true)
        .Raycast(false);
    Node(row, "Price")
        .Anchor({0.0f, 0.5f})
        .Pivot(0.0f, 0.5f)
        .Size(200, 50)
        .Pos(210, -30)
        .Text(std::to_string(info.price), 30, kInk, engine::TextAnchor::MiddleLeft);
    // The button's callback outlives this function, so it keeps a Ref and tests it at each tap
    // instead of holding the bare pointer; with the wallet gone, a tap does nothing.
    engine::Ref<PurchaseManager> wallet = _wallet;
    Node buy = Node(row, "BuyButton")
                   .Anchor({1.0f, 0.5f})
                   .Size(150, 90)
                   .Pos(-95, 0)
                   .Image(kBuy)
                   .Button([wallet, _item] {
                       if (wallet) wallet->OnClick_purchase(static_cast<int>(_item));
                   });
    Node(buy, "Text").Stretch().Text("購入", 34, kWhite).Raycast(false);
}
} // namespace

// Both objects must exist before this runs, because their fields are filled in here. The dimming
// is created before the panel so that the panel, a later sibling, is drawn over it. They are
// separate children of the canvas, each hidden on its own, so showing or closing the shop has to
// switch both.
void BuildShopLayer(const Node& _canvas, OpeningScene& _opening, PurchaseManager& _wallet) {
    Node dim =
        Node(_canvas, "BlackBG_purchase").Stretch().Image(glm::vec4(0.0f, 0.0f, 0.0f, 0.5f)).Active(false);
    Node layer =
        Node(_canvas, "PurchaseLayer").Anchor({0.5f, 0.5f}).Size(680, 1000).Image(kPanel).Active(false);
    Node(layer, "Title").Anchor({0.5f, 1.0f}).Size(600, 80).Pos(0, -60).Text("ジェムショップ", 44, kInk);

    Node gems = Node(layer, "GemPanel")
                    .Anchor({0.5f, 1.0f})
                    .Size(360, 70)
                    .Pos(0, -140)
                    .Image(glm::vec4(0, 0, 0, 0.12f));
    Node(gems, "Icon").Anchor({0.0f, 0.5f}).Size(50, 50).Pos(45, 0).Sprite(GemIcon(), true).Raycast(false);
    Node gemText = Node(gems, "GemText")
                       .Anchor({0.0f, 0.5f})
                       .Pivot(0.0f, 0.5f)
                       .Size(270, 60)
                       .Pos(80, 0)
                       .Text("0", 36, kInk, engine::TextAnchor::MiddleLeft);
    // The "0" is a placeholder; the wallet gets the text component so that the amount can be
    // written into it later.
    _wallet.m_shopGemText = gemText.Get<engine::ui::Text>();

    engine::Ref<OpeningScene> opening = &_opening;
    const char* tabNames[3] = {"石板", "猫", "ジェム入手"};
    // Tab centres fall at x -210, 0 and 210, and a width of 200 leaves gaps of 10. The index ties
    // together the label, the number sent to OnClick_purchaseChange and the slot in
    // m_purchaseChangeBtns, so the order here must match that of the PurchaseList nodes below.
    for (int i = 0; i < 3; ++i) {
        Node tab = Node(layer, "GroupButton" + std::to_string(i))
                       .Anchor({0.5f, 1.0f})
                       .Size(200, 70)
                       .Pos(-210.0f + 210.0f * static_cast<float>(i), -230)
                       // The first group is the one shown first, so its tab starts dimmed.
                       .Image(i == 0 ? glm::vec4(glm::vec3(kTab), 0.5f) : kTab)
                       .Button([opening, i] {
                           if (opening) opening->OnClick_purchaseChange(i);
                       });
        Node(tab, "Text").Stretch().Text(tabNames[i], 30, kWhite).Raycast(false);
        _opening.m_purchaseChangeBtns[static_cast<size_t>(i)] = tab.go();
    }

    // This list alone starts active, in step with the first tab's dimmed look. The lists stretch
    // over the whole panel, so rows are measured from its top: the tabs end at -265, the rows
    // cover -290 to -460 and -480 to -650, and the close button begins at -865. One more row at
    // -670 would end at -840 and still fit.
    Node tablets = Node(layer, "PurchaseList0").Stretch();
    BuildItemRow(tablets, "Stone10", -290, TabletIcon(), "石板 ×10", Item::STONE_10, &_wallet);
    BuildItemRow(tablets, "Stone40", -480, TabletIcon(), "石板 ×40", Item::STONE_40, &_wallet);
    Node cats = Node(layer, "PurchaseList1").Stretch().Active(false);
    BuildItemRow(cats, "Cat1", -290, CatIcon(), "猫 ×1", Item::CAT_1, &_wallet);
    BuildItemRow(cats, "Cat3", -480, CatIcon(), "猫 ×3", Item::CAT_3, &_wallet);
    Node earn = Node(layer, "PurchaseList2").Stretch().Active(false);
    Node(earn, "Text")
        .Anchor({0.5f, 1.0f})
        .Pivot(0.5f, 1.0f)
        .Size(580, 400)
        .Pos(0, -300)
        .Text("ゲームオーバー時に\n剣のトータルスコア分の\nジェムを獲得できます\n\nオンラインでのみ\n使用でき"
              "ます",
              32, kInk);
    _opening.m_purchaseList_0 = tablets.go();
    _opening.m_purchaseList_1 = cats.go();
    _opening.m_purchaseList_2 = earn.go();

    Node close = Node(layer, "CloseButton")
                     .Anchor({0.5f, 0.0f})
                     .Size(280, 90)
                     .Pos(0, 90)
                     .Image(kTab)
                     .Button([opening] {
                         if (opening) opening->CloseLayer();
                     });
    Node(close, "Text").Stretch().Text("閉じる", 34, kWhite).Raycast(false);

    _opening.m_purchaseLayer = layer.go();
    _opening.m_blackBGObj_purchase = dim.go();
}

} // namespace content
