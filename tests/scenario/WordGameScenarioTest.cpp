// The legend word game on the real main scene, opened from the sword list's legend button over the
// game-over screen: the tiles dealt, dragged by a finger onto the stone board's slots, and the legend
// the slots compose when the finish button is tapped.
#include <gtest/gtest.h>

#include <functional>

#include "SwordScreensRun.h"

namespace {

using STATE = BaseLayer::STATE_LAYER;

// Plays the word game with finger input on a running game and reads the layer's own state to see
// what each drag did. The fixture walks through death, the sword list and the legend button, then
// hands the open layer to its tests. The slot table instead starts a fresh run for each row,
// because a finish uses up the tiles and hides the layer. Tiles are picked first, then dragged,
// then checked through SlotOf, IsFloating and the red marker; the composed text is read after the
// finish. Tile pointers are plain, so nothing may follow them once the finish has run.
class WordGameScenario : public ::testing::Test {
protected:
    void SetUp() override {
        // Each step needs the screen the one before it opened. A fatal failure in SetUp makes
        // gtest skip the test body, so no test runs with words still null.
        ASSERT_TRUE(r.started);
        r.SaveSwords(1);
        ASSERT_TRUE(r.Die());
        ASSERT_TRUE(r.OpenList());
        ASSERT_TRUE(r.OpenWordGame());
        words = r.Words();
    }
    // The tile in hand is the one the finger went down on.
    WordObj* Pick(std::vector<const WordObj*>& _used) {
        // The list of tiles already handed out keeps a second call from returning the same tile.
        // The check is an EXPECT because ASSERT needs a void function, so callers must test the
        // result for null themselves.
        WordObj* tile = r.FreeTile(_used);
        EXPECT_TRUE(tile) << "a tile nothing covers";
        if (tile) _used.push_back(tile);
        return tile;
    }

    SwordScreensRun r;
    WordCreateLayer* words = nullptr;
};

TEST_F(WordGameScenario, DealsTwentyOneTilesWithTheFourWordsAlwaysDealt) {
    ASSERT_EQ(words->m_wordObjList.size(), 21u);
    std::vector<std::string> dealt;
    for (const auto& tile : words->m_wordObjList)
        dealt.push_back(tile->Word());
    for (const char* word : {"剣", "ソード", "であった", "の"})
        EXPECT_NE(std::find(dealt.begin(), dealt.end(), word), dealt.end()) << word;
    for (const auto& slot : words->m_wordObjList_under)
        EXPECT_FALSE(slot);
    // Two tiles dealt on one spot part, the upper one going up.
    WordObj* a = words->m_wordObjList[0].Get();
    WordObj* b = words->m_wordObjList[1].Get();
    // With both tiles on exactly the same point there is no direction between them to push along.
    // Tile 0 must still leave the spot straight up: x stays 0 and y becomes positive.
    a->transform()->SetLocalPosition(glm::vec3(0.0f, 0.0f, 0.0f));
    b->transform()->SetLocalPosition(glm::vec3(0.0f, 0.0f, 0.0f));
    words->PositionMoveAll();
    EXPECT_FLOAT_EQ(a->transform()->localPosition().x, 0.0f);
    EXPECT_GT(a->transform()->localPosition().y, 0.0f);
}

// Words placed by dragging, then the finish: what the slots hold and the legend they give.
TEST(WordGameSlots, DragsComposeTheLegend) {
    using Tiles = std::vector<WordObj*>;
    struct Case {
        const char* name;
        // Moves on the picked tiles A, B, C, D (index into Tiles); the slots each ends up in (-1
        // floating) and the legend, with "A".."D" standing for their words.
        std::function<void(SwordScreensRun&, const Tiles&)> play;
        // Indexed by tile, not by slot: {0, 1, 3, 7} puts C, the third tile, in slot 3.
        std::array<int, 4> slotOf;
        // Spaces count. An empty slot gives one space and a filled one its word plus a space,
        // except slot 7, which adds none after its word. Slots 0, 1, 3 and 7 give "A ", "B ", " ",
        // "C ", three spaces and "D"; eight empty slots give eight spaces.
        std::string legend;
    };
    const Case cases[] = {
        {.name = "no word placed",
         .play = [](SwordScreensRun&, const Tiles&) {},
         .slotOf = {-1, -1, -1, -1},
         .legend = "        "},
        {.name = "words in slots 0, 1, 3 and 7",
         .play =
             [](SwordScreensRun& _r, const Tiles& _t) {
                 _r.DragToSlot(_t[0], 0);
                 _r.DragToSlot(_t[1], 1);
                 _r.DragToSlot(_t[2], 3);
                 _r.DragToSlot(_t[3], 7);
             },
         .slotOf = {0, 1, 3, 7},
         .legend = "A B  C    D"},
        {.name = "dropped far from every slot, it floats",
         .play = [](SwordScreensRun& _r, const Tiles& _t) { _r.DragTo(_t[0], _r.AwayFromSlots()); },
         .slotOf = {-1, -1, -1, -1},
         .legend = "        "},
        {.name = "onto an occupied slot, the occupant is freed",
         .play =
             [](SwordScreensRun& _r, const Tiles& _t) {
                 _r.DragToSlot(_t[0], 2);
                 // B takes slot 2 and A goes back to floating, so A's expected slot is -1 although
                 // it was placed first.
                 _r.DragToSlot(_t[1], 2);
             },
         .slotOf = {-1, 2, -1, -1},
         .legend = "  B      "},
        {.name = "slot to occupied slot, the old slot is left empty",
         .play =
             [](SwordScreensRun& _r, const Tiles& _t) {
                 _r.DragToSlot(_t[0], 0);
                 _r.DragToSlot(_t[1], 1);
                 // This is not a swap: A floats instead of moving to slot 1, which B has just
                 // left.
                 _r.DragToSlot(_t[1], 0);
             },
         .slotOf = {-1, 0, -1, -1},
         .legend = "B        "},
        {.name = "dragged out of its slot, the slot empties",
         .play =
             [](SwordScreensRun& _r, const Tiles& _t) {
                 _r.DragToSlot(_t[0], 5);
                 _r.DragTo(_t[0], _r.AwayFromSlots());
             },
         .slotOf = {-1, -1, -1, -1},
         .legend = "        "},
        {.name = "dropped back near its own slot, it stays",
         .play =
             [](SwordScreensRun& _r, const Tiles& _t) {
                 _r.DragToSlot(_t[0], 4);
                 // The drop misses the centre by (30, 20), about 36 in a straight line, so the
                 // tile has to be drawn back to slot 4 rather than land on it exactly.
                 _r.DragTo(_t[0], _r.run.CenterOf(_r.SlotPath(4)) + glm::vec2(30.0f, 20.0f));
             },
         .slotOf = {4, -1, -1, -1},
         .legend = "    A    "},
        {.name = "the last slot adds no space after its word",
         .play = [](SwordScreensRun& _r, const Tiles& _t) { _r.DragToSlot(_t[0], 7); },
         .slotOf = {7, -1, -1, -1},
         .legend = "       A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A failed ASSERT leaves the whole test, not just this row, so later rows are then not
        // run.
        SwordScreensRun r;
        ASSERT_TRUE(r.started);
        r.SaveSwords(1);
        ASSERT_TRUE(r.Die());
        ASSERT_TRUE(r.OpenList());
        ASSERT_TRUE(r.OpenWordGame());
        WordCreateLayer* words = r.Words();
        Tiles tiles;
        std::vector<const WordObj*> used;
        // All four tiles are chosen before the first drag, which fixes what A to D mean whatever
        // the row moves.
        for (int i = 0; i < 4; ++i) {
            WordObj* tile = r.FreeTile(used);
            ASSERT_TRUE(tile);
            tiles.push_back(tile);
            used.push_back(tile);
        }
        c.play(r, tiles);
        // Built before the finish, while the tiles can still be asked for their words.
        std::string expected = c.legend;
        for (int i = 3; i >= 0; --i) {
            const std::string letter(1, static_cast<char>('A' + i));
            // The search restarts from the front after each replacement, so it ends only if no
            // tile's word contains one of the letters A to D.
            for (size_t at = expected.find(letter); at != std::string::npos; at = expected.find(letter))
                expected.replace(at, 1, tiles[static_cast<size_t>(i)]->Word());
        }
        for (int i = 0; i < 4; ++i) {
            const WordObj* tile = tiles[static_cast<size_t>(i)];
            const int want = c.slotOf[static_cast<size_t>(i)];
            EXPECT_EQ(words->SlotOf(tile), want) << "tile " << i;
            EXPECT_EQ(words->IsFloating(tile), want < 0) << "tile " << i;
            EXPECT_EQ(tile->m_redImage->activeSelf(), want >= 0) << "tile " << i << "'s red marker";
        }
        ASSERT_TRUE(r.FinishWordGame());
        EXPECT_EQ(words->compTextSb, expected);
        r.run.host.StepSeconds(0.3f);
        EXPECT_FALSE(words->gameObject()->activeSelf()) << "the layer has shrunk away";
        EXPECT_TRUE(words->m_wordObjList.empty());
    }
}

TEST_F(WordGameScenario, HoveringPushesTheOccupantAsideAndLettingGoElsewhereBringsItBack) {
    std::vector<const WordObj*> used;
    WordObj* a = Pick(used);
    WordObj* b = Pick(used);
    // Pick reports a missing tile without stopping the test, so the pointers are checked here
    // before use.
    ASSERT_TRUE(a && b);
    r.DragToSlot(a, 6);
    ASSERT_EQ(words->SlotOf(a), 6);
    const glm::vec3 anchor = words->m_setPos[6]->transform()->localPosition();

    // The last argument keeps the finger down: b hovers over slot 6 until the Release further on.
    r.DragToSlot(b, 6, false);
    r.run.host.StepSeconds(0.3f);
    EXPECT_EQ(words->m_hyoiPosID, 6);
    EXPECT_FLOAT_EQ(a->transform()->localPosition().y, WordCreateLayer::PUSHED_ASIDE_Y)
        << "shown as replaced";
    // Away from every slot the occupant stays aside; the release settles it.
    r.run.Move(0, r.AwayFromSlots());
    r.run.host.Step();
    r.run.host.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(a->transform()->localPosition().y, WordCreateLayer::PUSHED_ASIDE_Y);
    r.run.Release(0);
    r.run.host.Step();
    r.run.host.StepSeconds(0.3f);
    // Being pushed aside is only a matter of display; a still holds slot 6 because b was not let
    // go there.
    EXPECT_EQ(words->SlotOf(a), 6);
    EXPECT_TRUE(words->IsFloating(b));
    EXPECT_NEAR(a->transform()->localPosition().y, anchor.y, 0.01f) << "back on its anchor";
    EXPECT_EQ(words->m_hyoiPosID, -1);

    // Let go over the slot instead: the pushed-aside tile is the one replaced.
    r.DragToSlot(b, 6);
    EXPECT_EQ(words->SlotOf(b), 6);
    EXPECT_TRUE(words->IsFloating(a));
    EXPECT_FALSE(a->m_redImage->activeSelf());
}

TEST_F(WordGameScenario, TheFinishFliesTheWordsIntoTheBoardAndOneTapIsOneFinish) {
    std::vector<const WordObj*> used;
    WordObj* a = Pick(used);
    ASSERT_TRUE(a);
    r.DragToSlot(a, 0);
    // The Ref turns false once the object is destroyed, so it can be tested after the finish, when
    // a itself can't be used.
    engine::Ref<engine::GameObject> tile = a->gameObject();
    ASSERT_TRUE(r.run.host.Tap(std::string(SwordScreensRun::kWords) + "FinishButton"));
    EXPECT_EQ(words->m_state, STATE::SHOW) << "DONE only once the words are in";
    EXPECT_TRUE(words->stoneBoardPos->activeSelf()) << "the carved board fades in";
    EXPECT_TRUE(words->m_whiteFlashObj->activeSelf());
    const std::string legend = words->compTextSb;
    const glm::vec3 board = words->stoneBoardPos->transform()->localPosition();
    // Taken before any frame has run, as the full length of the flight.
    const float before = glm::distance(tile->transform()->localPosition(), board);
    // A second tap during the finish changes nothing.
    r.run.host.Step();
    // Called directly, so it reaches the layer whatever state the button is in. The text compared
    // at the end shows it was not composed anew.
    words->CloseCreateWordLayer();
    // 1 s, then 0.1 s before the word flies for 0.4 s.
    r.run.host.StepSeconds(1.3f);
    ASSERT_TRUE(tile);
    EXPECT_LT(glm::distance(tile->transform()->localPosition(), board), 0.6f * before)
        << "flying into the board";
    EXPECT_LT(tile->transform()->localScale().x, 0.9f);
    EXPECT_GT(tile->transform()->localScale().x, 0.4f);
    ASSERT_TRUE(r.run.host.RunUntil([&] { return words->m_state == STATE::DONE; }, 100));
    EXPECT_EQ(words->compTextSb, legend);
    EXPECT_FALSE(tile) << "every tile gone with the finish";
}

} // namespace
