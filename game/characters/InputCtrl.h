#pragma once
// The frame's touches as the game reads them: plain reads of the per-frame input data the engine
// hands out, with no state of their own. The engine reports the mouse's left button as touch 0, so
// the desktop and a device go through the same path.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

class InputCtrl : public engine::Component {
public:
    enum class TouchInfo : int { None = 99, Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

    // The phase of the first touch; None without touches.
    static TouchInfo GetTouch();
    // Screen position of touch _idx (an index past the last touch takes the last one); zero
    // without touches.
    static glm::vec3 GetTouchPosition(int _idx);
    // The first touch's screen position this frame, zero without touches.
    static glm::vec3 TouchPosition() { return GetTouchPosition(0); }
    // Screen position of the finger with that id while it is down this frame (its release frame
    // included); false when it is not.
    static bool GetTouchPositionByFinger(int _fingerId, glm::vec3& _out);
    // Whether the finger is down and not lifting this frame.
    static bool IsFingerHeld(int _fingerId);
    // Whether any finger is down, not lifting, above that screen height.
    static bool IsAnyFingerHeldAbove(float _y);
    // The camera's screen-to-world point of touch 0.
    static glm::vec3 GetTouchWorldPosition(const engine::Camera* _camera);
};
