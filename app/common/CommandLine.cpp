/*
 * Turns the words of a command line into writes to the caller's variables. The declaring calls
 * wrap each target in a setter that holds a reference to it, and Add stores the setter with its
 * flag and help. Parse finds the option for a word and runs its setter at once, so a later word
 * overrides an earlier one, and values set before an error stay set. The targets must therefore
 * outlive the last Parse. Help reads the same stored list.
 */
#include "app/common/CommandLine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The whole word as a finite number, or nothing ("10abc", "", "nan" are refused).
std::optional<double> Number(std::string_view _text) {
    // strtod needs a terminated string, which a string_view does not promise, hence the copy.
    const std::string text(_text);
    char* end = nullptr;
    const double n = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use: for "10abc" end points at the "a", short
    // of the text's end. The empty text needs its own test, since there end equals the end of the
    // text and it would pass as 0.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(n)) return std::nullopt;
    return n;
}

} // namespace

CommandLine::CommandLine(std::string _synopsis, std::string _notes)
    : m_synopsis(std::move(_synopsis)), m_notes(std::move(_notes)) {}

CommandLine& CommandLine::Add(Option _option) {
    m_options.push_back(std::move(_option));
    return *this;
}

CommandLine& CommandLine::Text(const char* _flag, const char* _help, std::string& _out) {
    return Custom(_flag, _help, [&_out](std::string_view _value, std::string&) {
        _out = _value;
        return true;
    });
}

CommandLine& CommandLine::Path(const char* _flag, const char* _help, std::filesystem::path& _out) {
    return Custom(_flag, _help, [&_out](std::string_view _value, std::string&) {
        _out = _value;
        return true;
    });
}

// Checks range and wholeness on the double, before _set casts it. Doubles hold whole numbers of
// this size exactly, so 4294967295 is compared without rounding. "1e3" is accepted as 1000; "2.5"
// differs from its floor and is refused.
CommandLine& CommandLine::Whole(const char* _flag, const char* _help, double _min, double _max,
                                const char* _expects, std::function<void(double)> _set) {
    const std::string message = std::string(_flag).append(" expects ").append(_expects);
    return Custom(_flag, _help,
                  [_min, _max, message, set = std::move(_set)](std::string_view _value, std::string& _error) {
                      const std::optional<double> n = Number(_value);
                      if (!n || *n < _min || *n > _max || *n != std::floor(*n)) {
                          _error = message;
                          return false;
                      }
                      set(*n);
                      return true;
                  });
}

CommandLine& CommandLine::Count(const char* _flag, const char* _help, int& _out) {
    return Whole(_flag, _help, 1.0, 10000000.0, "a positive count",
                 [&_out](double _n) { _out = static_cast<int>(_n); });
}

// _out stays empty unless the flag is given, so a caller can tell "--seed 0" from no seed and
// choose its own default.
CommandLine& CommandLine::Seed(const char* _flag, const char* _help, std::optional<uint32_t>& _out) {
    return Whole(_flag, _help, 0.0, 4294967295.0, "a whole number from 0 to 4294967295",
                 [&_out](double _n) { _out = static_cast<uint32_t>(_n); });
}

CommandLine& CommandLine::Seconds(const char* _flag, const char* _help, float& _out, float _max,
                                  const char* _expects) {
    const std::string message = std::string(_flag).append(" expects ").append(_expects);
    return Custom(_flag, _help, [&_out, _max, message](std::string_view _value, std::string& _error) {
        const std::optional<double> n = Number(_value);
        // Zero is refused as well as negatives; _max itself is allowed.
        if (!n || *n <= 0.0 || *n > _max) {
            _error = message;
            return false;
        }
        _out = static_cast<float>(*n);
        return true;
    });
}

// Can only turn _out on: the caller's initial value stands when the flag is absent, and repeating
// the flag changes nothing.
CommandLine& CommandLine::Switch(const char* _flag, const char* _help, bool& _out) {
    return Add({.flag = _flag,
                .label = _flag,
                .help = _help,
                .takesValue = false,
                .set = [&_out](std::string_view, std::string&) {
                    _out = true;
                    return true;
                }});
}

CommandLine& CommandLine::Custom(const char* _flag, const char* _help, Setter _set) {
    return Add({.flag = _flag, .label = _flag, .help = _help, .takesValue = true, .set = std::move(_set)});
}

CommandLine& CommandLine::Positional(const char* _label, const char* _flag) {
    const auto option = std::find_if(m_options.begin(), m_options.end(),
                                     [_flag](const Option& _o) { return _o.flag == _flag; });
    if (option == m_options.end()) std::abort(); // a program declares its positionals after their options
    option->label = std::string(_label) + ", " + option->flag;
    // An index, not an iterator or pointer, because options added later may make the vector
    // reallocate.
    m_positionals.push_back(static_cast<size_t>(option - m_options.begin()));
    return *this;
}

// With SCENE and SECONDS declared in that order, "MainScene 30" runs the setter of --scene with
// "MainScene", then that of --seconds with "30". Flags may stand between them without using up a
// positional.
std::optional<int> CommandLine::Parse(int _argc, const char* const* _argv) const {
    size_t positional = 0;
    for (int i = 1; i < _argc; ++i) {
        const std::string_view a = _argv[i];
        // Tested before the lookup, so help needs no declared option. It ends the parse at once,
        // and words after it are not checked.
        if (a == "--help" || a == "-h") {
            std::fputs(Help().c_str(), stdout);
            return 0;
        }
        std::string error;
        // A dash makes the word an option, so a bare "-5" is reported as unknown instead of
        // filling a positional. An empty word counts as a positional.
        if (!a.empty() && a.front() == '-') {
            const auto option = std::find_if(m_options.begin(), m_options.end(),
                                             [a](const Option& _o) { return _o.flag == a; });
            if (option == m_options.end()) {
                std::fprintf(stderr, "unknown option %s (see --help)\n", _argv[i]);
                return 2;
            }
            std::string_view value;
            if (option->takesValue) {
                if (i + 1 >= _argc) {
                    std::fprintf(stderr, "%s needs a value\n", _argv[i]);
                    return 2;
                }
                // Takes the next word whatever it starts with: "--seconds -5" reaches the setter,
                // which refuses it with its own message, and "--scene --help" names a scene.
                value = _argv[++i];
            }
            if (!option->set(value, error)) {
                std::fprintf(stderr, "%s\n", error.c_str());
                return 2;
            }
        } else if (positional < m_positionals.size()) {
            if (!m_options[m_positionals[positional++]].set(a, error)) {
                std::fprintf(stderr, "%s\n", error.c_str());
                return 2;
            }
        } else {
            std::fprintf(stderr, "unexpected argument %s (see --help)\n", _argv[i]);
            return 2;
        }
    }
    return std::nullopt;
}

std::string CommandLine::Help() const {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const Option& o : m_options)
        rows.emplace_back(o.label, o.help);
    size_t width = 0;
    for (const auto& [label, help] : rows)
        width = std::max(width, label.size());
    std::string out = "usage: " + m_synopsis + "\n";
    for (const auto& [label, help] : rows) {
        // The width is that of the longest label, so the subtraction cannot go below zero. With
        // width 10, "--seed" gets 2 + 6 + 6 = 14 columns before its help, the same width + 4 that
        // continuation lines are indented by.
        std::string line = "  " + label + std::string(width - label.size() + 2, ' ');
        // Continuation lines of a help start under its first.
        for (char c : help) {
            line += c;
            if (c == '\n') line += std::string(width + 4, ' ');
        }
        out += line + "\n";
    }
    if (!m_notes.empty()) out += m_notes + "\n";
    return out;
}
