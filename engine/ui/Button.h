#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

// Raises onClick when pressed and released over it without a drag, while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // Acts as a tap would (ignored when inactive or not interactable).
    void Press();
};

} // namespace engine::ui
