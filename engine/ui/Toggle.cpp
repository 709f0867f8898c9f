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
        if (m_isOn) group->NotifyToggleOn(this, true);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (m_isOn == on) return;
    ToggleGroup* g = m_group.Get();
    // A group that may not be left empty keeps its last toggle on.
    if (!on && g && g->isActiveAndEnabled() && !g->allowSwitchOff) {
        bool otherOn = false;
        for (Toggle* t : g->ActiveToggles())
            otherOn |= t != this;
        if (!otherOn) return;
    }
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

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(m_toggles.begin(), m_toggles.end(),
                       [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : m_toggles)
        if (t && t->isOn()) out.push_back(t.Get());
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool keep = allowSwitchOff;
    allowSwitchOff = true;
    for (const Ref<Toggle>& t : std::vector<Ref<Toggle>>(m_toggles))
        if (t) t->Set(false, notify);
    allowSwitchOff = keep;
}

void ToggleGroup::Register(Toggle* t) {
    if (std::none_of(m_toggles.begin(), m_toggles.end(), [t](const Ref<Toggle>& r) { return r.Get() == t; }))
        m_toggles.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    std::erase_if(m_toggles, [t](const Ref<Toggle>& r) { return !r || r.Get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    for (const Ref<Toggle>& t : std::vector<Ref<Toggle>>(m_toggles)) {
        if (!t || t.Get() == on || !t->isOn()) continue;
        t->m_isOn = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

} // namespace engine::ui
