#include "game/items/WorldItem.h"

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/characters/GageManager.h"
#include "game/core/util/GameUtility.h"
#include "game/hub/GameCommonManager.h"

void WorldItem::Awake() {
    // The record's creation step: pickable, not working yet, no holy index, no design.
    m_item.Init();
}

void WorldItem::GetItem(engine::GameObject* _fromObj) {
    if (m_isPicking) return;
    m_isPicking = true;
    engine::Transform* t = transform();
    const glm::vec3 target = _fromObj ? _fromObj->transform()->position() : t->position();
    // The card floats over the player, who is where the item flies.
    GameUtility::SetItemCardInWorld(m_item, target);
    engine::Ref<engine::GameObject> self = gameObject();
    m_getSequence = engine::Tweens::NewSequence()
                        .Append(engine::DOMove(t, target, 0.2f))
                        .Join(engine::DOScale(t, 0.0f, 0.2f))
                        .AppendCallback([self] {
                            if (self) engine::Destroy(self.Get());
                        });
}

void WorldItem::Done() {
    if (m_item.m_itemEfficacy != Item::TYPE_EFFICACY::STA_HEAL) return;
    GameCommonManager::GetInstance()->m_gageManager->STAHeal(m_item.m_value, true);
}

void WorldItem::UpdateScoreText() {
    // Only a placed item's template carries the number label.
    if (!m_scoreUIText) return;
    // Plain materials carry nothing worth a number.
    const int score = m_item.GetTotalScore();
    m_scoreUIText->text = score > 0 ? std::to_string(score) : std::string();
}
