// The command line both programs parse: values as they are bound, each refused value with the message
// the program prints, and the help written from the declarations.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/common/CommandLine.h"

namespace {

// Declares one small program's options, parses argument lists against them and compares the bound
// fields, the result and the printed text. Declare binds the options to the fields of a Parsed,
// which must therefore outlive the CommandLine. ParseWith supplies the program name and collects
// stderr. An empty result means the program may go on, 2 means the arguments were refused and 0
// means help was printed.
struct Parsed {
    std::string scene = "MainScene";
    std::string script;
    // The option itself refuses -1, so this default can be told apart from a given count.
    int frames = -1;
    float frameTime = 1.0f / 30.0f;
    float seconds = -1.0f;
    // Optional because every 32-bit value is a valid seed, which leaves no number free to mean
    // "not given".
    std::optional<uint32_t> seed;
    bool mute = false;
};

CommandLine Declare(Parsed& _p) {
    CommandLine line("prog [SCENE] [--frames N]", "notes after the options");
    // Order matters here. Help lists the options as declared, and bare words fill the Positional
    // entries in turn, each passing its word to the option it names: the first goes to --scene,
    // the second to --seconds.
    line.Text("--scene", "scene to run", _p.scene)
        .Text("--script", "scripted input:\nsee the README", _p.script)
        .Count("--frames", "frames to run", _p.frames)
        .Seconds("--fixed-dt", "seconds per frame", _p.frameTime, 1.0f, "seconds in (0, 1]")
        .Seconds("--seconds", "game time", _p.seconds, 1e9f, "a positive time")
        .Seed("--seed", "seed", _p.seed)
        .Switch("--mute", "no audio", _p.mute)
        .Positional("SCENE", "--scene")
        .Positional("SECONDS", "--seconds");
    return line;
}

std::optional<int> ParseWith(Parsed& _p, std::vector<const char*> _args, std::string* _stderr = nullptr) {
    // Parse expects argv[0] to be the program name. The list is taken by value, so the caller's
    // copy stays as it was.
    _args.insert(_args.begin(), "prog");
    CommandLine line = Declare(_p);
    testing::internal::CaptureStderr();
    const std::optional<int> r = line.Parse(static_cast<int>(_args.size()), _args.data());
    // Fetched even when the caller doesn't want the text, because gtest allows one stderr capture
    // at a time and the next call would abort on one left open.
    const std::string err = testing::internal::GetCapturedStderr();
    if (_stderr) *_stderr = err;
    return r;
}

TEST(CommandLine, BindsEachKindOfValueAndBareWordsInOrder) {
    Parsed p;
    // 4294967295 is the largest 32-bit value and must be accepted; one more is refused in the next
    // test.
    ASSERT_EQ(ParseWith(p, {"Testbed", "12.5", "--script", "a.txt", "--frames", "300", "--fixed-dt", "0.05",
                            "--seed", "4294967295", "--mute"}),
              std::nullopt);
    EXPECT_EQ(p.scene, "Testbed");
    EXPECT_FLOAT_EQ(p.seconds, 12.5f);
    EXPECT_EQ(p.script, "a.txt");
    EXPECT_EQ(p.frames, 300);
    EXPECT_FLOAT_EQ(p.frameTime, 0.05f);
    EXPECT_EQ(p.seed, 4294967295u);
    EXPECT_TRUE(p.mute);

    Parsed untouched;
    ASSERT_EQ(ParseWith(untouched, {}), std::nullopt);
    EXPECT_EQ(untouched.scene, "MainScene");
    EXPECT_FALSE(untouched.seed) << "no --seed leaves the program's default to it";
}

TEST(CommandLine, RefusesBadValuesWithTheProgramsMessages) {
    struct Case {
        const char* name;
        std::vector<const char*> args;
        const char* message;
    };
    // Some values are only just wrong. "10abc" starts with a good number, so the whole word has to
    // be read, and "nan" compares false with any bound, so a test for "too small or too large"
    // alone would let it through. A bad bare word is reported under the option it stands for.
    const Case cases[] = {
        {.name = "count with junk",
         .args = {"--frames", "10abc"},
         .message = "--frames expects a positive count\n"},
        {.name = "count zero", .args = {"--frames", "0"}, .message = "--frames expects a positive count\n"},
        {.name = "count fraction",
         .args = {"--frames", "2.5"},
         .message = "--frames expects a positive count\n"},
        {.name = "frame time zero",
         .args = {"--fixed-dt", "0"},
         .message = "--fixed-dt expects seconds in (0, 1]\n"},
        {.name = "frame time long",
         .args = {"--fixed-dt", "1.5"},
         .message = "--fixed-dt expects seconds in (0, 1]\n"},
        {.name = "frame time nan",
         .args = {"--fixed-dt", "nan"},
         .message = "--fixed-dt expects seconds in (0, 1]\n"},
        {.name = "seed negative",
         .args = {"--seed", "-1"},
         .message = "--seed expects a whole number from 0 to 4294967295\n"},
        {.name = "seed too large",
         .args = {"--seed", "4294967296"},
         .message = "--seed expects a whole number from 0 to 4294967295\n"},
        {.name = "bare seconds not a time",
         .args = {"Testbed", "soon"},
         .message = "--seconds expects a positive time\n"},
        {.name = "missing value", .args = {"--script"}, .message = "--script needs a value\n"},
        {.name = "unknown option", .args = {"--fast"}, .message = "unknown option --fast (see --help)\n"},
        {.name = "third bare word",
         .args = {"A", "2", "C"},
         .message = "unexpected argument C (see --help)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Parsed p;
        std::string err;
        EXPECT_EQ(ParseWith(p, c.args, &err), 2);
        EXPECT_EQ(err, c.message);
    }
}

TEST(CommandLine, HelpListsEveryOptionAlignedWithItsBareWordAndStopsTheRun) {
    Parsed p;
    // The longest name, "SECONDS, --seconds", has 18 characters. With two spaces before and two
    // after, every description starts after 22 characters, and so does the second line of a
    // description holding a line break.
    EXPECT_EQ(Declare(p).Help(), "usage: prog [SCENE] [--frames N]\n"
                                 "  SCENE, --scene      scene to run\n"
                                 "  --script            scripted input:\n"
                                 "                      see the README\n"
                                 "  --frames            frames to run\n"
                                 "  --fixed-dt          seconds per frame\n"
                                 "  SECONDS, --seconds  game time\n"
                                 "  --seed              seed\n"
                                 "  --mute              no audio\n"
                                 "notes after the options\n");
    testing::internal::CaptureStdout();
    // "--frames junk" would give 2 if it were read, so the 0 shows that parsing stops at --help.
    EXPECT_EQ(ParseWith(p, {"--frames", "5", "--help", "--frames", "junk"}), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("usage: prog"), std::string::npos);
}

} // namespace
