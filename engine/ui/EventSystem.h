#pragma once
#include <map>

#include "engine/core/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

// Turns the frame's touches into pointer events on UI objects. Runs in FramePhase::Input: it first
// places every canvas and lays out the layout groups, then, per touch (pointer id = finger id, the
// mouse is 0), hit-tests the UI and sends down / up / click / begin drag / drag / end drag / drop and
// enter / exit to the handlers found from the hit object up through its parents. A drag starts once
// the pointer has moved more than pixelDragThreshold from where it went down; a click is sent on
// release over the object that took the press, unless a drag happened. It also refreshes canvases
// in FramePhase::Render so the host draws this frame's layout.
class EventSystem : public SceneSystem {
public:
    bool enabled = true; // off: no pointer events (the loading scene switches input off)
    int pixelDragThreshold = 10;

    void OnPhase(FramePhase phase, Scene& scene) override;

    // The pointer pass on its own (OnPhase runs it; tests may call it on a bare scene).
    void Process(Scene& scene);

    GameObject* currentSelectedGameObject() const { return m_selected.Get(); }
    // Deselects the previous object (IDeselectHandler) and selects obj (ISelectHandler).
    void SetSelectedGameObject(GameObject* obj);

    // Whether the pointer (any pointer for -1) is down over a UI graphic.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The live data of a pointer that is down; null when none.
    const PointerEventData* GetPointer(int pointerId) const;

    static EventSystem& Of(Scene& scene) { return scene.System<EventSystem>(); }
    // The current scene's event system; null when there is no current scene.
    static EventSystem* current();

private:
    void Press(PointerEventData& d);
    void Release(PointerEventData& d, bool canceled);
    void Drag(PointerEventData& d);
    void EnterExit(PointerEventData& d, GameObject* newEnter);
    void ClearPointers();

    std::map<int, PointerEventData> m_pointers;
    Ref<GameObject> m_selected;
    bool m_wasEnabled = true;
};

} // namespace engine::ui
