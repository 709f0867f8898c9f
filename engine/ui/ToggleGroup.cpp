/*
 * Keeps the member toggles and switches the others off when one comes on. Toggles join and leave
 * through Toggle::SetGroup, and call NotifyToggleOn once their own state is already on.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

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
    // Without this, Set would refuse to turn the last toggle off.
    allowSwitchOff = true;
    // Iterates over a copy, since a listener may add or remove toggles during the loop.
    for (const Ref<Toggle>& t : std::vector<Ref<Toggle>>(m_toggles))
        if (t) t->Set(false, notify);
    allowSwitchOff = keep;
}

void ToggleGroup::Register(Toggle* t) {
    if (std::none_of(m_toggles.begin(), m_toggles.end(), [t](const Ref<Toggle>& r) { return r.Get() == t; }))
        m_toggles.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    // Empty references are dropped along the way.
    std::erase_if(m_toggles, [t](const Ref<Toggle>& r) { return !r || r.Get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    for (const Ref<Toggle>& t : std::vector<Ref<Toggle>>(m_toggles)) {
        if (!t || t.Get() == on || !t->isOn()) continue;
        // Written directly, past Set and its check for a last remaining toggle.
        t->m_isOn = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

} // namespace engine::ui
