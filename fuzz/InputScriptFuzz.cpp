// Input scripts on arbitrary bytes: parsing must not crash; a rejected script leaves the commands
// as they were; an accepted one holds fingers and frames in range, sorted by frame, and every
// frame of it feeds the collector without trouble.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/input/InputCollector.h"
#include "engine/input/InputScript.h"
#include "engine/input/TapTarget.h"

namespace {
void CheckAt(bool _ok, int _line) {
    if (_ok) return;
    std::fprintf(stderr, "InputScriptFuzz: check at line %d failed\n", _line);
    std::abort();
}
#define Check(ok) CheckAt((ok), __LINE__)
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::InputScript script;
    engine::ScriptCommand marker;
    marker.frame = 7;
    marker.kind = engine::ScriptCommand::Kind::Backspace;
    script.Add(marker);
    std::string error;
    if (!script.Parse(text, error)) {
        Check(!error.empty());
        Check(script.commands().size() == 1 && script.commands()[0].frame == 7);
        return 0;
    }
    int previous = -1;
    for (const engine::ScriptCommand& c : script.commands()) {
        Check(c.frame >= 0);
        Check(c.frame >= previous);
        Check(c.finger >= 0 && c.finger <= engine::InputScript::kMaxFinger);
        previous = c.frame;
    }
    // Each frame the script names is fed once, the first 256 of them; huge frame numbers are only
    // visited.
    engine::InputCollector input;
    const auto& commands = script.commands();
    int fed = 0;
    for (size_t i = 0; i < commands.size() && fed < 256; ++fed) {
        const int frame = commands[i].frame;
        // Every other path misses, so the miss lines are fed too.
        script.Feed(frame, input, [](const std::string& _path) {
            engine::TapTarget target;
            target.screen = {1.0f, 2.0f};
            if (_path.size() % 2) target.miss = engine::TapTarget::Miss::NotFound;
            return target;
        });
        input.NextFrame();
        while (i < commands.size() && commands[i].frame == frame)
            ++i;
    }
    return 0;
}
