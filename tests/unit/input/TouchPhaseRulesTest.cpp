// The touch and key rules both hosts share: one table of host events between frames and what the
// frames see, played into the bare collector (what the desktop host feeds from window events) and into
// the headless host (what the game reads through Input after a real frame).
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/SceneManager.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/input/Input.h"
#include "engine/input/InputCollector.h"

namespace engine {
namespace {

// Plays a shared table of host events through two routes and compares what each frame shows as a
// short line of text. Each case is a list of frames: its events are applied first, then one frame
// is taken, and Describe turns the touches and held keys into the string that the table expects.
// The first test takes frames straight from a collector with NextFrame, the second steps a
// headless host and reads the Input class as a game would. Both use the same table, so a rule
// changed in one route alone fails. The last test covers how finger 0 doubles as the mouse.
const char* Name(TouchPhase p) {
    switch (p) {
    case TouchPhase::Began:
        return "began";
    case TouchPhase::Moved:
        return "moved";
    case TouchPhase::Stationary:
        return "still";
    case TouchPhase::Ended:
        return "ended";
    case TouchPhase::Canceled:
        return "canceled";
    }
    return "?";
}

// "0 began 10,20 | 1 moved 5,0+5,0": id, phase, position and, when it moved, its delta.
std::string Describe(const std::vector<Touch>& touches, const std::vector<KeyCode>& held) {
    std::string out;
    // One buffer serves every touch, as its content is appended to the result before the next
    // write. The size passed to snprintf bounds each write.
    char buf[96];
    for (const Touch& t : touches) {
        if (!out.empty()) out += " | ";
        std::snprintf(buf, sizeof buf, "%d %s %g,%g", t.fingerId, Name(t.phase), t.position.x, t.position.y);
        out += buf;
        // A touch that did not move gets no delta, so "0 still 10,20" ends there. The forced sign
        // separates position from delta: a move to (15, 18) by (5, -2) reads "15,18+5,-2".
        if (t.deltaPosition != glm::vec2(0.0f)) {
            std::snprintf(buf, sizeof buf, "%+g,%+g", t.deltaPosition.x, t.deltaPosition.y);
            out += buf;
        }
    }
    // Each key brings its own leading space, so a frame with a key and no touch reads " [esc]" and
    // the expected strings must keep that space.
    for (KeyCode k : held)
        out += k == KeyCode::Escape ? " [esc]" : k == KeyCode::S ? " [S]" : " [key]";
    return out;
}

// One step of a case. The events run before the frame is taken, and the string is the whole of
// what that frame may show, so an empty string means no touch and no key.
struct Frame {
    std::function<void(InputCollector&)> before; // host events since the last frame
    std::string sees;
};

struct Case {
    const char* name;
    std::vector<Frame> frames;
};

const std::vector<Case>& Cases() {
    using C = InputCollector;
    // Built on the first call and kept for the whole run, so the reference handed out stays valid
    // for both tests. The lambdas capture nothing and can be replayed on any collector.
    static const std::vector<Case> cases = {
        {"press, hold, move, lift",
         {{[](C& in) { in.TouchDown(0, {10, 20}); }, "0 began 10,20"},
          {[](C&) {}, "0 still 10,20"},
          {[](C& in) { in.TouchMove(0, {15, 18}); }, "0 moved 15,18+5,-2"},
          {[](C& in) { in.TouchUp(0); }, "0 ended 15,18"},
          {[](C&) {}, ""}}},
        {"a tap inside one frame shows its start, then its end",
         {{[](C& in) {
               // Both events fall before one frame, yet a frame shows a single phase per finger.
               // The start is shown first and the lift waits for the next frame, otherwise a quick
               // tap would be lost.
               in.TouchDown(0, {100, 200});
               in.TouchUp(0);
           },
           "0 began 100,200"},
          {[](C&) {}, "0 ended 100,200"},
          {[](C&) {}, ""}}},
        {"a press again before the lift was seen begins after the end",
         {{[](C& in) { in.TouchDown(0, {1, 1}); }, "0 began 1,1"},
          {[](C& in) {
               // The start at (1, 1) was already seen, so this frame can show its end. The new
               // press has to wait one frame, and it then begins at (9, 9) with no delta from the
               // old position.
               in.TouchUp(0);
               in.TouchDown(0, {9, 9});
           },
           "0 ended 1,1"},
          {[](C&) {}, "0 began 9,9"},
          {[](C&) {}, "0 still 9,9"}}},
        {"fingers keep their ids and phases apart, in id order",
         {{[](C& in) {
               // Finger 2 goes down first but is listed second, because touches are ordered by id
               // and not by arrival.
               in.TouchDown(2, {50, 50});
               in.TouchDown(0, {5, 5});
           },
           "0 began 5,5 | 2 began 50,50"},
          {[](C& in) {
               in.TouchMove(2, {60, 40});
               in.TouchDown(1, {7, 7});
           },
           "0 still 5,5 | 1 began 7,7 | 2 moved 60,40+10,-10"},
          {[](C& in) { in.TouchUp(0); }, "0 ended 5,5 | 1 still 7,7 | 2 still 60,40"},
          {[](C& in) {
               in.TouchUp(1);
               in.TouchUp(2);
           },
           "1 ended 7,7 | 2 ended 60,40"},
          {[](C&) {}, ""}}},
        {"a second down without an up is a move",
         {{[](C& in) { in.TouchDown(1, {0, 0}); }, "1 began 0,0"},
          {[](C& in) { in.TouchDown(1, {3, 4}); }, "1 moved 3,4+3,+4"}}},
        {"losing focus cancels every finger",
         {{[](C& in) {
               in.TouchDown(0, {1, 1});
               in.TouchDown(3, {2, 2});
           },
           "0 began 1,1 | 3 began 2,2"},
          {[](C& in) { in.CancelAll(); }, "0 canceled 1,1 | 3 canceled 2,2"},
          {[](C&) {}, ""}}},
        {"moves and lifts of fingers that are not down are ignored",
         {{[](C& in) {
               // Neither finger was ever down, so the move must not start a touch and the lift
               // must not produce an end.
               in.TouchMove(4, {1, 1});
               in.TouchUp(5);
           },
           ""}}},
        {"a key is held from its down to its up",
         {{[](C& in) { in.KeyDown(KeyCode::Escape); }, " [esc]"},
          {[](C&) {}, " [esc]"},
          {[](C& in) { in.KeyUp(KeyCode::Escape); }, ""}}},
        {"a key pressed and released inside one frame is held for that frame",
         {{[](C& in) {
               // The release is held back as for a tap: the key counts as held for one frame and
               // is gone in the next.
               in.KeyDown(KeyCode::S);
               in.KeyUp(KeyCode::S);
           },
           " [S]"},
          {[](C&) {}, ""}}},
    };
    return cases;
}

TEST(TouchPhaseRules, TheCollectorGivesEachFrameItsTouchesAndKeys) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        // A new collector for each case keeps fingers or keys left down by one case out of the
        // next.
        InputCollector in;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            SCOPED_TRACE("frame " + std::to_string(i));
            c.frames[i].before(in);
            const InputFrame f = in.NextFrame();
            EXPECT_EQ(Describe(f.touches, f.keysHeld), c.frames[i].sees);
        }
    }
}

TEST(TouchPhaseRules, TheHeadlessHostShowsTheGameTheSameFrames) {
    // The scene's setup function does nothing, so no game object reacts to the input. The host
    // below is created with the same name.
    SceneManager::Register("TouchPhaseRules", [](Scene&) {}, false);
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        HeadlessHost host("TouchPhaseRules", 0.1f);
        for (size_t i = 0; i < c.frames.size(); ++i) {
            SCOPED_TRACE("frame " + std::to_string(i));
            c.frames[i].before(host.input());
            host.Step();
            std::vector<KeyCode> held;
            // The headless route asks for keys one by one, so the list is rebuilt from the two
            // keys the table uses. A case with another key would need it added here.
            for (KeyCode k : {KeyCode::Escape, KeyCode::S})
                if (Input::GetKey(k)) held.push_back(k);
            EXPECT_EQ(Describe(Input::touches(), held), c.frames[i].sees);
        }
    }
}

TEST(TouchPhaseRules, TheMouseIsTouchZeroAndOtherFingersLeaveItAlone) {
    SceneManager::Register("TouchPhaseRules", [](Scene&) {}, false);
    HeadlessHost host("TouchPhaseRules", 0.1f);
    // Finger 1 goes down while no other finger is, which shows that the mouse follows id 0 and not
    // whichever finger came first.
    host.TouchDown(1, {300, 300});
    host.Step();
    EXPECT_FALSE(Input::GetMouseButton(0)) << "a second finger is no mouse button";
    host.TouchDown(0, {40, 50});
    host.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(40, 50));
    host.TouchMove(1, {310, 300});
    host.TouchUp(0);
    host.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(40, 50)) << "finger 1 does not move the mouse";
    // A lifted finger still counts in the frame that reports its end, so finger 0 and the moving
    // finger 1 make two.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
}

} // namespace
} // namespace engine
