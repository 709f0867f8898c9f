#include "game/characters/EnemyAI.h"

#include "game/characters/CharaBase.h"
#include "game/characters/CharaStatus.h"

void EnemyAI::Awake() {
    m_myCharaBase = gameObject()->GetComponent<CharaBase>();
}

bool EnemyAI::IsDeath() const {
    return m_myCharaBase && m_myCharaBase->m_isDeath;
}

int EnemyAI::GetIslandID() const {
    const CharaStatus* status = m_myCharaBase ? m_myCharaBase->GetCharaStatus() : nullptr;
    return status ? status->IslandID : -1;
}
