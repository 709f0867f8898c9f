// A whole first day played by touch alone on the real main scene: the title's start, the first
// tutorial, a walk to a stone and a branch, the item screen, a spear crafted on the board and held,
// a walk to a wolf that the attack button kills, a walk home, a ration, sleep, and day 2. The test
// only steers the stick and taps buttons by path; it reads the game to know where to steer.
//
// What it does is also written down as an input script, tests/scenario/scripts/first-day.txt, that a
// player replays in the window (see its head) and that the second test plays back headless. After a
// change that moves the day's timings, write it anew with
//   DRIFTBLADE_WRITE_FIRST_DAY=tests/scenario/scripts/first-day.txt build/dev/tests/scenario_tests --gtest_filter='PlayableRunScenario.FromTheTitle*'
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <glm/geometric.hpp>

#include "MainSceneRun.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/characters/CharaBase.h"
#include "game/characters/EnemyAI.h"
#include "game/characters/EnemyManager.h"
#include "game/core/ui/ItemUIInfo.h"
#include "game/items/CraftManager.h"
#include "game/items/ItemManager.h"
#include "game/items/ItemPopManager.h"
#include "game/items/WorldItem.h"
#include "game/world/HomeManager.h"
#include "game/world/NextDayInfoLayer.h"

namespace {
using T = Item::TYPE_ITEM;

const std::string kButtons = "Canvas/GameUI/Buttons/";
const std::string kCards = "Canvas/ItemLayer/Panel/ItemScroll/Content/";
const std::string kBoard = "Canvas/CraftLayer/Board/";
// Where the thumb rests for the stick: clear of every button.
const glm::vec2 kStick(250.0f, 400.0f);
constexpr float kStickReach = 160.0f;

const char* const kScriptHead =
    "# A first day by touch alone: gather a stone and a branch, craft a spear, kill a wolf with the\n"
    "# attack button, eat a ration at home, sleep, wake on day 2. Written by PlayableRunScenarioTest.\n"
    "# In the window:  build/release/driftblade --scene MainScene --fixed-dt 0.05 --seed 12345 \\\n"
    "#                     --script tests/scenario/scripts/first-day.txt\n"
    "# (add --size 1080x1920 for the larger window); screenshots land in out/first-day/.\n";

// Plays the day through the host and writes down every touch as an input-script line, at the frame
// the game sees it.
class PlayableRun {
public:
    explicit PlayableRun(MainSceneRun& _run)
        : m_run(_run), m_hub(_run.hub), m_frame0(engine::Time::frameCount) {}

    int Frame() const { return engine::Time::frameCount - m_frame0; }
    void Line(const std::string& _command) { m_script << Frame() << ' ' << _command << '\n'; }
    static std::string Point(const glm::vec2& _p) {
        std::ostringstream out;
        out.precision(1);
        out << std::fixed << _p.x << ' ' << _p.y;
        return out.str();
    }
    bool Tap(const std::string& _path) {
        if (!Shown(_path)) return false;
        Line("tap-path " + _path);
        return m_run.host.Tap(_path);
    }
    void Press(const glm::vec2& _at) {
        Line("down " + Point(_at));
        m_run.Press(0, _at);
    }
    void Move(const glm::vec2& _to) {
        Line("move " + Point(_to));
        m_run.Move(0, _to);
    }
    void Release() {
        Line("up");
        m_run.Release(0);
    }
    void Shot(const std::string& _name) { Line("screenshot out/first-day/" + _name + ".png"); }
    std::string Script() const {
        return kScriptHead + m_script.str() + std::to_string(Frame() + 30) + " quit\n";
    }

    bool Shown(const std::string& _path) const {
        engine::GameObject* obj = m_run.host.Find(_path);
        return obj && obj->activeInHierarchy();
    }
    // Taps the button once it shows, within _seconds.
    bool TapWhenShown(const std::string& _path, float _seconds = 10.0f) {
        const int frames = static_cast<int>(_seconds / MainSceneRun::kFrame);
        if (!m_run.host.RunUntil([&] { return Shown(_path); }, frames)) return false;
        // Pop-ins scale up from nothing; let them reach a size a finger can hit.
        m_run.host.StepSeconds(0.5f);
        return Tap(_path);
    }
    // The one-time tutorials of a launch, answered when they are open.
    void AnswerIfOpen(const std::string& _tutorial) {
        if (!m_run.host.Find(_tutorial + "/OK")) return;
        m_run.host.StepSeconds(0.5f);
        Tap(_tutorial + "/OK");
        m_run.host.StepSeconds(0.3f);
    }

    glm::vec3 PlayerPos() const { return m_hub->Player->transform()->position(); }
    static float Flat(const glm::vec3& _d) { return glm::length(glm::vec2(_d.x, _d.z)); }

    // Steers the stick toward wherever _target says until _arrived holds; the finger is lifted after.
    template <class Target, class Arrived> bool Walk(Target _target, Arrived _arrived, int _maxFrames) {
        Press(kStick);
        m_run.host.Step();
        bool ok = false;
        for (int i = 0; i < _maxFrames; ++i) {
            if (_arrived()) {
                ok = true;
                break;
            }
            const glm::vec3 d = _target() - PlayerPos();
            const glm::vec2 dir = Flat(d) > 0.01f ? glm::normalize(glm::vec2(d.x, d.z)) : glm::vec2(0.0f);
            Move(kStick + kStickReach * dir);
            m_run.host.Step();
        }
        Release();
        m_run.host.Step();
        return ok;
    }
    // Walks onto the nearest starter item of that kind until it is carried.
    bool Gather(T _type) {
        ItemManager* items = m_hub->m_itemManager.Get();
        engine::Ref<WorldItem> item;
        float best = 1e9f;
        for (const auto& ref : m_hub->m_ItemPopManager->GetPopItemByIsland().at(12))
            if (ref && ref->m_item.m_itemType == _type &&
                Flat(ref->transform()->position() - PlayerPos()) < best) {
                best = Flat(ref->transform()->position() - PlayerPos());
                item = ref;
            }
        if (!item) return false;
        const glm::vec3 at = item->transform()->position();
        return Walk([at] { return at; }, [&] { return items->GetItemByType(_type) != nullptr; }, 600);
    }

    MainSceneRun& m_run;
    GameCommonManager* m_hub;
    int m_frame0;
    std::ostringstream m_script;
};

TEST(PlayableRunScenario, FromTheTitleToDayTwoByTouchAlone) {
    // A new install without a backend, as a first launch in the window may be.
    MainSceneRun run({.termsAccepted = false, .online = false});
    GameCommonManager* hub = run.hub;
    PlayableRun play(run);
    ItemManager* items = hub->m_itemManager.Get();
    run.host.Step(2);

    // The terms, then the title's word that it plays offline.
    ASSERT_TRUE(play.TapWhenShown("Canvas/AgreementLayer/AgreementPopup/OK", 5.0f));
    ASSERT_TRUE(play.TapWhenShown("Canvas/GeneralPopup_oneBtn/OK", 10.0f));

    // The title's start, then the first tutorial once the run has started.
    ASSERT_TRUE(play.TapWhenShown("Canvas/OpeningLayer/TouchStart", 5.0f));
    ASSERT_TRUE(play.TapWhenShown("Canvas/Tutorial_HP/OK", 30.0f));
    run.host.StepSeconds(1.0f);
    ASSERT_FALSE(hub->IsGamePause());

    // A stone and a branch from the home beach, and the rations for the night.
    ASSERT_TRUE(play.Gather(T::STONE));
    ASSERT_TRUE(play.Gather(T::BLANCH));
    ASSERT_TRUE(play.Gather(T::HOME_MEATS));
    play.AnswerIfOpen("Canvas/Tutorial_meat");
    ASSERT_FALSE(hub->IsGamePause());
    const uint32_t stoneID = items->GetItemByType(T::STONE)->m_itemUniqID;

    // The item screen, its tutorials, and the stone and the branch onto the craft board: a tap
    // selects a card, a second tap on it puts it on the board.
    ASSERT_TRUE(play.TapWhenShown(kButtons + "ItemButtonGroup/ItemButton"));
    play.AnswerIfOpen("Canvas/Tutorial_item_1");
    play.AnswerIfOpen("Canvas/Tutorial_item");
    ASSERT_TRUE(hub->IsGamePause());
    run.host.StepSeconds(0.5f);
    play.Shot("1-item-screen");
    CraftManager* craft = hub->m_craftManager.Get();
    for (T kind : {T::STONE, T::BLANCH}) {
        SCOPED_TRACE(static_cast<int>(kind));
        int card = -1;
        for (int i = 0; i < 16 && card < 0; ++i) {
            engine::GameObject* obj = run.host.Find(kCards + "Card" + std::to_string(i));
            auto* info = obj ? obj->GetComponent<ItemUIInfo>() : nullptr;
            if (info && info->m_item.m_itemType == kind) card = i;
        }
        ASSERT_GE(card, 0);
        const int before = craft->putNum;
        const std::string button = kCards + "Card" + std::to_string(card) + "/Button";
        ASSERT_TRUE(play.Tap(button));
        run.host.StepSeconds(0.3f);
        ASSERT_TRUE(play.Tap(button));
        run.host.StepSeconds(0.3f);
        ASSERT_EQ(craft->putNum, before + 1);
    }

    play.Shot("2-craft-board");

    // The random merge, its result card, and the card's OK: the spear is made and held.
    ASSERT_TRUE(play.TapWhenShown(kBoard + "MergeRandButton"));
    const std::string cardOK = "Canvas/ItemInfo_complete/CloseButton";
    ASSERT_TRUE(run.host.RunUntil([&] { return play.Shown(cardOK); }, 200));
    run.host.StepSeconds(1.5f);
    play.Shot("3-result-card");
    ASSERT_TRUE(play.Tap(cardOK));
    ASSERT_TRUE(run.host.RunUntil([&] { return !craft->IsCrafting(); }, 200));
    const Item* spear = items->GetPlayerEquipItem();
    ASSERT_TRUE(spear);
    EXPECT_EQ(spear->m_weaponType, Item::TYPE_WEAPON::SPEAR_001);
    EXPECT_EQ(spear->m_itemUniqID, stoneID) << "the result keeps its first input's id";
    EXPECT_FALSE(items->GetItemByType(T::STONE));
    EXPECT_FALSE(items->GetItemByType(T::BLANCH));
    ASSERT_TRUE(play.TapWhenShown("Canvas/ItemLayer/Panel/CloseButton"));
    run.host.StepSeconds(0.5f);
    ASSERT_FALSE(hub->IsGamePause());
    ASSERT_TRUE(hub->GetPlayer()->IsEquipWeapon());

    // The nearest wolf, across the shallows, and the attack button until it falls.
    engine::Ref<EnemyAI> wolf;
    float best = 1e9f;
    for (const auto& e : hub->m_enemyManager->GetEnemyList())
        if (e && e->m_enemyType == EnemyAI::TYPE_ENEMY::WOLF &&
            PlayableRun::Flat(e->transform()->position() - play.PlayerPos()) < best) {
            best = PlayableRun::Flat(e->transform()->position() - play.PlayerPos());
            wolf = e;
        }
    ASSERT_TRUE(wolf);
    auto wolfAt = [&] { return wolf ? wolf->transform()->position() : play.PlayerPos(); };
    ASSERT_TRUE(play.Walk(
        wolfAt, [&] { return !wolf || PlayableRun::Flat(wolfAt() - play.PlayerPos()) < 3.0f; }, 900));
    bool fell = false;
    for (int i = 0; i < 120 && !fell; ++i) {
        play.Tap(kButtons + "AttackButton");
        run.host.StepSeconds(0.25f);
        fell = !wolf || wolf->IsDeath();
        if (!fell && PlayableRun::Flat(wolfAt() - play.PlayerPos()) > 3.0f)
            play.Walk(
                wolfAt, [&] { return !wolf || PlayableRun::Flat(wolfAt() - play.PlayerPos()) < 2.5f; }, 200);
    }
    ASSERT_TRUE(fell) << "the wolf still stands";
    ASSERT_FALSE(hub->GetPlayer()->m_isDeath);

    // Home through the doorway; the house's tutorial, a ration, sleep, the night's skip, day 2.
    HomeManager* home = hub->m_homeManager.Get();
    const glm::vec3 door = home->transform()->position();
    ASSERT_TRUE(play.Walk([door] { return door; }, [&] { return home->m_isInHouse; }, 1500));
    ASSERT_TRUE(run.host.RunUntil([&] { return hub->IsGamePause(); }, 60));
    run.host.StepSeconds(0.5f);
    play.AnswerIfOpen("Canvas/Tutorial_home");
    ASSERT_TRUE(run.host.RunUntil([&] { return play.Shown(kButtons + "MeatButton"); }, 100));
    run.host.StepSeconds(0.5f);
    play.Shot("4-house-buttons");
    ASSERT_TRUE(play.Tap(kButtons + "MeatButton"));
    ASSERT_TRUE(home->m_canSleep);
    ASSERT_TRUE(play.TapWhenShown(kButtons + "SleepButton"));
    NextDayInfoLayer* night = hub->m_nextDayInfoLayer.Get();
    ASSERT_TRUE(night->IsRunning());
    run.host.StepSeconds(5.0f);
    play.Shot("5-next-day");
    // The skip answers once the night's talk lets it; a player taps until it does.
    const std::string skip = "Canvas/NextDayInfoLayer/SkipButton";
    for (int i = 0; i < 60 && hub->IsGamePause(); ++i) {
        if (play.Shown(skip)) play.Tap(skip);
        run.host.StepSeconds(0.5f);
    }
    EXPECT_FALSE(night->IsRunning());
    EXPECT_EQ(hub->m_passDay, 2);
    ASSERT_FALSE(hub->IsGamePause());
    EXPECT_FALSE(home->m_isInHouse);
    EXPECT_FALSE(hub->GetPlayer()->m_isDeath);
    EXPECT_TRUE(items->GetPlayerEquipItem()) << "the spear is still in hand in the morning";
    if (const char* out = std::getenv("DRIFTBLADE_WRITE_FIRST_DAY")) std::ofstream(out) << play.Script();
}

// The written-down day, played back from its file as the window would play it.
TEST(PlayableRunScenario, TheFirstDayScriptReachesDayTwo) {
    std::ifstream in(std::string(DRIFTBLADE_SCENARIO_SCRIPTS) + "/first-day.txt");
    ASSERT_TRUE(in) << "the script is missing";
    std::stringstream lines;
    lines << in.rdbuf();
    MainSceneRun run({.termsAccepted = false, .online = false});
    GameCommonManager* hub = run.hub;
    // Beasts alive on day 1, to see the wolf fall.
    size_t most = 0;
    size_t least = 1000;
    ASSERT_TRUE(run.PlayScript(lines.str(), -1, [&](int) {
        if (hub->m_passDay != 1 || hub->m_startStep < 13) return;
        const size_t alive = hub->m_enemyManager->GetEnemyList().size();
        most = std::max(most, alive);
        least = std::min(least, alive);
    }));
    EXPECT_LT(least, most) << "a beast fell on day 1";
    EXPECT_EQ(hub->m_passDay, 2);
    EXPECT_FALSE(hub->IsGamePause());
    EXPECT_FALSE(hub->GetPlayer()->m_isDeath);
    const Item* spear = hub->m_itemManager->GetPlayerEquipItem();
    ASSERT_TRUE(spear);
    EXPECT_EQ(spear->m_weaponType, Item::TYPE_WEAPON::SPEAR_001);
}

} // namespace
