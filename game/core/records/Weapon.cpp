/*
 * Switches a weapon's hit collider and trail object on and off together. Awake looks the collider
 * up among the children and turns both off; an attack then turns them on, at once or through the
 * timed callback held in m_weaponSequence.
 */
#include "game/core/records/Weapon.h"

#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"

void Weapon::InitColider() {
    m_weaponCollider = gameObject()->GetComponentInChildren<engine::Collider>();
    if (!m_weaponCollider) engine::Log::Warn("コライダーが付いていない武器のAwakeが呼ばれた");
    SetColliderDeactive();
}

void Weapon::SetColliderDeactive() {
    if (m_weaponCollider) m_weaponCollider->SetEnabled(false);
    if (m_trailObj) m_trailObj->SetActive(false);
}

void Weapon::SetColliderActive() {
    if (m_weaponCollider) {
        if (m_weaponCollider->enabled()) engine::Log::Warn("trueの攻撃コリジョンを再度trueにしようとした");
        m_weaponCollider->SetEnabled(true);
    }
    engine::Log::Info("攻撃コリジョンOn " + gameObject()->name);
    if (m_trailObj) m_trailObj->SetActive(true);
}

void Weapon::SetColliderActiveDelay(float _time) {
    // The callback may run after this component is gone, so it holds a Ref and tests it before
    // use.
    engine::Ref<Weapon> self(this);
    m_weaponSequence = engine::Tweens::NewSequence();
    m_weaponSequence.SetTarget(self).AppendInterval(_time).AppendCallback([self] {
        if (self) self->SetColliderActive();
    });
}
