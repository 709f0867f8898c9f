#pragma once
// The brain of every wild animal: for now only what the player's side reads (death, island,
// pitfall); walking, noticing the player and attacking come with the enemies.
#include "engine/core/Ref.h"
#include "game/core/base/ObjectBase.h"

class CharaBase;

class EnemyAI : public ObjectBase {
public:
    bool IsDeath() const;
    // The body's island, -1 without a stats record.
    int GetIslandID() const;

    // Caught in a pitfall: the player's automatic attack leaves it alone.
    bool m_isPitfalls = false;
    engine::Ref<CharaBase> m_myCharaBase;

protected:
    void Awake() override;
};
