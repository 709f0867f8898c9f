/*
 * Keeps one PointerEventData per tracked finger in m_pointers and drives it through Press, Drag
 * and Release, with EnterExit reporting what the pointer moves onto and off. Each pass stores the
 * front hit in pointerCurrentRaycast, which Press and Release then read as the object under the
 * pointer. OnPhase brings the layout up to date before Process, so the rays meet current
 * rectangles. The selected object is shared by all fingers.
 */
#include "engine/ui/EventSystem.h"

#include <set>
#include <unordered_set>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Raycast.h"

namespace engine::ui {

EventSystem* EventSystem::current() {
    Scene* s = Scene::Current();
    return s ? &s->System<EventSystem>() : nullptr;
}

void EventSystem::OnPhase(FramePhase phase, Scene& scene) {
    if (phase != FramePhase::Input) return;
    if (auto* registry = scene.FindSystem<CanvasRegistry>()) registry->LayOutIfChanged(scene);
    Process(scene);
}

void EventSystem::Process(Scene& scene) {
    if (!enabled) {
        // Clearing happens once, on the change from on to off. It sends exits and a deselect, but
        // no up, click or end drag.
        if (m_wasEnabled) ClearPointers();
        m_wasEnabled = false;
        return;
    }
    m_wasEnabled = true;
    std::set<int> seen;
    for (const Touch& t : Input::touches()) {
        if (!seen.insert(t.fingerId).second) continue; // one event stream per finger
        const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        auto it = m_pointers.find(t.fingerId);
        if (it != m_pointers.end() && t.phase == TouchPhase::Began) {
            // A new press on a finger we still track: the old one ended unseen.
            Release(it->second, true);
            EnterExit(it->second, nullptr);
            m_pointers.erase(it);
            it = m_pointers.end();
        }
        const bool pressed = it == m_pointers.end();
        if (pressed && ended) continue; // released before we ever saw it down
        // This adds the entry for a new press. A std::map reference stays valid while other
        // fingers are added or erased.
        PointerEventData& d = m_pointers[t.fingerId];
        d.pointerId = t.fingerId;
        // A new press has no earlier position to subtract.
        d.delta = pressed ? glm::vec2(0.0f) : t.position - d.position;
        d.position = t.position;
        const std::vector<RaycastResult> hits = detail::RaycastNoRefresh(scene, d.position);
        d.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
        GameObject* over = d.pointerCurrentRaycast.gameObject.Get();
        if (pressed) {
            // Enter goes out before down, so a handler sees the pointer arrive before it is
            // pressed.
            EnterExit(d, over);
            Press(d);
        }
        // An ending touch skips Drag, so movement reported together with the end sends no drag
        // event.
        if (ended) {
            Release(d, t.phase == TouchPhase::Canceled);
            EnterExit(d, nullptr);
            m_pointers.erase(t.fingerId);
            continue;
        }
        EnterExit(d, over);
        Drag(d);
    }
    // Fingers that vanished without an end (input switched off, host lost focus) are cancelled.
    for (auto it = m_pointers.begin(); it != m_pointers.end();) {
        if (seen.count(it->first)) {
            ++it;
            continue;
        }
        Release(it->second, true);
        EnterExit(it->second, nullptr);
        it = m_pointers.erase(it);
    }
}

// Records where and on what the press began. The press and drag objects are chosen here and not
// looked up again while the finger moves.
void EventSystem::Press(PointerEventData& d) {
    d.eligibleForClick = true;
    d.delta = glm::vec2(0.0f);
    d.dragging = false;
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    GameObject* over = d.pointerCurrentRaycast.gameObject.Get();

    // Pressing outside the selected object deselects it (ends text input).
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != m_selected.Get())
        SetSelectedGameObject(nullptr);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // With no down handler, the click handler becomes the press object, so Release can still match
    // it. If a child takes the down and only its parent handles clicks, the two differ and no
    // click is sent.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    d.clickTime = Time::unscaledTime;
    d.pointerPress = pressed;
    d.rawPointerPress = over;
    d.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
    if (GameObject* drag = d.pointerDrag.Get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

// The order is up, then click or drop, then end drag. The drag fields are cleared last, so drop
// and end-drag handlers can still read them. A cancelled release sends up and end drag, but
// neither click nor drop.
void EventSystem::Release(PointerEventData& d, bool canceled) {
    GameObject* over = d.pointerCurrentRaycast.gameObject.Get();
    ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.Get(),
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // Read after the up call, because that handler receives d and may have changed it.
    GameObject* press = d.pointerPress.Get();
    if (!canceled && press && press == clickHandler && d.eligibleForClick) {
        ++d.clickCount;
        ExecuteEvents::Execute<IPointerClickHandler>(press,
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    } else if (!canceled && d.dragging && d.pointerDrag) {
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, [&](IDropHandler& h) { h.OnDrop(d); });
    }
    if (d.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(d.pointerDrag.Get(),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.eligibleForClick = false;
    d.dragging = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
}

void EventSystem::Drag(PointerEventData& d) {
    GameObject* drag = d.pointerDrag.Get();
    // The drag object found at the press may be gone by now, and a resting pointer sends no drag
    // events.
    if (!drag || !d.IsPointerMoving()) return;
    if (!d.dragging) {
        const glm::vec2 moved = d.position - d.pressPosition;
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Squared lengths avoid a root. With a threshold of 10, a move of (6, 8) gives 100 and
        // does not start a drag, while (8, 7) gives 113 and does. A handler that clears
        // useDragThreshold at the press lets the first movement start it.
        if (d.useDragThreshold && glm::dot(moved, moved) <= threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // Set after the call, so OnBeginDrag still sees dragging as false. The first OnDrag
        // follows in the same pass.
        d.dragging = true;
    }
    // A drag cancels the press on anything else, and any click.
    if (d.pointerPress.Get() != drag) {
        ExecuteEvents::Execute<IPointerUpHandler>(d.pointerPress.Get(),
                                                  [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        // Cleared so that Release does not send this object a second up.
        d.pointerPress = nullptr;
        d.rawPointerPress = nullptr;
    }
    d.eligibleForClick = false;
    ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(d); });
}

// Sends exits from the old object upwards, then enters from the new one upwards, leaving out the
// ancestors they share. Moving from button A to button B in one panel exits A and enters B, and
// the panel hears nothing. A null newEnter exits the whole old chain.
void EventSystem::EnterExit(PointerEventData& d, GameObject* newEnter) {
    GameObject* old = d.pointerEnter.Get();
    if (old == newEnter) return;
    std::unordered_set<const GameObject*> newChain, oldChain;
    for (GameObject* o = newEnter; o; o = o->ParentObject())
        newChain.insert(o);
    for (GameObject* o = old; o; o = o->ParentObject())
        oldChain.insert(o);
    for (GameObject* o = old; o && !newChain.count(o); o = o->ParentObject())
        ExecuteEvents::Execute<IPointerExitHandler>(o, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    // Changed between the two loops: exit handlers still find the old object here, enter handlers
    // the new one.
    d.pointerEnter = newEnter;
    for (GameObject* o = newEnter; o && !oldChain.count(o); o = o->ParentObject())
        ExecuteEvents::Execute<IPointerEnterHandler>(o,
                                                     [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

void EventSystem::SetSelectedGameObject(GameObject* obj) {
    GameObject* old = m_selected.Get();
    if (old == obj) return;
    // Stored before the callbacks, so a handler that asks for the selection or changes it works on
    // the new value.
    m_selected = obj;
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    // OnDeselect may have selected something else, in which case obj is no longer selected and
    // must not be told that it is.
    if (obj && m_selected.Get() == obj)
        ExecuteEvents::Execute<ISelectHandler>(obj, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::ClearPointers() {
    for (auto& [id, d] : m_pointers)
        EnterExit(d, nullptr);
    m_pointers.clear();
    SetSelectedGameObject(nullptr);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    // Any negative id matches every tracked pointer.
    for (const auto& [id, d] : m_pointers)
        if ((pointerId < 0 || id == pointerId) && d.pointerEnter) return true;
    return false;
}

// The entry is erased when its finger ends, so the result must not be kept across passes.
const PointerEventData* EventSystem::GetPointer(int pointerId) const {
    auto it = m_pointers.find(pointerId);
    return it == m_pointers.end() ? nullptr : &it->second;
}

} // namespace engine::ui
