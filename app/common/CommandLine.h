#pragma once
// The command line of both programs: each option is declared once with its help, parsed the same way
// in the window and without one, and the help is written from the same declarations.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CommandLine {
public:
    // `synopsis` is the usage line(s) after "usage: "; `notes` follows the list of options.
    CommandLine(std::string _synopsis, std::string _notes);

    CommandLine& Text(const char* _flag, const char* _help, std::string& _out);
    CommandLine& Path(const char* _flag, const char* _help, std::filesystem::path& _out);
    // A whole number from 1 to 10,000,000.
    CommandLine& Count(const char* _flag, const char* _help, int& _out);
    // Seconds above 0 and at most _max; `_expects` ends the error message ("--fixed-dt expects ...").
    CommandLine& Seconds(const char* _flag, const char* _help, float& _out, float _max, const char* _expects);
    // A whole number from 0 to 4294967295.
    CommandLine& Seed(const char* _flag, const char* _help, std::optional<uint32_t>& _out);
    CommandLine& Switch(const char* _flag, const char* _help, bool& _out);
    // Anything else: `_set` gets the value and returns false, with the message in _error, to refuse it.
    using Setter = std::function<bool(std::string_view _value, std::string& _error)>;
    CommandLine& Custom(const char* _flag, const char* _help, Setter _set);
    // Words without a dash, in order, set the option `_flag` (declared before); the help lists that option
    // as "LABEL, --flag".
    CommandLine& Positional(const char* _label, const char* _flag);

    // Nothing when the program is to run; else its exit code: 0 after --help (to stdout), 2 after an
    // error (to stderr).
    std::optional<int> Parse(int _argc, const char* const* _argv) const;
    std::string Help() const;

private:
    struct Option {
        std::string flag;
        std::string label; // as the help lists it
        std::string help;
        bool takesValue = true;
        Setter set;
    };
    CommandLine& Add(Option _option);
    CommandLine& Whole(const char* _flag, const char* _help, double _min, double _max, const char* _expects,
                       std::function<void(double)> _set);

    std::string m_synopsis;
    std::string m_notes;
    std::vector<Option> m_options;
    std::vector<size_t> m_positionals; // into m_options
};
