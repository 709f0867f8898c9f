// The enemy's movement (wandering, walking to a point, running away) and its reaction to the fire
// places and pitfalls the player placed.
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "game/characters/CharaBase.h"
#include "game/characters/CharaStatus.h"
#include "game/characters/EnemyAI.h"
#include "game/core/records/Item.h"
#include "game/core/util/GameUtility.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/ItemManager.h"
#include "game/items/WorldItem.h"
#include "game/world/Island.h"

namespace {
// The scan runs on the first call after the counter has passed this many seconds, so an enemy can
// come into range of a placed item up to about half a second before it reacts.
constexpr float SCAN_INTERVAL = 0.5f;
constexpr float RANDOM_TURN_TIME = 2.0f;
constexpr float RUN_AWAY_TURN = 100.0f;
constexpr float RUN_AWAY_RETRY = 1.0f;
constexpr float RUN_AWAY_SLERP = 0.1f;
constexpr float FIRE_PLACE_RANGE = 5.0f;
constexpr float PITFALL_RANGE = 1.5f;

// Only the yaw is set, so every heading built from it keeps the body upright even when the target
// is higher or lower.
glm::quat YawRotation(float _yaw) {
    return engine::Transform::EulerToQuat(glm::vec3(0.0f, _yaw, 0.0f));
}
} // namespace

// Wandering step: walks forward along the current facing, then decides whether that facing has to
// change. Either it is pulled back toward the island's centre, or a new random heading is drawn
// every TIME_RAND_CYCLE seconds and tweened in while the walking goes on. Without an island only
// the random turns apply.
void EnemyAI::UpdatePosRandom() {
    const float dt = engine::Time::deltaTime;
    const CharaStatus* status = MyStatus();
    const float speed = status->Speed;
    engine::Transform* t = transform();
    t->SetPosition(t->position() + t->forward() * speed * dt);

    // Outside the island's roaming bound the beast turns back toward the centre instead of
    // drawing random turns, so it never walks off into the sea.
    if (const Island* island = MyIsland()) {
        // Measured after the move, so the test sees the position of this frame. Height is left
        // out, and m_innterDistance is compared with the squared distance: a value of 400 puts the
        // bound 20 units from the centre. A value of 0 turns the bound off.
        const glm::vec3 toCentre = island->GetPosition() - t->position();
        const float sqr = toCentre.x * toCentre.x + toCentre.z * toCentre.z;
        if (island->m_innterDistance > 0.0f && sqr > island->m_innterDistance) {
            // A random turn still in progress would go on writing the rotation and fight the turn
            // toward the centre.
            m_randomRotateSequence.Kill();
            // The factor is the share of the remaining angle closed this frame: RotateSpeed 2 at
            // 0.02 s gives 0.04. The cap at 1 keeps a long frame from turning past the target.
            t->SetRotation(glm::slerp(t->rotation(), YawRotation(FacingYaw(toCentre)),
                                      std::min(1.0f, status->RotateSpeed * dt)));
            // Back inside the bound, the enemy then keeps its inward heading for a full cycle
            // before the next random turn.
            randCnt = 0.0f;
            StartAnim(ID_ANIM::WALK);
            return;
        }
    }

    randCnt += dt;
    if (randCnt >= TIME_RAND_CYCLE) {
        m_randomRotateSequence =
            engine::DORotate(t, glm::vec3(0.0f, static_cast<float>(engine::Random::Range(0, 360)), 0.0f),
                             RANDOM_TURN_TIME);
        randCnt = 0.0f;
    }
    StartAnim(ID_ANIM::WALK);
}

// _dsq is the caller's measure of the distance to the player and is not recomputed here. Passing
// speed 0 instead of skipping the call keeps the turning alive, and turning ends as well once _dsq
// is 1 or less.
void EnemyAI::AIact_walkToPlayer(float _speed, float _dsq) {
    // Nothing else stops a body walking into the player: it halts at its bite's reach and only turns.
    AIact_walkTo(_dsq > DIR_STOP ? _speed : 0.0f, m_targetPlayerCharaBase->transform()->position(), _dsq > 1.0f);
}

// Moves along the full direction to the target, height difference included, while the turn uses
// the yaw alone. The movement does not wait for the turn, so the body can slide sideways until it
// faces the target.
void EnemyAI::AIact_walkTo(float _speed, const glm::vec3& _target, bool _turn) {
    engine::Transform* t = transform();
    const glm::vec3 v = _target - t->position();
    const float dt = engine::Time::deltaTime;
    if (_turn) {
        const float rotateSpeed = MyStatus()->RotateSpeed;
        t->SetRotation(glm::slerp(t->rotation(), YawRotation(FacingYaw(v)), std::min(1.0f, rotateSpeed * dt)));
    }
    // Normalizing a zero vector divides by zero and would put NaN into the position, so an enemy
    // exactly on its target stays put.
    if (glm::dot(v, v) > 0.0f) t->SetPosition(t->position() + glm::normalize(v) * _speed * dt);
}

// m_changeVecFlg says whether the escape direction may be chosen anew. Inside the island's bound
// it is set again at once, so toVec points away from the player's current position on every call.
// Past the bound the flag stays false for RUN_AWAY_RETRY seconds and toVec keeps the heading
// picked there.
void EnemyAI::AIact_runaway(float _speed) {
    engine::Transform* t = transform();
    if (m_changeVecFlg) {
        m_changeVecFlg = false;
        toVec = t->position() - m_targetPlayerCharaBase->transform()->position();
        const Island* island = MyIsland();
        const glm::vec3 e = island ? t->position() - island->GetPosition() : glm::vec3(0.0f);
        if (island && glm::dot(e, e) > island->m_innterDistance) {
            // The outward direction is swung round by 100 degrees times the random factor. With a
            // factor of 1 the heading lies 10 degrees past the tangent, so it leads along the edge
            // and slightly inward instead of further out.
            const float turn = static_cast<float>(GameUtility::GetRandMinus()) * RUN_AWAY_TURN;
            toVec = YawRotation(turn) * e;
            // The enemy may be destroyed before the delayed action runs, so the action holds a
            // reference it can test rather than a bare this.
            engine::Ref<EnemyAI> self(this);
            GameUtility::SetAction(
                [self] {
                    if (self) self->m_changeVecFlg = true;
                },
                RUN_AWAY_RETRY);
        } else {
            m_changeVecFlg = true;
        }
    }
    // Each call closes a tenth of the remaining angle: 90 degrees becomes 81, then 72.9. The
    // movement below follows toVec at once, so the flight does not wait for the body to turn.
    t->SetRotation(glm::slerp(t->rotation(), YawRotation(FacingYaw(toVec)), RUN_AWAY_SLERP));
    // Dropping the height keeps the escape level and gives the whole speed to the horizontal
    // movement.
    const glm::vec3 flat(toVec.x, 0.0f, toVec.z);
    if (glm::dot(flat, flat) > 0.0f)
        t->SetPosition(t->position() + glm::normalize(flat) * _speed * engine::Time::deltaTime);
}

// Finds a fire place or pitfall close to the enemy. A null result means either that nothing is in
// range or that the scan was not due on this call. The first match in list order is returned,
// which need not be the nearest.
WorldItem* EnemyAI::IsNotLikeItemNear() {
    if (notLikeTimeCnt <= SCAN_INTERVAL) {
        notLikeTimeCnt += engine::Time::deltaTime;
        return nullptr;
    }
    notLikeTimeCnt = 0.0f;
    const GameCommonManager* hub = GameCommonManager::GetInstance();
    const glm::vec3 me = transform()->position();
    for (const auto& ref : hub->m_itemManager->GetWorldItemList()) {
        WorldItem* placed = ref.Get();
        if (!placed) continue;
        const Item& item = placed->m_item;
        const Item::TYPE_ITEM type = item.GetItemType();
        if (type != Item::TYPE_ITEM::FIRE_PLACE && type != Item::TYPE_ITEM::PITFALLS) continue;
        // Items that are not active or belong to another island are ignored, however close they
        // lie.
        if (!item.m_activePotential || item.m_islandID != GetIslandID()) continue;
        const float r = type == Item::TYPE_ITEM::FIRE_PLACE ? FIRE_PLACE_RANGE : PITFALL_RANGE;
        const glm::vec3 d = placed->transform()->position() - me;
        // Squared values are compared to avoid a root: 25 for a fire place, 2.25 for a pitfall. An
        // item 4 units away gives 16, which is in range for a fire place only.
        if (glm::dot(d, d) < r * r) return placed;
    }
    return nullptr;
}

// False means the action was switched to RUN_AWAY here and the caller's own choice should not
// override it; true leaves the current action as it was.
bool EnemyAI::ReactToPlacedItem() {
    WorldItem* placed = IsNotLikeItemNear();
    if (!placed) return true;
    if (placed->m_item.GetItemType() == Item::TYPE_ITEM::FIRE_PLACE) {
        WepColliderDeactive();
        StartAnim(ID_ANIM::RUN);
        m_nowAction = ID_ACTION::RUN_AWAY;
        // The action time restarts with the action, so the flight does not inherit the time spent
        // in the previous one.
        m_nowActionTIme = 0.0f;
        return false;
    }
    static bool told = false;
    if (!told) engine::Log::Info("MushroomManager.GetPotential and PitfallsManager.AddFallInfo: pitfalls are not built yet");
    told = true;
    return true;
}
