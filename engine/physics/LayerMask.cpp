/*
 * Resolves layer names and indices through the Layers table and joins named layers into a bit
 * mask, storing nothing itself.
 */
#include "engine/physics/LayerMask.h"

#include "engine/log/Log.h"
#include "engine/physics/Layers.h"

namespace engine {

int LayerMask::NameToLayer(std::string_view name) {
    return Layers::Find(name);
}

std::string LayerMask::LayerToName(int layer) {
    return Layers::Name(layer);
}

int LayerMask::GetMask(std::span<const std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        const int layer = Layers::Find(name);
        if (layer < 0) {
            Log::Warn("LayerMask::GetMask: no layer is named '" + std::string(name) + "'");
            continue;
        }
        // Layers 0 and 4 give 1 | 16 = 17; the unsigned 1 keeps the shift for layer 31 well
        // defined.
        mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

} // namespace engine
