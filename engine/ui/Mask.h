#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

namespace engine::ui {

// Clips everything below it to its rectangle (scroll views). Clipped parts are neither drawn nor hit.
class Mask : public Component {
public:
    bool showMaskGraphic = true; // false: the mask's own graphic only clips, it is not drawn
};

// The same clipping, by rectangle only (no graphic needed).
class RectMask2D : public Component {};

// The clip rectangle of the enabled masks on obj and above, in world units (screen pixels on a
// screen-space canvas); false when nothing clips obj.
bool ClipRectOf(const GameObject* obj, Rect& out);

} // namespace engine::ui
