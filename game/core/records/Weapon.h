#pragma once
// Weapon model component: hit collider and swing trail.
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/records/WeaponCatalogue.h"

class Weapon : public engine::Component, public WeaponCatalogue {
public:
    // The hit collider is off except during an attack; the trail follows it.
    void InitColider();
    void SetColliderActive();
    void SetColliderDeactive();
    void SetColliderActiveDelay(float _time);

    engine::Ref<engine::GameObject> m_trailObj;
    engine::Ref<engine::Collider> m_weaponCollider;
    // Pending delayed activation; the body kills it when its character is hit.
    engine::Sequence m_weaponSequence;
    // The character holding the weapon.
    engine::Ref<engine::GameObject> parent;

protected:
    void Awake() override { InitColider(); }
};
