// Item cards on the item screen as content lays it out: what a card and the detail pane show for
// each kind of item, the card helpers' question mark, missing pictures and the empty card, the
// holy-sword picture cache, colour marks, renaming, the mark rows, and the pick-up card in the world.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/records/GameCommonTables.h"
#include "game/core/ui/ColorMarkInfo.h"
#include "game/core/util/GameUtility.h"
#include "unit/hub/MainSceneWorld.h"

namespace {
using T = Item::TYPE_ITEM;
using W = Item::TYPE_WEAPON;
using COLOR = WeaponCatalogue::COLOR;

// Values follow the order of Item::POTENTIAL_KEYS, and all of them are written, zeros included. So
// {4, 0, 2, 6, 0} gives attack 4, range 2 and durability 6 and clears the other two.
void Potentials(Item& _item, std::array<int, Item::POTENTIAL_NUM> _values) {
    for (int i = 0; i < Item::POTENTIAL_NUM; ++i)
        _item.SetPotential(Item::POTENTIAL_KEYS[static_cast<size_t>(i)], _values[static_cast<size_t>(i)]);
}

// A null object counts as not shown, so the result of a Find can be passed in directly. Only the
// object's own active flag is read, not those of its parents.
bool Shown(const engine::GameObject* _obj) {
    return _obj && _obj->activeSelf();
}

// The same question for a component reference, answered by the object that owns it. An empty
// reference counts as not shown.
template <class C> bool Shown(const engine::Ref<C>& _c) {
    return _c && _c->gameObject()->activeSelf();
}

// Nothing is opened here. Tests that need the item screen open it themselves after filling the
// list, and the others work on loose cards.
class ItemCards : public ::testing::Test {
protected:
    // Finds a card by the item's unique id and not by its position, so the tests do not depend on
    // the order of the list. Empty nodes are skipped, and an id without a card gives null.
    ItemUIInfo* CardFor(uint32_t _id) const {
        for (int i = 0; i < cw.itemLayer->GetItemNodeListCount(); ++i)
            if (ItemUIInfo* card = cw.Card(i); card && card->m_item.m_itemUniqID == _id) return card;
        return nullptr;
    }
    // A card straight from a template, outside any screen.
    engine::GameObject* LooseCard(const char* _template) const {
        // The template name must be a known one, since the result of Find is dereferenced right
        // away. The new card hangs under the canvas.
        return engine::Instantiate(*engine::Templates::Find(_template), cw.canvas->transform());
    }
    engine::HeadlessHost& host() { return cw.host; }

    MainSceneWorld cw;
};

// All six items are put in the list first and the screen is opened once. Each card is then
// compared and selected in turn, so the detail pane has to replace the texts of the item before.
TEST_F(ItemCards, ContentsForEachKind) {
    // What a case leaves out is expected to be absent: an empty colorCount means no number beside
    // the colour mark, an empty score no plate, and rare and canEquip default to false.
    struct Case {
        const char* name;
        T kind;
        W weapon;
        // Runs on the item after the common defaults, so a case states only what sets it apart.
        std::function<void(Item&)> edit;
        std::string cardName, level, picture, colorCount, explain, potentials;
        bool rare = false;
        std::string score; // empty: no score plate
        bool canEquip = false;
    };
    const std::string sword12 = ResourceManager::SwordTexturePath(12);
    const Case cases[] = {
        {.name = "material",
         .kind = T::STONE,
         .weapon = W::NONE,
         .edit =
             [](Item& _i) {
                 _i.m_level = 2;
                 _i.m_itemSpecialInfoOne = Item::ColorSet(COLOR::RED, 1);
                 // Setting a rare index is what brings up the rare mark. The other five cases
                 // leave it alone and must show none.
                 _i.m_rareItemIdx = 3;
                 // Potentials at 0 get no line in the detail pane, so only the durability of 12 is
                 // listed.
                 Potentials(_i, {0, 0, 0, 12, 0});
             },
         .cardName = "石ころ",
         .level = "Lv.2",
         .picture = "Texture/stone",
         .colorCount = "1",
         .explain = "ただの石ころだけど加工したら何かにできそう",
         .potentials = "耐久力 12\n",
         .rare = true},
        {.name = "food",
         .kind = T::FRUIT,
         .weapon = W::NONE,
         .edit = [](Item& _i) { _i.m_itemSpecialInfoOne = Item::ColorSet(COLOR::NONE, 0); },
         .cardName = "リンゴ",
         .level = "Lv.0",
         .picture = "Texture/apple001",
         .explain = "甘い果実。フレッシュ果汁で疲れが少し取れる。",
         .potentials = "耐久力 0\n"},
        {.name = "spear",
         .kind = T::WEAPON,
         .weapon = W::SPEAR_001,
         .edit =
             [](Item& _i) {
                 _i.m_level = 1;
                 _i.m_itemSpecialInfoOne = Item::ColorSet(COLOR::BLUE, 2);
                 // A spear's attack is listed without a factor, unlike that of the two swords
                 // below that still have durability.
                 Potentials(_i, {3, 0, 0, 5, 0});
             },
         .cardName = "石の槍",
         .level = "Lv.1",
         .picture = "Texture/buki_yari",
         .colorCount = "2",
         .explain = "木に石を付けただけの単純な槍。無いよりはマシ。",
         .potentials = "攻撃力 3 \n耐久力 5\n",
         .canEquip = true},
        {.name = "stone sword",
         .kind = T::WEAPON,
         .weapon = W::SWORD_001,
         .edit =
             [](Item& _i) {
                 // With durability left, the sword's attack gets the factor 1.5, but its range of
                 // 2 is listed bare.
                 Potentials(_i, {4, 0, 2, 6, 0});
             },
         .cardName = "石の剣",
         .level = "Lv.0",
         .picture = "Texture/sword_001",
         .explain = "鋭く尖らせた石を付けた剣。切れ味は悪そう。",
         .potentials = "攻撃力 4 ×1.5\n攻撃範囲 2 \n耐久力 6\n",
         .canEquip = true},
        {.name = "holy sword",
         .kind = T::WEAPON,
         .weapon = W::SWORD_HOLY_001,
         .edit =
             [](Item& _i) {
                 // A holy sword takes its picture from the design id and its name and legend from
                 // the item itself, not from the texts of its kind. It is the one case with a
                 // score plate.
                 _i.m_holyResID = 12;
                 _i.m_level = 4;
                 _i.m_name = "ほしのつるぎ";
                 _i.m_swordExplainText = "星の落ちた夜に生まれた";
                 Potentials(_i, {5, 2, 0, 8, 0});
             },
         .cardName = "ほしのつるぎ",
         .level = "Lv.4",
         .picture = sword12,
         .explain = "星の落ちた夜に生まれた",
         .potentials = "攻撃力 5 ×1.5\n攻撃速度 2 \n耐久力 8\n",
         .score = "7",
         .canEquip = true},
        {.name = "durability 0",
         .kind = T::WEAPON,
         .weapon = W::SWORD_001,
         .edit =
             [](Item& _i) {
                 // At durability 0 the factor becomes 0.5 and applies to attack and knockback
                 // alike. Durability keeps its line even at 0, while speed and range, also 0, have
                 // none. The sword can still be equipped.
                 Potentials(_i, {4, 0, 0, 0, 2});
             },
         .cardName = "石の剣",
         .level = "Lv.0",
         .picture = "Texture/sword_001",
         .explain = "鋭く尖らせた石を付けた剣。切れ味は悪そう。",
         .potentials = "攻撃力 4 ×0.5\nノックバック 2 ×0.5\n耐久力 0\n",
         .canEquip = true},
    };
    std::vector<uint32_t> ids;
    for (const auto& c : cases)
        ids.push_back(cw.Carry(c.kind, c.weapon, [&c](Item& _i) {
            // Every item starts without a colour and the case's own edit comes second, so it can
            // put one in. The reverse order would wipe the red and blue marks.
            _i.m_itemSpecialInfoOne = Item::ColorSet(COLOR::NONE, 0);
            c.edit(_i);
        }));
    cw.itemLayer->Open();
    // One card per case. This is asserted because a missing card would make the comparisons below
    // meaningless.
    ASSERT_EQ(cw.itemLayer->GetItemNodeListCount(), 6);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        ItemUIInfo* card = CardFor(ids[i]);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->m_itemNameText->text, c.cardName);
        EXPECT_EQ(card->m_lvText->text, c.level);
        EXPECT_TRUE(Shown(card->m_image));
        // The sprite is compared with the texture the resource service holds for that path, so a
        // wrong picture fails even when some picture is visible.
        EXPECT_EQ(card->m_image->sprite, cw.Texture(c.picture));
        EXPECT_EQ(Shown(card->m_colorMarkInfo->m_colorText), !c.colorCount.empty());
        if (!c.colorCount.empty()) {
            EXPECT_EQ(card->m_colorMarkInfo->m_colorText->text, c.colorCount);
        }
        EXPECT_EQ(Shown(card->m_rareMark.Get()), c.rare);
        // The plate is the parent of the score text, so its visibility is asked of the parent and
        // not of the text.
        EXPECT_EQ(Shown(card->m_weaponTotalScore->gameObject()->ParentObject()), !c.score.empty());
        if (!c.score.empty()) {
            EXPECT_EQ(card->m_weaponTotalScore->text, c.score);
        }
        EXPECT_FALSE(Shown(card->m_equipMark.Get())) << "nothing is equipped";

        cw.itemLayer->SelectItem(card);
        // Selecting takes some frames, so the mark and the detail pane are read after 0.4 s.
        host().StepSeconds(0.4f);
        EXPECT_TRUE(Shown(card->m_selectedMark.Get()));
        EXPECT_EQ(cw.itemLayer->m_selectItem.m_itemUniqID, ids[i]);
        EXPECT_EQ(cw.itemLayer->m_nameText->text, c.cardName);
        EXPECT_EQ(cw.itemLayer->m_explainText->text, c.explain);
        EXPECT_EQ(cw.itemLayer->m_potentialText->text, c.potentials);
        EXPECT_EQ(Shown(cw.itemLayer->m_equipButton), c.canEquip);
    }
    // One selection mark at a time.
    int marked = 0;
    for (int i = 0; i < cw.itemLayer->GetItemNodeListCount(); ++i)
        marked += Shown(cw.Card(i)->m_selectedMark.Get()) ? 1 : 0;
    EXPECT_EQ(marked, 1);
}

TEST_F(ItemCards, QuestionMarkShowsTheLevelButNoNameOrPicture) {
    Item stone;
    stone.Setup(T::STONE, W::NONE);
    stone.m_level = 3;
    engine::GameObject* card = LooseCard("Prefab/UI/ItemNode_new");
    // The last argument asks for the question mark form. It hides the picture on purpose and still
    // answers true, unlike the form that looks for a picture and finds none.
    EXPECT_TRUE(GameUtility::UpdateItemTexAndName(card, stone, nullptr, nullptr, nullptr, true));
    EXPECT_EQ(card->Find("Text_name")->GetComponent<engine::ui::Text>()->text, "???");
    EXPECT_EQ(card->Find("Text_level")->GetComponent<engine::ui::Text>()->text, "Lv.3");
    EXPECT_FALSE(Shown(card->Find("Image")));
    EXPECT_TRUE(Shown(card->Find("Question")));

    // The sword-list card has no question mark: the form still succeeds.
    engine::GameObject* tablet = LooseCard("Prefab/UI/ItemNode_weapon");
    // Makes sure that this template really lacks the object, otherwise the call below would not
    // test the missing case.
    ASSERT_FALSE(tablet->Find("Question"));
    EXPECT_TRUE(GameUtility::UpdateItemTexAndName(tablet, stone, nullptr, nullptr, nullptr, true));
    EXPECT_FALSE(Shown(tablet->Find("Image")));

    // The card form shows the card's own question mark.
    auto* info = card->GetComponent<ItemUIInfo>();
    // The mark is still on from the first call. Switching it off lets the check below show that
    // the card form turns it on by itself.
    card->Find("Question")->SetActive(false);
    GameUtility::UpdateItemTexAndName(info, stone, true, false);
    EXPECT_EQ(info->m_itemNameText->text, "???");
    EXPECT_TRUE(Shown(info->m_questionMark.Get()));
    EXPECT_FALSE(Shown(info->m_image));
}

TEST_F(ItemCards, MissingPictureAndTheEmptyCard) {
    Item stone;
    stone.Setup(T::STONE, W::NONE);
    engine::GameObject* card = LooseCard("Prefab/UI/ItemNode_new");
    auto* image = card->Find("Image")->GetComponent<engine::ui::Image>();
    // Gives the image a known picture first, so that "left as it was" can be told apart from
    // "never set".
    ASSERT_TRUE(GameUtility::UpdateItemTexAndName(card, stone, nullptr, nullptr, nullptr, false));
    EXPECT_EQ(image->sprite, cw.Texture("Texture/stone"));

    Item lost = stone;
    // A copy of the stone that differs only in its picture path, which no texture answers to.
    lost.m_baseTexPath = "Texture/no_such_picture";
    // The picture-only form leaves a missing picture as it was; the full form hides it.
    GameUtility::UpdateItemTex(card, lost, nullptr);
    EXPECT_EQ(image->sprite, cw.Texture("Texture/stone"));
    EXPECT_TRUE(Shown(image->gameObject()));
    // The full form reports the missing picture by answering false, and also hides the image that
    // the picture-only form left visible.
    EXPECT_FALSE(GameUtility::UpdateItemTexAndName(card, lost, nullptr, nullptr, nullptr, false));
    EXPECT_FALSE(Shown(image->gameObject()));
    // A holy sword without a picture for its design is hidden too.
    Item holy;
    holy.Setup(T::WEAPON, W::SWORD_HOLY_001);
    // -1 stands for no design, so there is no picture to find. Only the answer is checked here,
    // since the image is already hidden from the step before.
    holy.m_holyResID = -1;
    EXPECT_FALSE(GameUtility::UpdateItemTexAndName(card, holy, nullptr, nullptr, nullptr, false));

    // The question mark is switched on first so that the reset has something to hide.
    card->Find("Question")->SetActive(true);
    GameUtility::ResetItemTexAndName(card);
    for (auto* text : card->GetComponentsInChildren<engine::ui::Text>(true))
        EXPECT_EQ(text->text, "") << text->gameObject()->name;
    // An emptied card shows the background picture, not an empty sprite.
    EXPECT_EQ(image->sprite, cw.Texture("Texture/item_bg"));
    EXPECT_FALSE(Shown(card->Find("Question")));
}

TEST_F(ItemCards, HolyPicturesComeFromTheCacheOnTheSecondRequest) {
    auto first = LooseCard("Prefab/UI/ItemNode_new")->Find("Image")->GetComponent<engine::ui::Image>();
    auto second = LooseCard("Prefab/UI/ItemNode_new")->Find("Image")->GetComponent<engine::ui::Image>();
    const std::string path = ResourceManager::SwordTexturePath(7);
    // The handle is taken before the texture is removed below, because afterwards the service
    // could no longer supply it for the comparison.
    const auto picture = cw.Texture(path);
    // The first request loads the picture and stores it under the design id, which the count of 1
    // confirms.
    GameUtility::UpdateHolyWeaponImage(7, first);
    EXPECT_EQ(first->sprite, picture);
    ASSERT_EQ(GameUtility::imageCache.count(7), 1u);
    // With the texture gone from the resource service only the cache can give it.
    cw.resources->m_texResources.erase(path);
    // A second, untouched image is used, so its sprite can only come from this call.
    GameUtility::UpdateHolyWeaponImage(7, second);
    EXPECT_EQ(second->sprite, picture);

    // A design without a picture leaves the image as it was and caches nothing.
    GameUtility::UpdateHolyWeaponImage(999, second);
    EXPECT_EQ(second->sprite, picture);
    EXPECT_EQ(GameUtility::imageCache.count(999), 0u);
}

// The cases share one component and run in order, so each call must also clear what the one before
// it showed. Yellow after red fails if the red mark stays on.
TEST_F(ItemCards, ColorMarkShowsOneMarkAndItsCount) {
    auto* marks = LooseCard("Prefab/UI/ItemNode_new")->GetComponentInChildren<ColorMarkInfo>(true);
    ASSERT_TRUE(marks);
    struct Case {
        const char* name;
        int color, num;
        bool counted;
    };
    const Case cases[] = {
        {.name = "red", .color = static_cast<int>(COLOR::RED), .num = 3, .counted = true},
        {.name = "yellow after red", .color = static_cast<int>(COLOR::YELLOW), .num = 5, .counted = true},
        {.name = "no colour", .color = static_cast<int>(COLOR::NONE), .num = 0, .counted = false},
        {.name = "out of range", .color = 12, .num = 1, .counted = false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        marks->ShowColorMark(c.color, c.num);
        // Every mark is compared, not just the expected one: exactly the mark at the colour's
        // index is on, and none at all for no colour or for an index out of range.
        for (int i = 0; i < ColorMarkInfo::COLOR_NUM; ++i)
            EXPECT_EQ(Shown(marks->m_colorMarkImg[static_cast<size_t>(i)].Get()), c.counted && i == c.color)
                << i;
        EXPECT_EQ(Shown(marks->m_colorText), c.counted);
        // Cases without a count end here, since their number is hidden. This also keeps colour 12
        // from being used as an index into the text colours.
        if (!c.counted) continue;
        EXPECT_EQ(marks->m_colorText->text, std::to_string(c.num));
        EXPECT_EQ(marks->m_colorText->color,
                  engine::Color(WeaponCatalogue::COLOR_TEXT[static_cast<size_t>(c.color)], 1.0f));
    }
}

TEST_F(ItemCards, RenamingWithTheKeyboard) {
    auto* card = LooseCard("Prefab/UI/ItemNode_new")->GetComponent<ItemUIInfo>();
    card->m_itemNameText->text = "名もなき剣";
    // The open flag is set by the click itself, but the old name is cleared only once a frame has
    // run.
    card->OnClick_editName();
    EXPECT_TRUE(card->m_openKeyBord);
    host().Step();
    EXPECT_EQ(card->m_itemNameText->text, "") << "renaming starts empty";
    // Thirteen kana and a tag are typed. The limit of 11 keeps the text up to さ and drops the last
    // two kana and the tag.
    host().TypeText("あいうえおかきくけこさしす<b>");
    host().Step(2);
    EXPECT_EQ(card->m_itemNameText->text, "あいうえおかきくけこさ") << "11 characters at most";
    // Return ends the renaming, and the shortened name must survive the closing.
    host().PressKey(engine::KeyCode::Return);
    host().Step(2);
    EXPECT_FALSE(card->m_openKeyBord);
    EXPECT_EQ(card->m_itemNameText->text, "あいうえおかきくけこさ");

    // Done with nothing typed: a name from the sword-name table.
    card->OnClick_editName();
    host().Step();
    host().PressKey(engine::KeyCode::Return);
    host().Step(2);
    EXPECT_FALSE(card->m_openKeyBord);
    const auto& names = GameCommonTables::NAME_RANDOM_SWORD_NEW;
    // The name is drawn at random, so the test asks only whether it is in the table and prints it
    // on a failure.
    EXPECT_NE(std::find(names.begin(), names.end(), card->m_itemNameText->text), names.end())
        << card->m_itemNameText->text;

    // The text is emptied first, so a name found afterwards must come from OnClick_changeName,
    // which works without the keyboard.
    card->m_itemNameText->text.clear();
    card->OnClick_changeName();
    EXPECT_NE(std::find(names.begin(), names.end(), card->m_itemNameText->text), names.end());
}

// The two calls read their number differently. For the holy marks it is an index that leaves a
// single mark on, for the rust marks a count that turns on the first ones.
TEST_F(ItemCards, HolyAndRustMarkRows) {
    auto* card = LooseCard("Prefab/UI/ItemNode_new")->GetComponent<ItemUIInfo>();
    engine::Scene& s = host().scene();
    for (int i = 0; i < 5; ++i)
        card->m_holyRateMark.emplace_back(s.CreateGameObject("Holy" + std::to_string(i)));
    for (int i = 0; i < 3; ++i) {
        card->m_rustRateMark.emplace_back(s.CreateGameObject("Rust" + std::to_string(i)));
        // Rust marks start switched off and holy marks stay on as created, so both turning on and
        // turning off can be observed.
        card->m_rustRateMark.back()->SetActive(false);
    }
    // Collects the indices of the holy marks that are on, so one comparison covers all five.
    auto shownHoly = [&] {
        std::vector<int> on;
        for (int i = 0; i < 5; ++i)
            if (card->m_holyRateMark[static_cast<size_t>(i)]->activeSelf()) on.push_back(i);
        return on;
    };
    card->ActiveHolyRateMark(-1);
    EXPECT_EQ(shownHoly(), (std::vector<int>{0, 1, 2, 3, 4})) << "-1 changes nothing";
    card->ActiveHolyRateMark(2);
    EXPECT_EQ(shownHoly(), std::vector<int>{2});
    // With five marks the last index is 4, so 5 is the first value outside. Mark 2 must stay on,
    // which shows that the call returns before it clears anything.
    card->ActiveHolyRateMark(5);
    EXPECT_EQ(shownHoly(), std::vector<int>{2}) << "past the marks changes nothing";

    card->ActiveAllRustRateMark(3);
    for (const auto& mark : card->m_rustRateMark)
        EXPECT_FALSE(mark->activeSelf()) << "as many as the marks is already too many";
    // 2 turns on marks 0 and 1 and leaves mark 2 off, so the largest count that has an effect is
    // one less than the number of marks.
    card->ActiveAllRustRateMark(2);
    EXPECT_TRUE(card->m_rustRateMark[0]->activeSelf());
    EXPECT_TRUE(card->m_rustRateMark[1]->activeSelf());
    EXPECT_FALSE(card->m_rustRateMark[2]->activeSelf());
}

TEST_F(ItemCards, DestroyShrinksTheCardAwayAndTheLegendControlGoes) {
    engine::GameObject* obj = LooseCard("Prefab/UI/ItemNode_new");
    auto* card = obj->GetComponent<ItemUIInfo>();
    engine::GameObject* legend = host().scene().CreateUIObject("Legend", obj->transform());
    // The card's m_objects list is what links it to the control: the legend is hidden because it
    // is in there.
    card->m_objects.emplace_back(legend);
    // Sounds played while the scene was set up would still be in the log, so it is cleared before
    // the call under test.
    engine::AudioSystem::nullOutput()->ClearLog();
    card->OpenWordCreateLayer(card);
    host().StepSeconds(0.3f);
    EXPECT_FALSE(legend->activeSelf());
    const auto& played = engine::AudioSystem::nullOutput()->played();
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played.back().clip, cw.audio->SE[static_cast<int>(AudioManager::ID_SE::MENU_OK)]->name);

    // The reference turns empty once the object is destroyed, which the raw pointer cannot show.
    // It must be taken while the card still exists.
    engine::Ref<engine::GameObject> ref = obj;
    card->OnClick_destroy();
    // The card is checked halfway: after 0.1 s it still exists but is already smaller than full
    // size. After 0.4 s in total it is gone.
    host().StepSeconds(0.1f);
    ASSERT_TRUE(ref);
    EXPECT_LT(ref->transform()->localScale().x, 1.0f);
    host().StepSeconds(0.3f);
    EXPECT_FALSE(ref);
}

// Food and other items use different card objects and different sounds, so one case of each is
// run, the second also with a rare mark.
TEST_F(ItemCards, PickUpCardFloatsOverThePlayerAndFades) {
    struct Case {
        const char* name;
        T kind;
        bool rare;
        const char* card;
        AudioManager::ID_SE sound;
    };
    const Case cases[] = {
        {.name = "food",
         .kind = T::FRUIT,
         .rare = false,
         .card = "ItemNodeCanvasFood",
         .sound = AudioManager::ID_SE::HI_GROWUP},
        {.name = "rare stone",
         .kind = T::STONE,
         .rare = true,
         .card = "ItemNodeCanvas",
         .sound = AudioManager::ID_SE::ITEM_GET},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Item item;
        item.Setup(c.kind, W::NONE);
        if (c.rare) item.m_rareItemIdx = 1;
        // The log is cleared for each case, so the first entry below belongs to this card and not
        // to the previous one.
        engine::AudioSystem::nullOutput()->ClearLog();
        GameUtility::SetItemCardInWorld(item, glm::vec3(4.0f, 1.0f, -2.0f));
        engine::Ref<engine::GameObject> obj = host().Find(c.card);
        // The card exists as soon as the call returns, before any frame has run. Everything after
        // this reads through the reference.
        ASSERT_TRUE(obj);
        // This is a reference to the log and not a copy, so it also sees the sound played during
        // the step that follows.
        const auto& played = engine::AudioSystem::nullOutput()->played();
        host().Step();
        ASSERT_FALSE(played.empty());
        EXPECT_EQ(played.front().clip, cw.audio->SE[static_cast<int>(c.sound)]->name);
        // The card hangs 3 above the given point and 1 further along z: (4, 1, -2) becomes (4, 4,
        // -1).
        EXPECT_EQ(obj->transform()->position(), glm::vec3(4.0f, 4.0f, -1.0f));
        EXPECT_EQ(obj->Find("Image")->GetComponent<engine::ui::Image>()->sprite,
                  cw.Texture(item.m_texPath()));
        EXPECT_EQ(Shown(obj->Find("RareMark")), c.rare);
        // A raw pointer into the card, valid only while the card lives. That is why obj is
        // asserted again before the later read of alpha.
        auto* group = obj->GetComponent<engine::ui::CanvasGroup>();
        EXPECT_LT(group->alpha, 1.0f) << "fading in";
        // Frames of 0.1 s: in by 0.2 s, out from 0.4 s, gone at 0.6 s.
        host().Step(2);
        EXPECT_FLOAT_EQ(group->alpha, 1.0f);
        host().Step(2);
        ASSERT_TRUE(obj);
        EXPECT_LT(group->alpha, 1.0f) << "fading out";
        // Three more frames make 0.8 s in all, well past the end of the fade at 0.6 s.
        host().Step(3);
        EXPECT_FALSE(obj) << "gone once faded";
    }
}

// The height is 130 for every full row of four plus one more row: 3 items give 0 + 1 rows and 130,
// 4 give 1 + 1 and 260, 8 give 2 + 1 and 390. A full last row therefore already has an empty one
// below it.
TEST_F(ItemCards, ContentHeightFollowsTheRowsOfFour) {
    const std::pair<int, float> cases[] = {{0, 130.0f}, {3, 130.0f}, {4, 260.0f}, {5, 260.0f}, {8, 390.0f}};
    engine::RectTransform* content = cw.itemLayer->m_itemNodeParent->rectTransform();
    // The width is remembered up front because fitting may change only the height.
    const float width = content->sizeDelta.x;
    for (const auto& [n, height] : cases) {
        SCOPED_TRACE(n);
        cw.itemLayer->FitScrollViewSize(n);
        EXPECT_FLOAT_EQ(content->sizeDelta.y, height);
        EXPECT_FLOAT_EQ(content->sizeDelta.x, width);
    }
}

// Weapons and other things are carried alternately, so the sort has to move something. The spear
// comes before the holy sword, and the stone, branch and straw follow in the order they were
// carried.
TEST_F(ItemCards, SortByWeaponPutsWeaponsFirstInTheirOrder) {
    const uint32_t stone = cw.Carry(T::STONE, W::NONE);
    const uint32_t spear = cw.Carry(T::WEAPON, W::SPEAR_001);
    const uint32_t branch = cw.Carry(T::BLANCH, W::NONE);
    const uint32_t holy = cw.Carry(T::WEAPON, W::SWORD_HOLY_001);
    const uint32_t wara = cw.Carry(T::WARA, W::NONE);
    // The sort rearranges the item service's own list and not just the cards, so the order is read
    // back from there.
    cw.itemLayer->SortByWeapon();
    std::vector<uint32_t> order;
    for (const Item& item : cw.items->GetHaveItemList())
        order.push_back(item.m_itemUniqID);
    EXPECT_EQ(order, (std::vector<uint32_t>{spear, holy, stone, branch, wara}));
}

} // namespace
