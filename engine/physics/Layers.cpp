/*
 * Keeps one process-wide table of layer names, indexed by layer number. Set guards the rule that
 * no two layers share a non-empty name, which lets Find return the first match as the only one.
 */
#include "engine/physics/Layers.h"

#include <array>

#include "engine/log/Log.h"

namespace engine {

namespace {

std::array<std::string, Layers::kCount> DefaultNames() {
    std::array<std::string, Layers::kCount> names;
    names[Layers::kDefault] = "Default";
    names[Layers::kTransparentFX] = "TransparentFX";
    names[Layers::kIgnoreRaycast] = "Ignore Raycast";
    names[Layers::kWater] = "Water";
    names[Layers::kUI] = "UI";
    return names;
}

std::array<std::string, Layers::kCount>& Table() {
    // Built on first use, so it is ready even when another file's static initialiser asks for a
    // layer.
    static std::array<std::string, Layers::kCount> s_names = DefaultNames();
    return s_names;
}

} // namespace

bool Layers::Set(int index, std::string name) {
    if (!IsValid(index)) {
        Log::Error("Layers::Set: index " + std::to_string(index) + " is outside 0.." +
                   std::to_string(kCount - 1));
        return false;
    }
    if (!name.empty()) {
        const int other = Find(name);
        // Giving a layer the name it already has is allowed.
        if (other >= 0 && other != index) {
            Log::Error("Layers::Set: '" + name + "' already names layer " + std::to_string(other));
            return false;
        }
    }
    Table()[static_cast<size_t>(index)] = std::move(name);
    return true;
}

const std::string& Layers::Name(int index) {
    // Name returns a reference, so the fallback has to outlive the call.
    static const std::string s_empty;
    return IsValid(index) ? Table()[static_cast<size_t>(index)] : s_empty;
}

int Layers::Find(std::string_view name) {
    // Unnamed slots hold empty strings; without this check an empty name would match the first of
    // them.
    if (name.empty()) return -1;
    const auto& names = Table();
    for (int i = 0; i < kCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

void Layers::ResetToDefaults() {
    Table() = DefaultNames();
}

} // namespace engine
