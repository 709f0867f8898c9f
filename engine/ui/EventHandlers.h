#pragma once
// Interfaces a component implements to receive pointer events. The event system looks for the first
// object from the hit object up through its parents that has an active, enabled handler.
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class IEventHandler {
public:
    virtual ~IEventHandler() = default;
};

class IPointerDownHandler : public virtual IEventHandler {
public:
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler : public virtual IEventHandler {
public:
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler : public virtual IEventHandler {
public:
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IPointerEnterHandler : public virtual IEventHandler {
public:
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler : public virtual IEventHandler {
public:
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler : public virtual IEventHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler : public virtual IEventHandler {
public:
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler : public virtual IEventHandler {
public:
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler : public virtual IEventHandler {
public:
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IDropHandler : public virtual IEventHandler {
public:
    virtual void OnDrop(PointerEventData& e) = 0;
};
// Selection: the pressed selectable becomes the selected object; pressing elsewhere deselects it.
class ISelectHandler : public virtual IEventHandler {
public:
    virtual void OnSelect() = 0;
};
class IDeselectHandler : public virtual IEventHandler {
public:
    virtual void OnDeselect() = 0;
};

} // namespace engine::ui
