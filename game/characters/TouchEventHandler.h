#pragma once
// A screen-covering pointer receiver behind the buttons: turns the interface's pointer events into
// plain events that the joystick (and anything else) subscribes to.
#include <map>

#include <glm/glm.hpp>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIEvent.h"
#include "game/core/base/SingletonComponent.h"

class TouchEventHandler : public SingletonComponent<TouchEventHandler>,
                          public engine::ui::IPointerDownHandler,
                          public engine::ui::IPointerUpHandler,
                          public engine::ui::IBeginDragHandler,
                          public engine::ui::IEndDragHandler,
                          public engine::ui::IDragHandler {
public:
    using PointerEvent = engine::ui::UIEvent<const engine::ui::PointerEventData&>;

    bool IsPressing() const { return _isPressing; }
    bool IsDragging() const { return _isDragging; }
    bool IsPinching() const { return _isPinching; }

    void OnPointerDown(engine::ui::PointerEventData& _e) override;
    void OnPointerUp(engine::ui::PointerEventData& _e) override;
    void OnBeginDrag(engine::ui::PointerEventData& _e) override;
    void OnEndDrag(engine::ui::PointerEventData& _e) override;
    void OnDrag(engine::ui::PointerEventData& _e) override;

    // The press, drag and drag-end events carry the pointer's data, so a listener can tell one
    // finger from another; the drag's screen delta is the data's delta.
    engine::ui::UIEvent<bool> onPress;
    PointerEvent onBeginPress;
    PointerEvent onEndPress;
    PointerEvent onDrag;
    engine::ui::UIEvent<glm::vec3> onDragIn3D;
    PointerEvent onBeginDrag;
    PointerEvent onEndDrag;
    engine::ui::UIEvent<float> onPinch;
    engine::ui::UIEvent<> onBeginPinch;
    engine::ui::UIEvent<> onEndPinch;

private:
    // The main camera's world point under the first touch, seen through this rectangle.
    glm::vec3 GetTapWorldPoint() const;
    // Finger distance step of a two-finger pinch; nothing raises it yet.
    void Pinch();

    bool _isPressing = false;
    bool _isDragging = false;
    bool _isPinching = false;
    glm::vec3 _beforeTapWorldPoint{0.0f};
    float _beforeDistanceOfPinch = 0.0f;
    std::map<int, engine::ui::PointerEventData> _draggingDataDict;
};
