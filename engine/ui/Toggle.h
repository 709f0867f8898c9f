#pragma once
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIEvent.h"

namespace engine::ui {

class ToggleGroup;

// An on/off switch. onValueChanged fires on every change, made by a tap or by code (SetIsOn);
// SetIsOnWithoutNotify changes it quietly. The check mark graphic is shown only while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic; // the check mark
    UIEvent<bool> onValueChanged;

    bool isOn() const { return m_isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const { return m_group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;

protected:
    void Awake() override;
    void LateUpdate() override; // keeps a check mark assigned after creation in step
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool m_isOn = false;
    Ref<ToggleGroup> m_group;
};

} // namespace engine::ui
