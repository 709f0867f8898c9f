#pragma once
// The scene side of an item: a world item lying on an island, a placed item, or a held weapon
// model. It holds the plain record; carried items have no object and are matched by unique id.
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "game/core/records/Item.h"
#include "game/core/ui/CircleGage.h"

class WorldItem : public engine::Component {
public:
    // Pick-up: flies to _fromObj while shrinking in 0.2 s, then the object goes.
    void GetItem(engine::GameObject* _fromObj);
    // Eating: a STA_HEAL item heals the player's hunger meter by its value.
    void Done();
    // Shows the record's total score on the score text, when the model has one.
    void UpdateScoreText();
    bool IsPicking() const { return m_isPicking; }

    Item m_item;
    // Rot timer ring of a placed item; none on spawned items.
    engine::Ref<CircleGage> m_remainTimeGage;
    engine::Ref<engine::ParticleSystem> m_effect;
    engine::Ref<engine::TextMesh> m_scoreUIText;

protected:
    void Awake() override;

private:
    bool m_isPicking = false;
    engine::Sequence m_getSequence;
};
