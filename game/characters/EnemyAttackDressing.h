#pragma once
// Per-template attack dressing of an enemy: the effect, its offsets, the camera shake and the sound.
// Editor data only; the attacks read it and skip all of it on a template that has none. The
// templates know the component as EnemySpecial.
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/effects/EffectManager.h"

class EnemySpecial : public engine::Component {
public:
    // NUM: no effect.
    EffectManager::PARTICLE m_attackParticleID = EffectManager::PARTICLE::NUM;
    glm::vec3 m_rotateOffset{0.0f};
    glm::vec3 m_posOffset{0.0f};
    float m_shakeLevel = 0.0f;
    AudioManager::ID_SE m_atkSE = AudioManager::ID_SE::ATK_SHORT;
};
