// The island panels of the head-up display, and the island texts that only the dormant island
// log and levels would write.
#include <string>

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/records/Item.h"
#include "game/core/util/GameUtility.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/ItemManager.h"
#include "game/world/IslandManager.h"

namespace {
const char* const TEXT_HOLY_ONLY_AT_STONE = "聖剣は聖剣島の台座でのみ強化できます";
const char* const TEXT_ENEMY_UP = "島に聖剣を刺すと、その島の敵の数が増えます";

// Labels are optional here: an unset one is skipped.
void SetText(engine::ui::Text* _text, const std::string& _value) {
    if (_text) _text->text = _value;
}
} // namespace

// Item and apple islands share one panel, animal and den islands the other, and the two panels are
// switched as a pair. Any other type leaves both as they were but still refreshes the sword part;
// a null island changes nothing.
void IslandManager::UpdateIslandUIInfo(Island* _island) {
    if (!_island) return;
    switch (_island->m_islandInfo->m_islandType) {
    case IslandInfo::IslandType::ITEM_IDLAND:
    case IslandInfo::IslandType::APPLE_LAND:
        m_itemLandUI->SetActive(true);
        m_monsterLandUI->SetActive(false);
        GameUtility::ShowPopupNoneBtnAtConstPos(3, TEXT_HOLY_ONLY_AT_STONE, 5.0f, 0.0f, 0);
        break;
    case IslandInfo::IslandType::ANIMAL_ISLAND:
    case IslandInfo::IslandType::MONSTER_HOUSE:
        m_itemLandUI->SetActive(false);
        m_monsterLandUI->SetActive(true);
        break;
    default:
        break;
    }
    UpdateHolySwordInfoUI();
}

// Fills the sword part for an equipped SWORD_HOLY_001. Bare hands and any other item take the else
// branch, which also empties the texts so no old score or name is left.
void IslandManager::UpdateHolySwordInfoUI() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    const Item* equip = hub->m_itemManager->GetPlayerEquipItem();
    if (equip && equip->m_weaponType == Item::TYPE_WEAPON::SWORD_HOLY_001) {
        m_swordImage->gameObject()->SetActive(true);
        GameUtility::UpdateHolyWeaponImage(equip->m_holyResID, m_swordImage.Get());
        m_islandInfoTotalScoreText->text = std::to_string(equip->GetTotalScore());
        // The name is the player's own: shown as typed, never read as tags.
        m_islandSwrodNameText->text =
            m_islandSwrodNameText->richText ? engine::ui::EscapeRichText(equip->m_name) : equip->m_name;
        m_holyText->gameObject()->SetActive(true);
    } else {
        m_swordImage->gameObject()->SetActive(false);
        m_holyText->gameObject()->SetActive(false);
        m_islandInfoTotalScoreText->text.clear();
        m_islandSwrodNameText->text.clear();
    }
}

void IslandManager::AddExp(int _value) {
    Island* island = GetPlayerIsland();
    if (!island) return;
    IslandInfo& info = *island->m_islandInfo;
    info.m_exp += _value;
    // The cost of a level rises with the level: 100 at level 0, 140 at level 1, 180 at level 2.
    // With 90 points at level 0, a gain of 30 gives 120, so the island reaches level 1 and keeps
    // 20. One call raises the level by at most one.
    const int threshold = 100 + 40 * info.m_level;
    if (info.m_exp >= threshold) {
        info.m_exp -= threshold;
        ++info.m_level;
    }
    // The label and the announcement are updated only when the level exceeds oldLevel, the last
    // one announced here.
    if (info.m_level <= oldLevel) return;
    UpdateIslandLevelText(info.m_level);
    oldLevel = info.m_level;
    // Levels are stored from 0 and shown from 1, so stored level 1 reads as 2.
    const std::string text = "この島の獣が強くなった\n[レベル " + std::to_string(info.m_level + 1) + "]";
    // The text is captured by copy because the action can run after this function has returned.
    GameUtility::SetAction(
        [text] {
            engine::Camera* cam = engine::Camera::main();
            GameCommonManager::GetInstance()->m_audioManager->PlaySE(
                cam ? cam->transform()->position() : glm::vec3(0.0f), AudioManager::ID_SE::TAIKO_DON, 1.0f,
                0.7f);
            GameUtility::ShowFlavorText(text, 2.0f);
        },
        1.0f);
}

void IslandManager::UpdateIslandLevelText(int _level) { SetText(m_islandLevelText.Get(), std::to_string(_level + 1)); }

void IslandManager::UpdateIslandEnemyNumText(int _num) { SetText(m_islandEnemyNum.Get(), std::to_string(_num)); }

void IslandManager::UpdateIslandName(const std::string& _name) { SetText(m_islandMasterText.Get(), _name + "の島"); }

// Gives 0 when the player is on no island, the same answer as for an island at level 0.
int IslandManager::GetNowIslandLevel() const {
    const Island* island = GetPlayerIsland();
    return island ? island->m_islandInfo->m_level : 0;
}

// The argument is a change, not a total: 3 on an island with 5 makes 8, and the label is given the
// 8.
void IslandManager::UpdateIslandEnemyNum(int _num) {
    Island* island = GetPlayerIsland();
    if (!island) return;
    island->m_islandInfo->m_maxEnemyNum += _num;
    UpdateIslandEnemyNumText(island->m_islandInfo->m_maxEnemyNum);
    GameUtility::ShowPopupNoneBtnAtConstPos(1, TEXT_ENEMY_UP, 3.5f, 0.0f, 0);
}

std::string IslandManager::CreateRobbedWord(const IslandInfo& _info) {
    std::string text =
        _info.m_updateTime + " [" + CreatePosWord(_info.m_isLandID) + "]の島が " + _info.m_islandMasterName + " に奪われた";
    std::string out;
    // In UTF-8 a no-break space takes two bytes instead of one, so the 16 spare bytes cover 16
    // spaces before the string has to grow.
    out.reserve(text.size() + 16);
    // Going byte by byte is enough, since no byte of a multi-byte UTF-8 character equals a plain
    // space. The no-break spaces keep the entry from being wrapped at its gaps.
    for (char c : text) {
        if (c == ' ')
            out += "\u00A0";
        else
            out += c;
    }
    return out;
}

// Keeps the first five lines, with the line break after the fifth. A text with fewer than five
// line breaks comes back whole.
std::string IslandManager::CutIslandLogStr(const std::string& _text) {
    size_t pos = 0;
    for (int i = 0; i < 5; ++i) {
        pos = _text.find('\n', pos);
        if (pos == std::string::npos) return _text;
        ++pos;
    }
    return _text.substr(0, pos);
}
