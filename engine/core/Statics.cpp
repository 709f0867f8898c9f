/*
 * Keeps the registered resets in one list and runs them in the order they were added.
 */
#include "engine/core/Statics.h"

#include <vector>

namespace engine {

namespace {
std::vector<std::function<void()>>& Resets() {
    // Built on first use, so registrars in other .cpp files can add to it during static
    // initialization, whatever their order.
    static std::vector<std::function<void()>> resets;
    return resets;
}
} // namespace

void Statics::Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void Statics::ResetAll() {
    for (auto& reset : Resets()) reset();
}

} // namespace engine
