#pragma once
#include <string>
#include <string_view>

namespace engine {

// The 32 named physics layers; a GameObject's `layer` is an index into this table.
// The engine names its built-in layers; content names the game's own ("TREE" and friends)
// from index 8 up when it starts.
class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kTransparentFX = 1;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kWater = 4;
    static constexpr int kUI = 5;
    static constexpr int kFirstUserLayer = 8;

    // Names a layer (an empty name clears it). A bad index, or a name another layer already
    // has, is refused with a log line.
    static bool Set(int index, std::string name);
    // Empty when unnamed or out of range.
    static const std::string& Name(int index);
    // -1 when no layer has that name.
    static int Find(std::string_view name);
    static bool IsValid(int index) { return index >= 0 && index < kCount; }
    static void ResetToDefaults();
};

} // namespace engine
