/*
 * Combines the canvas groups on an object and its ancestors into one alpha or one yes/no answer,
 * walking from the object upwards.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine::ui {

namespace {
template <class Fn> void ForEachGroup(const GameObject* obj, Fn&& fn) {
    for (const GameObject* o = obj; o; o = o->ParentObject()) {
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            // A disabled group is skipped whole, so its ignoreParentGroups does not end the walk
            // either.
            if (!g->enabled()) continue;
            if (!fn(*g)) return;
            if (g->ignoreParentGroups) return;
        }
    }
}
} // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* obj) {
    float a = 1.0f;
    ForEachGroup(obj, [&](const CanvasGroup& g) {
        // Each alpha is clamped before multiplying: 0.5 under a parent of 1.5 gives 0.5, not 0.75.
        a *= std::clamp(g.alpha, 0.0f, 1.0f);
        return true;
    });
    return a;
}

bool CanvasGroup::BlocksRaycasts(const GameObject* obj) {
    bool blocks = true;
    ForEachGroup(obj, [&](const CanvasGroup& g) {
        blocks = g.blocksRaycasts;
        // The first group that says no settles it, so the walk stops there.
        return blocks;
    });
    return blocks;
}

bool CanvasGroup::AllowsInteraction(const GameObject* obj) {
    bool allows = true;
    ForEachGroup(obj, [&](const CanvasGroup& g) {
        allows = g.interactable;
        return allows;
    });
    return allows;
}

} // namespace engine::ui
