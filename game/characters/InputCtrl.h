#pragma once
// The first touch as the game reads it. The engine reports the mouse's left button as touch 0, so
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
    // Screen position of touch _idx (an index past the last touch takes the last one), kept in
    // TouchPosition; zero without touches.
    static glm::vec3 GetTouchPosition(int _idx);
    // Screen position of the finger with that id while it is down this frame (its release frame
    // included); false when it is not.
    static bool GetTouchPositionByFinger(int _fingerId, glm::vec3& _out);
    // Whether the finger is down and not lifting this frame.
    static bool IsFingerHeld(int _fingerId);
    // The camera's screen-to-world point of touch 0.
    static glm::vec3 GetTouchWorldPosition(const engine::Camera* _camera);

    // The last position GetTouchPosition read.
    static glm::vec3 TouchPosition;
};
