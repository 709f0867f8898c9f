#pragma once
#include "engine/scene/Component.h"

namespace engine::ui {

// Alpha and input switches for a whole subtree. Alphas multiply down the tree; a group with
// ignoreParentGroups stops the walk at itself.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;   // false: selectables below do not react (they still catch rays)
    bool blocksRaycasts = true; // false: graphics below are not hit, rays pass through to what lies behind
    bool ignoreParentGroups = false;

    // Product of the alphas of the enabled groups on obj and above.
    static float EffectiveAlpha(const GameObject* obj);
    // Whether the groups on obj and above let it take part in hit tests / interaction.
    static bool BlocksRaycasts(const GameObject* obj);
    static bool AllowsInteraction(const GameObject* obj);
};

} // namespace engine::ui
