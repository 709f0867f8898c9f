/*
 * Turns script text into a list of commands sorted by frame and plays them into an InputCollector.
 * Parse cuts each line into words with the string_view helpers, gathers the commands and sorts
 * them; Feed then looks up one frame's commands and translates them into collector calls. The
 * lookup is a binary search, so whatever changes the list has to keep it sorted, with commands of
 * the same frame in script order. Commands are handed out as pointers into the list, which hold
 * only until the script is parsed, loaded or added to again.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <limits>
#include <sstream>

namespace engine {

namespace {

std::string_view Trim(std::string_view s) {
    // Carriage returns count as blanks so that scripts with CRLF line ends parse; Load reads in
    // binary and leaves them in.
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Splits off the next space-separated word.
std::string_view NextWord(std::string_view& s) {
    s = Trim(s);
    // At the end of the line the word is empty and s becomes empty, so callers detect a missing
    // word by an empty result. With "12  tap 5" the word is "12" and s keeps "  tap 5", whose
    // leading blanks the next call trims.
    const size_t end = s.find_first_of(" \t");
    std::string_view w = s.substr(0, end);
    s = end == std::string_view::npos ? std::string_view{} : s.substr(end);
    return w;
}

// The whole word has to be a number: "12x" fails because parsing stops before its end, and a value
// too large for T fails through the error code. Since "12x" still writes 12 to out, callers must
// not use out after false.
template <class T> bool ParseNumber(std::string_view w, T& out) {
    if (w.empty()) return false;
    const auto r = std::from_chars(w.data(), w.data() + w.size(), out);
    return r.ec == std::errc{} && r.ptr == w.data() + w.size();
}

bool ParsePoint(std::string_view& rest, glm::vec2& out) {
    // The && fixes the order, so x takes the first word and y the second.
    return ParseNumber(NextWord(rest), out.x) && ParseNumber(NextWord(rest), out.y);
}

// An optional trailing finger id; absent means the mouse (0). A word that is no number is left for the
// caller to report as unexpected text.
bool ParseFinger(std::string_view& rest, int& out) {
    // Works on a copy so that rest moves on only when the word looks like a number. A leading
    // minus counts as one, which lets "-1" fail the range check instead of passing as unexpected
    // text.
    std::string_view peek = rest;
    const std::string_view w = NextWord(peek);
    if (w.empty() || !(w.front() == '-' || (w.front() >= '0' && w.front() <= '9'))) return true;
    rest = peek;
    return ParseNumber(w, out) && out >= 0 && out <= InputScript::kMaxFinger;
}

// Stable by frame. Scripts are mostly written in frame order; otherwise frame and position are
// sorted as plain numbers and each command is moved once.
std::vector<ScriptCommand> SortedByFrame(std::vector<ScriptCommand> _commands) {
    const auto byFrame = [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; };
    if (std::is_sorted(_commands.begin(), _commands.end(), byFrame)) return _commands;
    // std::sort is not stable, but the position as second member breaks ties in script order:
    // frames 5, 2, 5 become (5,0), (2,1), (5,2) and sort to (2,1), (5,0), (5,2).
    std::vector<std::pair<int, uint32_t>> order;
    order.reserve(_commands.size());
    for (size_t i = 0; i < _commands.size(); ++i)
        order.emplace_back(_commands[i].frame, static_cast<uint32_t>(i));
    std::sort(order.begin(), order.end());
    std::vector<ScriptCommand> sorted;
    sorted.reserve(_commands.size());
    for (const auto& [frame, index] : order)
        sorted.push_back(std::move(_commands[index]));
    return sorted;
}

} // namespace

// Names match exactly, including case. None stands for an unknown name, and a new KeyCode needs an
// entry in this table before scripts can use it.
KeyCode InputScript::KeyFromName(std::string_view n) {
    struct Entry {
        std::string_view name;
        KeyCode key;
    };
    static constexpr Entry table[] = {
        {"Up", KeyCode::UpArrow},
        {"Down", KeyCode::DownArrow},
        {"Left", KeyCode::LeftArrow},
        {"Right", KeyCode::RightArrow},
        {"Escape", KeyCode::Escape},
        {"LeftShift", KeyCode::LeftShift},
        {"RightShift", KeyCode::RightShift},
        {"Space", KeyCode::Space},
        {"Return", KeyCode::Return},
        {"Backspace", KeyCode::Backspace},
        {"S", KeyCode::S},
        {"G", KeyCode::G},
    };
    for (const auto& e : table)
        if (e.name == n) return e.key;
    return KeyCode::None;
}

bool InputScript::Parse(std::string_view text, std::string& error) {
    // Filled locally and moved into m_commands only after the last line has parsed, which is what
    // keeps the old script intact on failure.
    std::vector<ScriptCommand> parsed;
    // A command a line, drags aside: the vector grows while a drag spells itself out only.
    parsed.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    int lineNo = 0;
    while (!text.empty()) {
        const size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        // Counted before blank and comment lines are skipped, so that error messages give the line
        // number of the text itself.
        ++lineNo;
        // The cut happens before the verb is known, so it applies inside arguments too: "text a#b"
        // types just "a".
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        line = Trim(line);
        if (line.empty()) continue;

        auto fail = [&](std::string_view why) {
            error = "script line " + std::to_string(lineNo) + ": " + std::string(why);
            return false;
        };
        ScriptCommand c;
        std::string_view rest = line;
        if (!ParseNumber(NextWord(rest), c.frame) || c.frame < 0) return fail("expected a frame number");
        const std::string_view verb = NextWord(rest);
        using K = ScriptCommand::Kind;
        if (verb == "down" || verb == "move" || verb == "tap") {
            c.kind = verb == "down" ? K::Down : verb == "move" ? K::Move : K::Tap;
            if (!ParsePoint(rest, c.point)) return fail("expected X Y");
            if (!ParseFinger(rest, c.finger)) return fail("expected a finger id from 0 to 31");
        } else if (verb == "click") {
            c.kind = K::Click;
            if (!ParsePoint(rest, c.point)) return fail("expected X Y");
        } else if (verb == "up") {
            c.kind = K::Up;
            if (!ParseFinger(rest, c.finger)) return fail("expected a finger id from 0 to 31");
        } else if (verb == "drag") {
            glm::vec2 from, to;
            int frames = 0;
            if (!ParsePoint(rest, from) || !ParsePoint(rest, to)) return fail("expected X0 Y0 X1 Y1 FRAMES");
            if (!ParseNumber(NextWord(rest), frames) || frames < 1 || frames > kMaxDragFrames)
                return fail("expected a frame count of at least 1 and at most " +
                            std::to_string(kMaxDragFrames));
            // The up command falls on frame + frames + 1, which has to fit in an int. The
            // subtraction is on the side of the limit so that the check itself cannot overflow;
            // frames is already known to be at most kMaxDragFrames.
            if (c.frame > std::numeric_limits<int>::max() - frames - 1)
                return fail("the drag ends past the last frame");
            if (!ParseFinger(rest, c.finger)) return fail("expected a finger id from 0 to 31");
            // Checked here as well because a drag leaves through continue and never reaches the
            // common check below.
            if (!Trim(rest).empty()) return fail("unexpected text after the command");
            // Spelled out here, so the frames the touch sees are plain in commands().
            const size_t needed = parsed.size() + static_cast<size_t>(frames) + 2;
            // Growing to at least twice the capacity keeps a script of many drags from
            // reallocating and moving all its commands on every one.
            if (needed > parsed.capacity()) parsed.reserve(std::max(needed, 2 * parsed.capacity()));
            auto add = [&](K _kind, int _frame, glm::vec2 _point) {
                ScriptCommand& step = parsed.emplace_back();
                step.kind = _kind;
                step.frame = _frame;
                step.point = _point;
                step.finger = c.finger;
            };
            add(K::Down, c.frame, from);
            // "10 drag 0 0 60 0 3" gives a down at frame 10, moves to x 20, 40 and 60 at frames
            // 11, 12 and 13, and an up at frame 14. The last factor is 1, so the touch arrives at
            // the end point.
            for (int i = 1; i <= frames; ++i)
                add(K::Move, c.frame + i,
                    from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
            add(K::Up, c.frame + frames + 1, glm::vec2(0.0f));
            continue;
        } else if (verb == "hold" || verb == "release" || verb == "press") {
            c.kind = verb == "hold" ? K::Hold : verb == "release" ? K::Release : K::Press;
            // A missing key name reads as an empty word, matches no entry and is reported as
            // unknown too.
            c.key = KeyFromName(NextWord(rest));
            if (c.key == KeyCode::None) return fail("unknown key");
        } else if (verb == "text" || verb == "tap-path" || verb == "screenshot" || verb == "window-shot") {
            c.kind = verb == "text"         ? K::Text
                     : verb == "tap-path"   ? K::TapPath
                     : verb == "screenshot" ? K::Screenshot
                                            : K::WindowShot;
            // Takes the rest of the line, inner spaces included, then empties rest so that the
            // check for unexpected text passes.
            c.arg = std::string(Trim(rest));
            rest = {};
            if (c.arg.empty()) return fail("expected an argument");
        } else if (verb == "backspace") {
            c.kind = K::Backspace;
        } else if (verb == "quit") {
            c.kind = K::Quit;
        } else {
            return fail("unknown command '" + std::string(verb) + "'");
        }
        // Also catches a word that ParseFinger left alone, such as the x in "5 tap 10 20 x".
        if (!Trim(rest).empty()) return fail("unexpected text after the command");
        parsed.push_back(std::move(c));
    }
    m_commands = SortedByFrame(std::move(parsed));
    return true;
}

bool InputScript::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read script " + file.string();
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    // The temporary string lives until Parse returns, which is enough because commands keep their
    // own copy of an argument. An empty file gives an empty script and succeeds.
    return Parse(ss.str(), error);
}

std::vector<const ScriptCommand*> InputScript::CommandsAt(int frame) const {
    std::vector<const ScriptCommand*> out;
    auto it = std::lower_bound(m_commands.begin(), m_commands.end(), frame,
                               [](const ScriptCommand& c, int f) { return c.frame < f; });
    for (; it != m_commands.end() && it->frame == frame; ++it)
        out.push_back(&*it);
    return out;
}

int InputScript::LastFrame() const {
    // The list is sorted, so the last command has the highest frame; -1 for an empty script makes
    // LastFrame() + 1 the number of frames it spans.
    return m_commands.empty() ? -1 : m_commands.back().frame;
}

void InputScript::Add(const ScriptCommand& c) {
    // upper_bound puts the new command behind those of the same frame: adding frame 3 to 1, 3, 3,
    // 7 inserts it just before the 7.
    auto it = std::upper_bound(m_commands.begin(), m_commands.end(), c.frame,
                               [](int f, const ScriptCommand& x) { return f < x.frame; });
    m_commands.insert(it, c);
}

InputScript::Fed InputScript::Feed(int frame, InputCollector& input, const LocatePath& locate) const {
    using K = ScriptCommand::Kind;
    Fed fed;
    for (const ScriptCommand* c : CommandsAt(frame)) {
        switch (c->kind) {
        case K::Down:
            input.TouchDown(c->finger, c->point);
            break;
        case K::Move:
            input.TouchMove(c->finger, c->point);
            break;
        case K::Up:
            input.TouchUp(c->finger);
            break;
        case K::Tap:
            // Both events come before the next frame; the collector spreads them out, showing
            // Began in that frame and Ended in the one after.
            input.TouchDown(c->finger, c->point);
            input.TouchUp(c->finger);
            break;
        case K::TapPath: {
            // Located at feed time, before the frame runs, so the target is where the element
            // stood after the previous frame. An empty locate function counts as having no scene.
            const TapTarget target = locate ? locate(c->arg) : TapTarget{.miss = TapTarget::Miss::NoScene};
            if (target.found()) {
                input.TouchDown(0, target.screen);
                input.TouchUp(0);
            } else {
                fed.misses.push_back("tap-path " + c->arg + ": " + target.Why());
            }
            break;
        }
        case K::Hold:
            input.KeyDown(c->key);
            break;
        case K::Release:
            input.KeyUp(c->key);
            break;
        case K::Press:
            input.KeyDown(c->key);
            input.KeyUp(c->key);
            break;
        case K::Text:
            input.Text(c->arg);
            break;
        case K::Backspace:
            input.Backspace();
            break;
        case K::Click:
        case K::Screenshot:
        case K::WindowShot:
        case K::Quit:
            fed.forHost.push_back(c);
            break;
        }
    }
    return fed;
}

} // namespace engine
