// Equipping a carried weapon and building the sword models the pedestals show.
#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "game/characters/CharaBase.h"
#include "game/core/records/GameCommonTables.h"
#include "game/core/records/Weapon.h"
#include "game/core/util/GameUtility.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/ItemManager.h"
#include "game/items/ItemPopManager.h"
#include "game/world/IslandManager.h"

// The item is taken by value, so the routine's frame owns its copy and does not depend on the
// caller's record living until it is resumed.
engine::Routine ItemManager::EquipWeaponCol(Item _item) {
    EquipWeapon(_item);
    co_return;
}

// Removes the old model, builds a new one from the record, fits the collider, hands it to the
// player, applies the potentials and finally records the id. Items without a weapon type are
// turned away before anything changes.
void ItemManager::EquipWeapon(const Item& _item) {
    if (_item.m_weaponType == Item::TYPE_WEAPON::NONE) {
        engine::Log::Info("武器じゃないアイテムを装備しようとしました");
        return;
    }
    GameCommonManager* hub = GameCommonManager::GetInstance();
    CharaBase* body = m_playerRef.Get();
    // Never two models in the hand: whatever it holds goes first.
    if (body->IsEquipWeapon() || (body->m_weaponPos && !body->m_weaponPos->ChildObjects().empty()))
        body->RemoveWeapon();
    const uint32_t id = _item.m_itemUniqID;
    const Item record = _item; // _item may live in the carried list, which RemoveWeapon does not touch

    Island* island = hub->m_islandManager->GetPlayerIsland();
    engine::GameObject* model =
        hub->m_ItemPopManager->PopObj(island, record.m_itemType, record.m_weaponType, false, false,
                                      std::nullopt, glm::vec3(0.0f), false, true, record.m_holyResID);
    if (!model) {
        engine::Log::Warn("EquipWeapon: 武器のモデルが作れませんでした");
        return;
    }
    WorldItem* held = model->GetComponent<WorldItem>();
    if (!held) held = model->AddComponent<WorldItem>();
    // The model carries the full record, but with m_canGet off, so the per-frame walk does not
    // pick up the weapon in the player's own hand.
    held->m_item = record;
    held->m_item.m_canGet = false;

    // Must come before SetPotentialToWeapon: it creates the trail object, without which
    // ChangeWeaponScale returns early and the range potential has no visible effect.
    SetWeaponColider(model);
    body->EquipWeapon(model);
    SetPotentialToWeapon(model, record);
    body->SetTotalScoreText(record.GetTotalScore());
    m_playerEquipItem = id;
    // The id counts as equipped only if a carried record has it; otherwise the model is shown but
    // GetPlayerEquipItem returns null.
    if (!SearchHaveItem(id)) m_playerEquipItem.reset();
}

void ItemManager::SetWeaponColider(engine::GameObject* _weaponObj) {
    auto* weapon = _weaponObj->GetComponent<Weapon>();
    if (!weapon) return;
    // Drops the trail object of an earlier call, so repeated calls do not stack cubes on one
    // weapon.
    if (weapon->m_trailObj) engine::Destroy(weapon->m_trailObj.Get());
    engine::GameObject* parent = _weaponObj->Find("ColiderParent");
    auto tmpl = engine::Templates::Find(COLIDER_CUBE_PATH);
    if (!tmpl) {
        engine::Log::Warn(std::string("テンプレートがありません ") + COLIDER_CUBE_PATH);
        return;
    }
    // The cube goes under ColiderParent when the model has one, otherwise directly under the
    // weapon; ChangeWeaponScale later stretches that same parent.
    engine::GameObject* cube = engine::Instantiate(*tmpl, parent ? parent->transform() : _weaponObj->transform());
    weapon->m_trailObj = cube;
    weapon->InitColider();
}

void ItemManager::SetPotentialToWeapon(engine::GameObject* _weaponObj, const Item& _item) {
    const CWeaponSizeMap* row = GameCommonTables::FindWeaponSizeMap(_item.m_weaponType);
    if (!row) return;
    // Fractions are cut, so only whole potential points count. With defaultScale 1.0 and scaleUp
    // 0.1, a range of 2.7 becomes 2 and the scale 1.0 + 3 * 0.1 = 1.3. The + 1 gives even a
    // potential of 0 one step.
    const float r = std::trunc(_item.pote_attackRange());
    const float s = std::trunc(_item.pote_attackSpeed());
    ChangeWeaponScale(_weaponObj, row->defaultScale + (r + 1.0f) * row->scaleUp);
    ChangeWeaponAtkSpeed(row->anim, row->defaultAtkSpeed + (s + 1.0f) * row->atkSpeedUp);
    // More speed shortens the attack until the floor holds: 0.5 - (3 + 1) * 0.1 gives 0.1, which
    // is raised to 0.3.
    const float animTime = std::max(row->defaultAnimTimeAtk - (s + 1.0f) * row->animTimeDown, MIN_ANIM_TIME);
    engine::Log::Info("animTime = " + std::to_string(animTime));
    m_playerRef->ChangeAnimTime(static_cast<CharaBase::STATE_PLAYER>(row->anim), animTime);
}

void ItemManager::ChangeWeaponScale(engine::GameObject* _weaponObj, float _scale) {
    auto* weapon = _weaponObj->GetComponent<Weapon>();
    if (!weapon || !weapon->m_trailObj) return;
    engine::GameObject* trailObj = weapon->m_trailObj.Get();
    engine::Transform* parent = trailObj->transform()->parent();
    if (parent) {
        glm::vec3 scale = parent->localScale();
        // Only the x axis carries the range; y and z keep the model's values.
        scale.x = _scale;
        parent->SetLocalScale(scale);
    }
    if (auto* trail = trailObj->GetComponent<engine::TrailRenderer>()) {
        trail->endWidth = 0.0f;
        // The logarithm lets the trail widen far more slowly than the reach: scale 1 gives 1.7,
        // scale 10 gives 2.7. _scale must be above 0.
        trail->startWidth = std::log10(_scale) + 1.7f;
    }
}

void ItemManager::ChangeWeaponAtkSpeed(int _anim, float _speed) {
    m_playerRef->SetAnimSpeed(static_cast<CharaBase::STATE_PLAYER>(_anim), _speed);
}

// Builds a sword for display only, and returns null when no template matches the number.
// BASE_OBJ_PATH ends in a space, so the number text is appended directly.
engine::GameObject* ItemManager::CreateWeaponObj(int _holyID, const glm::vec3& _pos) {
    const std::string path = std::string(BASE_OBJ_PATH) + GameUtility::CreateNumStr(_holyID, 1, -1);
    auto tmpl = engine::Templates::Find(path);
    if (!tmpl) return nullptr;
    engine::GameObject* obj = engine::Instantiate(*tmpl, _pos, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    obj->transform()->SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, 90.0f));
    obj->transform()->SetLocalScale(glm::vec3(0.7f));
    // Without a Rigidbody the model is not moved by physics, and without a WorldItem it has no
    // record to be picked up by.
    if (auto* rb = obj->GetComponent<engine::Rigidbody>()) engine::Destroy(rb);
    if (auto* item = obj->GetComponent<WorldItem>()) engine::Destroy(item);
    return obj;
}
