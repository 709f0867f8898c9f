#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Splits off the next space-separated word.
std::string_view NextWord(std::string_view& s) {
    s = Trim(s);
    const size_t end = s.find_first_of(" \t");
    std::string_view w = s.substr(0, end);
    s = end == std::string_view::npos ? std::string_view{} : s.substr(end);
    return w;
}

template <class T> bool ParseNumber(std::string_view w, T& out) {
    if (w.empty()) return false;
    const auto r = std::from_chars(w.data(), w.data() + w.size(), out);
    return r.ec == std::errc{} && r.ptr == w.data() + w.size();
}

bool ParsePoint(std::string_view& rest, glm::vec2& out) {
    return ParseNumber(NextWord(rest), out.x) && ParseNumber(NextWord(rest), out.y);
}

} // namespace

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
    std::vector<ScriptCommand> parsed;
    int lineNo = 0;
    while (!text.empty()) {
        const size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++lineNo;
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
        if (verb == "down" || verb == "move" || verb == "tap" || verb == "click") {
            c.kind = verb == "down" ? K::Down : verb == "move" ? K::Move : verb == "tap" ? K::Tap : K::Click;
            if (!ParsePoint(rest, c.point)) return fail("expected X Y");
        } else if (verb == "up") {
            c.kind = K::Up;
        } else if (verb == "hold" || verb == "release" || verb == "press") {
            c.kind = verb == "hold" ? K::Hold : verb == "release" ? K::Release : K::Press;
            c.key = KeyFromName(NextWord(rest));
            if (c.key == KeyCode::None) return fail("unknown key");
        } else if (verb == "text" || verb == "tap-path" || verb == "screenshot" || verb == "window-shot") {
            c.kind = verb == "text"         ? K::Text
                     : verb == "tap-path"   ? K::TapPath
                     : verb == "screenshot" ? K::Screenshot
                                            : K::WindowShot;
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
        if (!Trim(rest).empty()) return fail("unexpected text after the command");
        parsed.push_back(std::move(c));
    }
    std::stable_sort(parsed.begin(), parsed.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
    m_commands = std::move(parsed);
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
    return m_commands.empty() ? -1 : m_commands.back().frame;
}

void InputScript::Add(const ScriptCommand& c) {
    auto it = std::upper_bound(m_commands.begin(), m_commands.end(), c.frame,
                               [](int f, const ScriptCommand& x) { return f < x.frame; });
    m_commands.insert(it, c);
}

} // namespace engine
