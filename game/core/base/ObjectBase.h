#pragma once
// Base of the game objects the hub can pause: the player's controller and body, and the enemies.
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class ObjectBase : public engine::Component {
public:
    // Pausing also freezes the animator, if there is one; calling either twice is harmless.
    virtual void Pause() {
        m_isPause = true;
        if (m_animator) m_animator->speed = 0.0f;
    }
    virtual void Resume() {
        m_isPause = false;
        if (m_animator) m_animator->speed = 1.0f;
    }

    bool m_isPause = false;
    engine::Ref<engine::Animator> m_animator;
};
