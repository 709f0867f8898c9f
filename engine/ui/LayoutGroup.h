#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

struct Padding {
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

// Places the active children of its object. Canvases run every active group at the start of each
// frame and before drawing; call SetLayout to see the result at once (e.g. right after adding children).
class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    virtual void SetLayout() = 0;

protected:
    void Awake() override;
    std::vector<RectTransform*> ActiveChildren() const;
    RectTransform* rectTransform() const { return gameObject()->rectTransform(); }
};

} // namespace engine::ui
