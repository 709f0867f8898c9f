// The sword list on stone tablets on the real main scene, opened over the game-over screen by its
// button or by the over-capacity question: tablets and red tablets by the number of saved swords and
// the wallet's tablets, inspecting a sword, a legend carved and kept, hiding a sword, the close that
// waits until the swords fit, and the rewarded video's tablet.
#include <gtest/gtest.h>

#include "SwordScreensRun.h"
#include "engine/services/Services.h"
#include "engine/settings/Settings.h"
#include "game/core/ui/ItemUIInfo.h"
#include "game/items/CraftManager.h"
#include "game/screens/GameOverScene.h"
#include "game/screens/Network.h"
#include "game/screens/PurchaseManager.h"
#include "unit/net/TestHttpServer.h"

namespace {

using Key = SaveLoad::WEAPON_STR_KEY;

// "(none)" stands for a missing pop-up or text, which keeps it distinct from a pop-up whose text
// is empty.
std::string PopupText(MainSceneRun& _run, const std::string& _path) {
    Popup* popup = _run.PopupAt(_path);
    return popup && popup->m_text ? popup->m_text->text : std::string("(none)");
}

// Null counts as not shown, and so does an active object under an inactive parent. A negative
// check therefore also passes when the object no longer exists.
bool Shown(const engine::GameObject* _obj) {
    return _obj && _obj->activeInHierarchy();
}

// The index is a position in the node list, where tablets without a sword count too. Past the end
// the result is null, so a caller that dereferences it directly must know that the node exists and
// has a card.
ItemUIInfo* NodeCard(WeaponListLayer* _list, size_t _i) {
    return _i < _list->m_itemNodeList.size() ? _list->m_itemNodeList[_i]->GetComponent<ItemUIInfo>()
                                             : nullptr;
}

// Positions of the nodes that show their red over-capacity mark.
std::vector<int> RedNodes(WeaponListLayer* _list) {
    // Positions are gathered from front to back, so the result is in ascending order and can be
    // compared with a literal such as {5, 6}. The red mark is the first entry of a list node's
    // m_objects; on the result card that same entry is the legend button, so the index has no
    // meaning shared between the two.
    std::vector<int> red;
    for (size_t i = 0; i < _list->m_itemNodeList.size(); ++i)
        if (ItemUIInfo* card = NodeCard(_list, i);
            card && !card->m_objects.empty() && Shown(card->m_objects[0].Get()))
            red.push_back(static_cast<int>(i));
    return red;
}

// Tells tablets with a sword from empty ones by the start of the node's name; rfind with position
// 0 matches only a prefix, so whatever follows CARD_NAME is ignored. Red tablets hold swords and
// are counted: six swords on five tablets give six cards.
int Cards(WeaponListLayer* _list) {
    int n = 0;
    for (const auto& node : _list->m_itemNodeList)
        if (node->name.rfind(WeaponListLayer::CARD_NAME, 0) == 0) ++n;
    return n;
}

// The height of the scrolled content, which follows the number of nodes and not of swords: in the
// table below, five to seven nodes give 260 and eight give 390.
float ContentHeight(WeaponListLayer* _list) {
    return _list->m_itemNodeParent->rectTransform()->sizeDelta.y;
}

// No backend answers: uploads of the wallet fail quietly.
void NoBackend() {
    // Uses a port on which nothing listens, so a request fails by itself; the timeout of half a
    // second bounds the wait if it does not fail at once.
    engine::Settings::Set("backend_url",
                          "http://127.0.0.1:" + std::to_string(testutil::TestHttpServer::ClosedPort()) +
                              "/parse");
    Network::s_requestTimeout = 0.5;
}

// The capacity is five free tablets plus the wallet's Video and Purchase counts, so
// "Video=1@Purchase=2@" gives 5 + 1 + 2 = 8. The list has as many nodes as the larger of capacity
// and swords, and the nodes from the capacity onward are red: eight swords on five tablets give
// eight nodes with 5, 6 and 7 red.
TEST(SwordListTablets, TabletsAndRedTabletsBySwordsAndWallet) {
    struct Case {
        const char* name;
        int swords;
        const char* wallet;
        int nodes;
        float height;
        std::vector<int> red;
    };
    const Case cases[] = {
        {.name = "no sword", .swords = 0, .wallet = "", .nodes = 5, .height = 260, .red = {}},
        {.name = "one", .swords = 1, .wallet = "", .nodes = 5, .height = 260, .red = {}},
        {.name = "three", .swords = 3, .wallet = "", .nodes = 5, .height = 260, .red = {}},
        {.name = "four", .swords = 4, .wallet = "", .nodes = 5, .height = 260, .red = {}},
        {.name = "five fill the free tablets",
         .swords = 5,
         .wallet = "",
         .nodes = 5,
         .height = 260,
         .red = {}},
        {.name = "six", .swords = 6, .wallet = "", .nodes = 6, .height = 260, .red = {5}},
        {.name = "seven", .swords = 7, .wallet = "", .nodes = 7, .height = 260, .red = {5, 6}},
        {.name = "eight", .swords = 8, .wallet = "", .nodes = 8, .height = 390, .red = {5, 6, 7}},
        {.name = "eight on eight tablets",
         .swords = 8,
         .wallet = "Video=1@Purchase=2@",
         .nodes = 8,
         .height = 390,
         .red = {}},
        {.name = "two on seven tablets",
         .swords = 2,
         .wallet = "Video=2@Purchase=0@",
         .nodes = 7,
         .height = 260,
         .red = {}},
    };
    // Each case builds its own run, so swords and wallet do not carry over. A failed ASSERT ends
    // the whole test, later cases included; the trace names the case that stopped it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SwordScreensRun r;
        ASSERT_TRUE(r.started);
        // An empty string leaves the wallet as the run start made it. Wallet and swords must both
        // be in place before the death, because the game over compares them to decide whether to
        // ask its question.
        if (*c.wallet) r.hub->m_purchaseManger->CreatePurchaseInfo(c.wallet);
        r.SaveSwords(c.swords);
        ASSERT_TRUE(r.Die());
        // Exactly full is not over: five swords on five tablets, or eight on eight, bring no
        // question.
        const bool over = c.swords > WeaponListLayer::GetStoneCapacity();
        if (over) {
            // The game over asks first, 1 s later; its OK opens the list.
            r.run.host.StepSeconds(1.0f);
            EXPECT_EQ(PopupText(r.run, "Canvas/GeneralPopup_oneBtn"), GameOverScene::TEXT_OVER_STONE);
            ASSERT_TRUE(r.run.host.Tap("Canvas/GeneralPopup_oneBtn/OK"));
            r.run.host.StepSeconds(0.5f);
        } else {
            // Waits longer than the one second after which the question would appear, so its
            // absence means something; only then is the list opened by its button.
            r.run.host.StepSeconds(1.2f);
            EXPECT_FALSE(r.run.host.Find("Canvas/GeneralPopup_oneBtn")) << "no question while the swords fit";
            ASSERT_TRUE(r.OpenList());
        }
        WeaponListLayer* list = r.List();
        ASSERT_TRUE(list->m_isOpen);
        EXPECT_EQ(static_cast<int>(list->m_itemNodeList.size()), c.nodes);
        EXPECT_EQ(Cards(list), c.swords);
        EXPECT_FLOAT_EQ(ContentHeight(list), c.height);
        EXPECT_EQ(RedNodes(list), c.red);
        EXPECT_EQ(list->m_percent_ue->text, std::to_string(c.swords)) << "designs collected";
        EXPECT_EQ(list->m_percent_sita->text, "222");
        EXPECT_EQ(Shown(list->m_explainPlate.Get()), c.swords > 0);
        // With no card to select, the selection stays at -1 and the legend button is hidden, since
        // there is no sword to carve on.
        if (c.swords == 0) {
            EXPECT_EQ(list->m_selectNetSwordUniqID, -1) << "nothing selected";
            EXPECT_FALSE(Shown(list->m_explainButton.Get()));
        }
    }
}

// Holds a started run and leaves the death to each test, because swords and wallet have to be
// prepared before it. If the run did not start, the ASSERT in SetUp keeps the test body from
// running.
class SwordListScenario : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(r.started); }
    // Takes the registry id that SaveSwords returns, not the network id by which the list tracks
    // its selection. Values come back as strings, so numbers need converting before a comparison.
    std::string Field(int _weaponID, Key _key) const { return SaveLoad::GetWeaponInfo(_weaponID, _key); }
    // One tile onto the first slot, then the finish; the word carved.
    std::string CarveOneWord() {
        // The checks here are EXPECT because ASSERT cannot be used in a function that returns a
        // value; without a tile the helper gives up with "". The word is read before the drag,
        // while the tile is still untouched.
        WordObj* tile = r.FreeTile();
        EXPECT_TRUE(tile);
        if (!tile) return "";
        const std::string word = tile->Word();
        r.DragToSlot(tile, 0);
        EXPECT_TRUE(r.FinishWordGame());
        return word;
    }

    SwordScreensRun r;
};

TEST_F(SwordListScenario, InspectingASwordAndItsLegend) {
    const std::vector<int> ids = r.SaveSwords(2);
    // Saved after the two plain swords, so it becomes the third card, index 2. Its legend contains
    // a line break so that the text shown can prove the break is dropped.
    Item legendary = MakeHolySword(77, "みずのは", {2, 8, 6, 9, 1}, 9100);
    legendary.m_swordExplainText = "水 の 剣\nであった";
    SaveLoad::SaveWeaponInfo(legendary, 1, "");
    ASSERT_TRUE(r.Die());
    ASSERT_TRUE(r.OpenList());
    WeaponListLayer* list = r.List();
    // The first card opens selected.
    EXPECT_TRUE(Shown(NodeCard(list, 0)->m_selectedMark.Get()));
    EXPECT_EQ(list->m_nameText->text, "剣1");
    EXPECT_EQ(list->m_levelText->text, "Lv.3");
    EXPECT_EQ(list->m_potentialText->text, "攻撃力\n攻撃速度\n攻撃範囲\nノックバック\n");
    EXPECT_EQ(list->m_itemUIInfo->m_potentialTextValue->text, "3\n2\n1\n1\n");
    // The score agrees with the four values listed above it: 3 + 2 + 1 + 1 = 7.
    EXPECT_EQ(list->m_itemUIInfo->m_weaponTotalScore->text, "7");
    EXPECT_TRUE(Shown(list->m_itemUIInfo->m_holyTitleMark.Get()));
    EXPECT_TRUE(Shown(list->m_explainButton.Get())) << "no legend yet";
    // The selection holds the network id stored in the entry, so the expected value is looked up
    // through the registry id and converted to a number.
    EXPECT_EQ(list->m_selectNetSwordUniqID, std::stoi(Field(ids[0], Key::NETWORK_SWORD_UNIQ_ID)));

    // Selecting moves the single mark, so the card selected on opening must lose its own.
    ASSERT_TRUE(r.run.host.Tap(r.Card(2) + "/Button"));
    EXPECT_TRUE(Shown(NodeCard(list, 2)->m_selectedMark.Get()));
    EXPECT_FALSE(Shown(NodeCard(list, 0)->m_selectedMark.Get()));
    EXPECT_EQ(list->m_nameText->text, "みずのは");
    EXPECT_EQ(list->m_expText->text, "水 の 剣であった") << "shown without its breaks";
    EXPECT_FALSE(Shown(list->m_explainButton.Get())) << "a legend is carved once";
    EXPECT_EQ(list->m_itemUIInfo->m_weaponTotalScore->text, "17");
}

TEST_F(SwordListScenario, ALegendCarvedIsKeptAndTheSwordIsThenHidden) {
    const std::vector<int> ids = r.SaveSwords(2);
    ASSERT_TRUE(r.Die());
    ASSERT_TRUE(r.OpenList());
    WeaponListLayer* list = r.List();
    // From here until the word game ends the list is marked as waiting; finishing clears that mark
    // and sets m_isInputExplain instead.
    ASSERT_TRUE(r.OpenWordGame());
    EXPECT_TRUE(list->m_isWaiting);
    const std::string word = CarveOneWord();
    r.run.host.Step();
    const std::string legend = r.Words()->compTextSb;
    // One word is followed by eight spaces. The result card's scenario has the same eight with
    // three words: two between the words and six after them.
    EXPECT_EQ(legend, word + "        ");
    EXPECT_FALSE(list->m_isWaiting);
    EXPECT_TRUE(list->m_isInputExplain);
    EXPECT_EQ(Field(ids[0], Key::SWORD_EXPLAIN_TEXT), legend);
    EXPECT_EQ(Field(ids[0], Key::NAME), "剣1");
    // The network id is read anew from the entry after the carving, so the check compares the
    // selection with what is stored now and not with a value remembered from before.
    EXPECT_EQ(list->m_selectNetSwordUniqID, std::stoi(Field(ids[0], Key::NETWORK_SWORD_UNIQ_ID)))
        << "the selection follows the entry";
    EXPECT_FALSE(Shown(list->m_explainButton.Get()));
    // The word game carves it onto the plate's stone board, word pair by word pair.
    r.run.host.StepSeconds(1.6f);
    // The carving shows the bare word, without the spaces kept in the saved legend. The list
    // opened again below shows the saved text with those spaces, so the two expectations differ on
    // purpose.
    EXPECT_EQ(list->m_expText->text, word);

    ASSERT_TRUE(r.CloseList());
    ASSERT_TRUE(r.OpenList());
    // The list shows legends without line breaks, so the expected text drops them as well; the
    // trailing spaces stay.
    std::string shownLegend = legend;
    std::erase(shownLegend, '\n');
    EXPECT_EQ(list->m_expText->text, shownLegend) << "the saved legend, on reopening";
    EXPECT_FALSE(Shown(list->m_explainButton.Get()));

    ASSERT_TRUE(r.run.host.Tap(std::string(SwordScreensRun::kList) + "Detail/DeleteButton"));
    r.run.host.StepSeconds(0.3f);
    EXPECT_EQ(PopupText(r.run, "Canvas/GeneralPopup"), WeaponListLayer::TEXT_DELETE);
    ASSERT_TRUE(r.run.host.Tap("Canvas/GeneralPopup/OK"));
    r.run.host.StepSeconds(0.5f);
    // Deleting only clears the entry's show flag. The registry id stays valid and the legend can
    // still be read through it.
    EXPECT_EQ(Field(ids[0], Key::IS_SHOW_LIST), "0") << "kept in the registry, hidden";
    EXPECT_EQ(Field(ids[0], Key::SWORD_EXPLAIN_TEXT), legend);
    EXPECT_EQ(Cards(list), 1);
    EXPECT_EQ(list->m_itemNodeList.size(), 5u) << "the tablets stay";
    // The selection does not pass to the remaining sword at once. Only the next opening selects a
    // first card again, which is then 剣2.
    EXPECT_EQ(list->m_selectNetSwordUniqID, -1);
    EXPECT_EQ(list->m_nameText->text, "") << "the detail pane empties";

    ASSERT_TRUE(r.CloseList());
    ASSERT_TRUE(r.OpenList());
    EXPECT_EQ(Cards(list), 1);
    EXPECT_EQ(list->m_nameText->text, "剣2");
}

// The list is not reopened between carving and deleting, so the delete has to find the entry
// through the selection the word game left behind. A selection that no longer matched the entry
// would leave the sword shown.
TEST_F(SwordListScenario, DeletingRightAfterALegendFindsTheSword) {
    const std::vector<int> ids = r.SaveSwords(1);
    ASSERT_TRUE(r.Die());
    ASSERT_TRUE(r.OpenList());
    ASSERT_TRUE(r.OpenWordGame());
    CarveOneWord();
    r.run.host.Step();
    ASSERT_TRUE(r.run.host.Tap(std::string(SwordScreensRun::kList) + "Detail/DeleteButton"));
    r.run.host.StepSeconds(0.3f);
    ASSERT_TRUE(r.run.host.Tap("Canvas/GeneralPopup/OK"));
    r.run.host.StepSeconds(0.5f);
    EXPECT_EQ(Field(ids[0], Key::IS_SHOW_LIST), "0");
    EXPECT_EQ(Item::CountShowWeapon(), 0);
}

// The craft manager remembers one result card, and a cancelled legend has to give the button back
// to the card that asked, here the list's own. A leftover card with its button off is planted
// first, so that restoring the wrong one would be noticed.
TEST_F(SwordListScenario, CancellingTheLegendBringsBackTheListsButtonAndSavesNothing) {
    const std::vector<int> ids = r.SaveSwords(1);
    ASSERT_TRUE(r.Die());
    ASSERT_TRUE(r.OpenList());
    WeaponListLayer* list = r.List();
    // A result card the craft manager still holds from earlier, its legend button taken away.
    auto tmpl = engine::Templates::Find("Prefab/UI/ItemInfo_complete");
    ASSERT_TRUE(tmpl);
    engine::GameObject* earlier = engine::Instantiate(*tmpl, r.hub->m_mainCanvas->transform());
    ItemUIInfo* earlierCard = earlier->GetComponent<ItemUIInfo>();
    // On the result card the first entry of m_objects is the legend button.
    engine::GameObject* earlierLegend = earlierCard->m_objects[0].Get();
    earlierLegend->SetActive(false);
    // Out of the way of the taps; the craft manager still holds it.
    earlier->SetActive(false);
    // Planted before the legend button is tapped, so the leftover card is what the craft manager
    // holds when the list asks for its legend.
    r.hub->m_craftManager->m_nowPopupItemUIInfo = earlierCard;

    ASSERT_TRUE(r.run.host.Tap(SwordScreensRun::kExplainButton));
    r.run.host.StepSeconds(0.3f);
    EXPECT_FALSE(Shown(list->m_explainButton.Get())) << "taken away while asked";
    ASSERT_TRUE(r.run.host.Tap("Canvas/GeneralPopup/Cancel"));
    r.run.host.StepSeconds(0.5f);
    EXPECT_EQ(r.Words()->m_state, BaseLayer::STATE_LAYER::CANCEL);
    EXPECT_TRUE(Shown(list->m_explainButton.Get())) << "back on the card that asked";
    // Being active is not enough, as a button left at a smaller scale would still count as shown;
    // the half second before this lets it regain full size.
    EXPECT_FLOAT_EQ(list->m_explainButton->transform()->localScale().x, 1.0f);
    // Checks activeSelf because the whole card is inactive: activeInHierarchy would be false here
    // even if the button had been switched back on.
    EXPECT_FALSE(earlierLegend->activeSelf()) << "the other card is left alone";
    EXPECT_FALSE(list->m_isWaiting);
    EXPECT_EQ(Field(ids[0], Key::SWORD_EXPLAIN_TEXT), "");
}

// Seven swords on five tablets are two too many. Hiding one leaves six with position 5 still red;
// hiding a second leaves five, which fits, and only then does the list close.
TEST_F(SwordListScenario, OverCapacityTheCloseWaitsUntilTheSwordsFit) {
    r.SaveSwords(7);
    ASSERT_TRUE(r.Die());
    r.run.host.StepSeconds(1.0f);
    ASSERT_TRUE(r.run.host.Tap("Canvas/GeneralPopup_oneBtn/OK"));
    r.run.host.StepSeconds(0.5f);
    WeaponListLayer* list = r.List();
    ASSERT_EQ(RedNodes(list), (std::vector<int>{5, 6}));

    // True here does not mean that the list has closed: the refusal opens instead and m_isOpen
    // stays set.
    ASSERT_TRUE(r.CloseList());
    EXPECT_EQ(PopupText(r.run, "Canvas/GeneralPopup_oneBtn"), GameOverScene::TEXT_CANT_CLOSE);
    ASSERT_TRUE(r.run.host.Tap("Canvas/GeneralPopup_oneBtn/OK"));
    r.run.host.StepSeconds(0.3f);
    EXPECT_TRUE(list->m_isOpen) << "still open";

    // Hiding one leaves six cards, only the sixth red.
    ASSERT_TRUE(r.run.host.Tap(r.Card(0) + "/Button"));
    ASSERT_TRUE(r.run.host.Tap(std::string(SwordScreensRun::kList) + "Detail/DeleteButton"));
    r.run.host.StepSeconds(0.3f);
    ASSERT_TRUE(r.run.host.Tap("Canvas/GeneralPopup/OK"));
    r.run.host.StepSeconds(0.5f);
    EXPECT_EQ(Cards(list), 6);
    EXPECT_EQ(RedNodes(list), std::vector<int>{5});
    // Hiding a sword clears the selection, so another card has to be tapped before the delete
    // button has something to act on.
    ASSERT_TRUE(r.run.host.Tap(r.Card(1) + "/Button"));
    ASSERT_TRUE(r.run.host.Tap(std::string(SwordScreensRun::kList) + "Detail/DeleteButton"));
    r.run.host.StepSeconds(0.3f);
    ASSERT_TRUE(r.run.host.Tap("Canvas/GeneralPopup/OK"));
    r.run.host.StepSeconds(0.5f);
    EXPECT_TRUE(RedNodes(list).empty());

    ASSERT_TRUE(r.CloseList());
    EXPECT_FALSE(list->m_isOpen);
    EXPECT_FALSE(list->gameObject()->activeSelf()) << "shrunk away";
    // Closing empties the node list, so node or card pointers taken earlier must not be used after
    // a reopening; fetch them again through the list.
    EXPECT_TRUE(list->m_itemNodeList.empty());
}

TEST_F(SwordListScenario, EachOpeningShowsTheTabletsAsTheyAreNow) {
    r.SaveSwords(3);
    ASSERT_TRUE(r.Die());
    ASSERT_TRUE(r.OpenList());
    WeaponListLayer* list = r.List();
    ASSERT_EQ(list->m_itemNodeList.size(), 5u);
    // Hiding one keeps the five tablets the capacity gives.
    ASSERT_TRUE(r.run.host.Tap(std::string(SwordScreensRun::kList) + "Detail/DeleteButton"));
    r.run.host.StepSeconds(0.3f);
    ASSERT_TRUE(r.run.host.Tap("Canvas/GeneralPopup/OK"));
    r.run.host.StepSeconds(0.5f);
    // Three swords less one gives two cards, while the node count stays at the capacity of five.
    EXPECT_EQ(Cards(list), 2);
    EXPECT_EQ(list->m_itemNodeList.size(), 5u);
    ASSERT_TRUE(r.CloseList());

    // Two tablets more in the wallet and one more sword since: the next opening counts them.
    r.hub->m_purchaseManger->CreatePurchaseInfo("Video=0@Purchase=2@");
    // Saved while the list is closed, so the new sword can appear only if the next opening reads
    // the registry again.
    SaveLoad::SaveWeaponInfo(MakeHolySword(120, "あらた", {5, 5, 5, 5, 5}, 9500), 1, "");
    ASSERT_TRUE(r.OpenList());
    EXPECT_EQ(Cards(list), 3);
    // Five free tablets plus the two purchased make seven nodes for three cards.
    EXPECT_EQ(list->m_itemNodeList.size(), 7u);
    // Matches the three swords listed and not the four entries saved, because the hidden one is
    // left out.
    EXPECT_EQ(list->m_percent_ue->text, "3");
}

TEST_F(SwordListScenario, TheVideoLaysOneMoreTabletAndIsOfferedOnlyOnline) {
    NoBackend();
    r.SaveSwords(2);
    ASSERT_TRUE(r.Die());
    // Set before the opening, since the test expects the offer to reflect the state at that
    // moment; this is also why the list is closed and opened again after going online.
    Network::s_isOnline = false;
    ASSERT_TRUE(r.OpenList());
    WeaponListLayer* list = r.List();
    EXPECT_FALSE(Shown(list->m_videoButton.Get())) << "offline";
    ASSERT_TRUE(r.CloseList());

    Network::s_isOnline = true;
    // The reward is delivered by hand, which only the fake service allows; with another service
    // the cast gives null and the test stops at the next line.
    auto* video = dynamic_cast<engine::FakeRewardedVideo*>(engine::Services::Get().rewardedVideo.get());
    ASSERT_TRUE(video);
    // Being online is not the only condition the test sets up: the video is also made ready before
    // the list opens.
    video->SetReady(true);
    ASSERT_TRUE(r.OpenList());
    ASSERT_TRUE(Shown(list->m_videoButton.Get()));
    ASSERT_EQ(list->m_itemNodeList.size(), 5u);
    ASSERT_TRUE(r.run.host.Tap(std::string(SwordScreensRun::kList) + "VideoButton"));
    ASSERT_TRUE(video->TriggerReward());
    r.run.host.StepSeconds(0.5f);
    // The sixth tablet is laid while the list is open, without a reopening. With two swords the
    // node count follows the capacity, which the reward raised from 5 to 6.
    EXPECT_EQ(list->m_itemNodeList.size(), 6u);
    EXPECT_EQ(WeaponListLayer::GetStoneCapacity(), 6);
    EXPECT_FALSE(Shown(list->m_videoButton.Get())) << "one video per opening";
}

} // namespace
