/*
 * Shows a holy sword standing in its pedestal and keeps the island's record in step with it.
 * SetSword changes the sword for good: it replaces the model, stores a copy in the record and
 * refreshes the texts. StartSwordFallAnim plays only the drop and PlantShow's effects and leaves
 * the record alone. Both drop the model through DropSwordModel onto the rest position captured at
 * start.
 */
#include "game/items/SwordStone.h"

#include <algorithm>
#include <memory>

#include "engine/core/Statics.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Utf8.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/effects/EffectManager.h"
#include "game/core/util/GameUtility.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/ItemManager.h"
#include "game/world/Island.h"
#include "game/world/IslandInfo.h"
#include "game/world/IslandManager.h"

bool SwordStone::s_reEquip = true;

// The flag is static and outlives any one pedestal, so its default has to be put back explicitly.
ENGINE_RESET_STATICS([] { SwordStone::s_reEquip = true; });

namespace {
void PlayAtCamera(AudioManager::ID_SE _id) {
    engine::Camera* cam = engine::Camera::main();
    GameCommonManager::GetInstance()->m_audioManager->PlaySE(
        cam ? cam->transform()->position() : glm::vec3(0.0f), _id, 1.0f, 0.5f);
}
} // namespace

void SwordStone::Start() {
    CaptureRestPos();
}

// Captures once only: SetSword later swaps m_swordObj for a model that is still falling, whose
// position would be the wrong rest.
void SwordStone::CaptureRestPos() const {
    if (m_restPos) return;
    const engine::GameObject* sword = m_swordObj.Get();
    m_restPos = sword ? sword->transform()->position() : transform()->position();
}

glm::vec3 SwordStone::m_defaultSwordPos() const {
    if (m_restPos) return *m_restPos;
    // Not started yet: where the placeholder stands now.
    const engine::GameObject* sword = m_swordObj.Get();
    return sword ? sword->transform()->position() : transform()->position();
}

IslandInfo* SwordStone::Record() const {
    const Island* island = m_island.Get();
    return island && island->m_islandInfo ? island->m_islandInfo.get() : nullptr;
}

// The model appears DROP_HEIGHT above the rest position and falls onto it in 0.2 seconds, the same
// time PlantShow waits before its impact sound and camera shake.
engine::GameObject* SwordStone::DropSwordModel(const Item& _holySword) {
    const glm::vec3 rest = m_defaultSwordPos();
    engine::GameObject* model = GameCommonManager::GetInstance()->m_itemManager->CreateWeaponObj(
        _holySword.m_holyResID, rest + glm::vec3(0.0f, DROP_HEIGHT, 0.0f));
    if (!model) {
        engine::Log::Warn("台座に立てる聖剣のモデルが作れません " + std::to_string(_holySword.m_holyResID));
        return nullptr;
    }
    engine::Transform* t = model->transform();
    t->SetParent(transform(), true);
    t->SetLocalEulerAngles(PLANTED_EULER);
    t->SetLocalScale(glm::vec3(SWORD_SCALE));
    engine::DOMove(t, rest, 0.2f).SetEase(engine::Ease::Linear).SetTarget(t);
    return model;
}

void SwordStone::SetSword(const Item& _holySword) {
    if (m_swordObj) engine::Destroy(m_swordObj.Get());
    engine::GameObject* model = DropSwordModel(_holySword);
    SetExplainText(_holySword.m_swordExplainText);
    // If no model could be made the reference becomes null, yet the record below still receives
    // the sword.
    m_swordObj = model;
    IslandInfo* record = Record();
    if (!record) {
        engine::Log::Warn("台座に島の記録がありません");
        return;
    }
    // The score text is computed from the record, so the new sword has to be stored before it is
    // read. The record gets its own copy, separate from the caller's item.
    record->m_holySword = std::make_shared<Item>(_holySword);
    SetTotalScoreText(record->GetTotalScoreWithPassDays());
}

// The item is taken by value so that it lives in the coroutine across the waits. The pedestal may
// be destroyed during any of them, hence the check of self after each one.
engine::Routine SwordStone::PlantShow(Item _holySword) {
    engine::Ref<SwordStone> self = this;
    co_await engine::Wait(0.2f);
    if (!self) co_return;
    PlayAtCamera(AudioManager::ID_SE::PAAAAN);
    SetExplainText(_holySword.m_swordExplainText);
    SetTotalScoreText(_holySword.GetTotalScore());
    GameUtility::ShakeCamera(0.35f, 0.7f);
    co_await engine::Wait(0.2f);
    if (!self) co_return;
    EffectManager::PlayEffectNewScale(m_defaultSwordPos(), EffectManager::PARTICLE::HOLY_LIGHT_SIMPLE,
                                      glm::vec3(0.0f), glm::vec3(30.0f), 1.0f, 3.0f);
    PlayAtCamera(AudioManager::ID_SE::SHUUUUN);
}

engine::Routine SwordStone::StartSwordFallAnim(std::optional<Item> _holySword) {
    if (!_holySword || _holySword->m_weaponType != Item::TYPE_WEAPON::SWORD_HOLY_001) co_return;
    engine::Ref<SwordStone> self = this;
    DropSwordModel(*_holySword);
    co_await PlantShow(*_holySword);
    if (!self) co_return;
    co_await engine::Wait(1.0f);
}

// Drops the existing line breaks and sets new ones by code point, so no multi-byte character is
// split. Positions count the breaks already inserted: if EXPLAIN_LINE were 10, 25 characters would
// become rows of 10, 9 and 6.
std::string SwordStone::FormatExplainText(const std::string& _text) {
    if (_text.empty()) return "";
    const size_t length = engine::ui::Utf8Length(_text);
    std::u32string chars;
    for (char32_t c : engine::ui::Utf8Decode(_text))
        if (c != U'\n') chars.push_back(c);
    for (size_t k = 1; k <= length / EXPLAIN_LINE; ++k) {
        const size_t at = k * EXPLAIN_LINE;
        // The length was taken with the old line breaks included, so the last positions can lie
        // past the shortened text.
        if (at > chars.size()) continue;
        chars.insert(chars.begin() + static_cast<std::ptrdiff_t>(at), U'\n');
    }
    std::string out;
    for (char32_t c : chars)
        engine::ui::Utf8Append(out, c);
    return out;
}

void SwordStone::SetExplainText(const std::string& _text) {
    m_swordExplainText->text = FormatExplainText(_text);
}

void SwordStone::SetTotalScoreText(int _score) {
    m_totalScoreText->text = std::to_string(std::max(_score, 0));
}

// The new sword must score strictly higher; a tie is refused. A pedestal without a record counts
// as 0.
bool SwordStone::CanChangeSword(const Item& _item) const {
    const IslandInfo* record = Record();
    return (record ? record->GetTotalScoreWithPassDays() : 0) < _item.GetTotalScore();
}

void SwordStone::UpdateIslandText() {
    GameCommonManager::GetInstance()->m_islandManager->UpdateIslandUIInfo(m_island.Get());
}
