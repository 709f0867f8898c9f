/*
 * Measures how near points and the player are to an island's centre or pedestal, and builds that
 * pedestal. The distances stay squared, so each limit is the square of a radius. The pedestal
 * routine waits for the resources, places the copy and sets the record's sword on it a frame
 * later; the record must therefore be assigned before it runs.
 */
#include "game/world/Island.h"

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/records/Item.h"
#include "game/core/util/GameUtility.h"
#include "game/core/util/ResourceManager.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/SwordStone.h"

namespace {
float SqrLength(const glm::vec3& _v) { return _v.x * _v.x + _v.y * _v.y + _v.z * _v.z; }
} // namespace

glm::vec3 Island::GetPosition() const {
    const engine::GameObject* mark = m_centerMarkObj.Get();
    return mark ? mark->transform()->position() : transform()->position();
}

// A limit of 400 means a radius of 20. Height counts too, and a point exactly on the limit is
// outside.
bool Island::IsInLand(const glm::vec3& _pos) const { return SqrLength(GetPosition() - _pos) < m_innterDistance; }

float Island::PlayerSqrDistance(const glm::vec3& _to) {
    return SqrLength(GameCommonManager::GetInstance()->Player->transform()->position() - _to);
}

int Island::IsNearCenterObject() const {
    const engine::GameObject* mark = m_centerMarkObj.Get();
    // 3 is not a closer ring than 2, so callers must not test for "at least 1". The limits are
    // radii of about 7.1 and 12.2.
    if (!mark) return 3;
    const float d = PlayerSqrDistance(mark->transform()->position());
    if (d < 50.0f) return 2;
    if (d < 150.0f) return 1;
    return 0;
}

int Island::IsNearSwordStone() const {
    const SwordStone* stone = m_swordStone.Get();
    if (!stone) return 3;
    const float d = PlayerSqrDistance(stone->m_defaultSwordPos());
    if (d < 20.0f) return 2;
    if (d < 100.0f) return 1;
    return 0;
}

void Island::CreateSwordStone() { StartCoroutine(CreateSwordStoneCol()); }

engine::Routine Island::CreateSwordStoneCol() {
    // Awaited inline by the layout routine as well, so the island may go while this waits.
    engine::Ref<Island> self = this;
    ResourceManager* resources = GameCommonManager::GetInstance()->m_resManager.Get();
    while (!resources->IsResLoaded()) {
        co_await engine::NextFrame();
        if (!self) co_return;
    }
    auto tmpl = resources->GetResource<engine::Template>(SWORD_STONE_PATH);
    if (!tmpl) {
        engine::Log::Warn("聖剣刺す岩のリソース読めなかった");
        co_return;
    }
    const glm::vec3 center = GetPosition();
    const float height = GameUtility::GetUptoDownPos(center, nullptr, -10.0f) + 1.0f;
    engine::GameObject* obj = engine::Instantiate(*tmpl);
    SwordStone* stone = obj ? obj->GetComponent<SwordStone>() : nullptr;
    if (!stone) {
        engine::Log::Error("台座のテンプレートに SwordStone がありません");
        if (obj) engine::Destroy(obj);
        co_return;
    }
    stone->m_island = this;
    m_swordStone = stone;
    obj->transform()->SetParent(transform(), false);
    // Placed after the parenting, so the change of parent cannot shift it.
    obj->transform()->SetPosition(glm::vec3(center.x, height, center.z));
    co_await engine::NextFrame();
    // Either object may have been destroyed during the frame just waited.
    if (!self || !m_swordStone) co_return;
    const std::shared_ptr<Item>& sword = m_islandInfo->m_holySword;
    if (sword && sword->m_holyResID > 0) m_swordStone->SetSword(*sword);
}
