// Dimming with the hub's blocking backgrounds, the black fade before a layer, and the flavour line.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Node.h"
#include "game/core/util/GameUtility.h"
#include "unit/hub/MainSceneWorld.h"

namespace {
using BG = GameCommonManager::ID_BLOCK_BG;

// The node must carry a Graphic, because the component pointer is used without a check. The value
// is the graphic's own colour alpha, not the alpha of a CanvasGroup above it.
float Alpha(engine::GameObject* _obj) {
    return _obj->GetComponent<engine::ui::Graphic>()->color.a;
}

TEST(GameUtilityDimming, BlackBGFadesInAfterItsDelayAndOutThenHides) {
    MainSceneWorld w;
    engine::GameObject* bg = w.hub->GetBlockBG(BG::BLOCK_BG_1000);
    GameUtility::ShowBlackBG(static_cast<int>(BG::BLOCK_BG_1000), 0.5f);
    EXPECT_TRUE(bg->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(bg), 0.0f);
    w.host.StepSeconds(0.5f);
    EXPECT_LT(Alpha(bg), 0.05f) << "still waiting out the delay";
    // This makes 0.8 s since the call, so the delay and the whole fade must fit into that time.
    // The fade ends at the 0.5 passed in.
    w.host.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Alpha(bg), 0.5f) << "half dark, not black";

    GameUtility::CloseBlackBG(static_cast<int>(BG::BLOCK_BG_1000));
    // Checked before any frame runs: closing has to start from the current 0.5 without a jump. The
    // object stays active while it fades and is switched off only at the end, within 0.3 s.
    EXPECT_FLOAT_EQ(Alpha(bg), 0.5f);
    w.host.StepSeconds(0.1f);
    EXPECT_TRUE(bg->activeSelf());
    w.host.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(Alpha(bg), 0.0f);
    EXPECT_FALSE(bg->activeSelf());
}

TEST(GameUtilityDimming, LayerAppearsBehindTheBlackThenStaysDimmed) {
    MainSceneWorld w;
    engine::GameObject* front = w.hub->GetBlockBG(BG::BLOCK_BG_FRONT_1000);
    engine::GameObject* dim = w.hub->GetBlockBG(BG::BLOCK_BG_2000);
    engine::GameObject* layer = engine::ui::Node(w.canvas, "DayLayer").Size(200, 200).Active(false).go();
    GameUtility::ShowObjAfterBlackFade(layer);
    EXPECT_TRUE(front->activeSelf());
    // The steps add up to 0.8, 1.1, 2.2 and 3.3 s after the call. The layer is switched on between
    // the first two, under full black, and the front is hidden between the last two.
    w.host.StepSeconds(0.8f);
    EXPECT_FALSE(layer->activeSelf()) << "not before the screen is black";
    w.host.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Alpha(front), 1.0f);
    EXPECT_TRUE(layer->activeSelf());
    EXPECT_FLOAT_EQ(layer->transform()->localScale().x, 1.0f) << "shown at once at full size";
    w.host.StepSeconds(1.1f);
    EXPECT_TRUE(front->activeSelf()) << "the black lifts over one second";
    EXPECT_FLOAT_EQ(Alpha(dim), 0.6f);
    w.host.StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(Alpha(front), 0.0f);
    EXPECT_FALSE(front->activeSelf());
    EXPECT_TRUE(layer->activeSelf());
}

TEST(GameUtilityDimming, ClosingAPopupHidesItsBlockingBackgroundAgain) {
    MainSceneWorld w;
    engine::GameObject* bg = w.hub->GetBlockBG(BG::BLOCK_BG_1000);
    // Both buttons work on the same background, so the second pass also shows that a popup can
    // raise it again after the first closing hid it.
    for (bool ok : {true, false}) {
        engine::GameObject* obj =
            GameUtility::ShowPopupByName("Prefab/UI/GeneralPopup", "質問", "題", nullptr, nullptr, std::nullopt,
                                         static_cast<int>(BG::BLOCK_BG_1000));
        ASSERT_TRUE(obj);
        EXPECT_TRUE(bg->activeSelf()) << "shown behind the question";
        w.host.StepSeconds(0.5f);
        Popup* popup = obj->GetComponent<Popup>();
        (ok ? popup->m_button_ok : popup->m_button_cancel)->Press();
        w.host.StepSeconds(0.5f);
        EXPECT_FALSE(bg->activeSelf()) << (ok ? "closed by OK" : "closed by cancel");
    }
}

TEST(GameUtilityDimming, FlavourTextRestartsWithTheNewLine) {
    MainSceneWorld w;
    // The fade acts on the CanvasGroup of the text's parent, so the test watches the panel and not
    // the colour of the text.
    engine::GameObject* panel = w.hub->m_flavorText->gameObject()->transform()->parent()->gameObject();
    auto* group = panel->GetComponent<engine::ui::CanvasGroup>();
    ASSERT_TRUE(group);

    GameUtility::ShowFlavorText("今日も生き延びねば…", 2.0f);
    w.host.StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    GameUtility::ShowFlavorText("あらたな１日がはじまる", 2.0f);
    EXPECT_EQ(w.hub->m_flavorText->text, "あらたな１日がはじまる");
    // The first line would have faded out by 2.4 s; the new one holds until 1.5 + 0.2 + 2 s.
    w.host.StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    // This reaches 4.0 s. The second line holds until 3.7 s, which leaves 0.3 s for its fade.
    w.host.StepSeconds(1.4f);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    EXPECT_TRUE(panel->activeSelf()) << "the line only fades";
}

} // namespace
