/*
 * Turns pointer presses and hovering into a tint on the target graphic. The pointer handlers set
 * two flags and apply the tint at once; LateUpdate applies it again each frame, so changes to
 * interactable, a canvas group or the colours show without a pointer event.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ApplyTint();
}

void Selectable::OnDisable() {
    // Press and hover are forgotten, so the widget doesn't come back looking held.
    m_pointerDown = m_pointerInside = false;
    ApplyTint();
}

void Selectable::LateUpdate() {
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

// The order of the tests is the priority: disabled beats pressed, and pressed beats hover, so a
// held widget stays Pressed after the pointer leaves it.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_pointerDown) return SelectionState::Pressed;
    if (m_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    if (transition != Transition::ColorTint) {
        // White replaces the state colour left from before the transition was changed.
        g->SetTint(glm::vec4(1.0f));
        return;
    }
    glm::vec4 c = colors.normalColor;
    switch (currentSelectionState()) {
    case SelectionState::Normal:
        c = colors.normalColor;
        break;
    case SelectionState::Highlighted:
        c = colors.highlightedColor;
        break;
    case SelectionState::Pressed:
        c = colors.pressedColor;
        break;
    case SelectionState::Selected:
        c = colors.selectedColor;
        break;
    case SelectionState::Disabled:
        c = colors.disabledColor;
        break;
    }
    g->SetTint(c * colors.colorMultiplier);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable())
        if (Scene* s = scene()) EventSystem::Of(*s).SetSelectedGameObject(gameObject());
    // Recorded even when not interactable; the state still reads Disabled until interaction is
    // allowed again.
    m_pointerDown = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    m_pointerDown = false;
    ApplyTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_pointerInside = true;
    ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_pointerInside = false;
    ApplyTint();
}

} // namespace engine::ui
