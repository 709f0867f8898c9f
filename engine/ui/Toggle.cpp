/*
 * Holds an on/off state and mirrors it in the check mark's alpha. Clicks and code go through Set,
 * which may be refused by the group; the group itself switches the other toggles off by writing
 * their state directly.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine::ui {

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::LateUpdate() {
    Selectable::LateUpdate();
    ShowGraphic();
}

void Toggle::OnDestroy() {
    SetGroup(nullptr);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_group.Get()) old->Unregister(this);
    m_group = group;
    if (group) {
        group->Register(this);
        // Joining while on turns the group's other toggles off.
        if (m_isOn) group->NotifyToggleOn(this, true);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (m_isOn == on) return;
    ToggleGroup* g = m_group.Get();
    // A group that may not be left empty keeps its last toggle on.
    if (!on && g && g->isActiveAndEnabled() && !g->allowSwitchOff) {
        bool otherOn = false;
        // This toggle is still listed as on here, so it has to be left out of the search.
        for (Toggle* t : g->ActiveToggles())
            otherOn |= t != this;
        if (!otherOn) return;
    }
    // Stored before the group is told, so listeners of the toggles it switches off already see
    // this one on.
    m_isOn = on;
    if (on && g && g->isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(m_isOn);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->SetCanvasAlpha(m_isOn ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!m_isOn);
}

} // namespace engine::ui
