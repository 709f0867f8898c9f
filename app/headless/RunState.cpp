/*
 * Turns the running game into one line of text by joining columns for the player, the meters, the
 * food, the carried items and the beasts. It reads everything through the hub and changes nothing
 * itself; the hub's player and managers must exist, as they are dereferenced unchecked.
 */
#include "app/headless/RunState.h"

#include <array>
#include <cstdio>
#include <map>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/characters/CharaBase.h"
#include "game/characters/CharaStatus.h"
#include "game/characters/EnemyAI.h"
#include "game/characters/EnemyManager.h"
#include "game/characters/FoodManager.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/ItemManager.h"

namespace {

// By TYPE_ENEMY value.
constexpr std::array<const char*, EnemyAI::TYPE_ENEMY_NUM> kBeastNames = {
    "rabbit", "cow", "wolf", "boar", "bear", "bear2", "elephant", "crocodile", "trex",
};

// Text beyond 159 characters is cut off, as snprintf keeps the last byte for the terminator. Names
// of free length are therefore joined as strings and not passed through here.
std::string Format(const char* _format, auto... _args) {
    std::array<char, 160> buf{};
    std::snprintf(buf.data(), buf.size(), _format, _args...);
    return buf.data();
}

std::string Items(ItemManager& _items) {
    const Item* equip = _items.GetPlayerEquipItem();
    std::string out;
    for (const Item& item : _items.GetHaveItemList()) {
        if (!out.empty()) out += ',';
        out += item.m_name;
        // Matched by unique id, so of two items with the same name only the equipped one gets the
        // star. With nothing equipped the pointer is null and no star appears.
        if (equip && equip->m_itemUniqID == item.m_itemUniqID) out += '*';
    }
    return out.empty() ? "none" : out;
}

// "2:3wolf 7:5wolf,1boar": the live beasts by island, counted by kind.
std::string Beasts(const EnemyManager& _enemies) {
    std::map<int, std::array<int, EnemyAI::TYPE_ENEMY_NUM>> byIsland;
    for (const engine::Ref<EnemyAI>& enemy : _enemies.GetEnemyList()) {
        if (!enemy || enemy->IsDeath()) continue;
        const int type = static_cast<int>(enemy->m_enemyType);
        // Keeps the index inside both the counts and kBeastNames; a beast of another kind is left
        // out.
        if (type < 0 || type >= EnemyAI::TYPE_ENEMY_NUM) continue;
        // A new island's counts start at zero, because try_emplace without further arguments
        // value-initialises the array.
        ++byIsland.try_emplace(enemy->GetIslandID()).first->second[static_cast<size_t>(type)];
    }
    std::string out;
    for (const auto& [island, counts] : byIsland) {
        // Each island brings its own leading space, which is why the caller adds none after
        // "beasts" and the empty case returns " none" with one. The map keeps the islands in
        // ascending order.
        out += ' ' + std::to_string(island) + ':';
        bool first = true;
        for (size_t type = 0; type < counts.size(); ++type) {
            if (counts[type] == 0) continue;
            if (!first) out += ',';
            out += std::to_string(counts[type]) + kBeastNames[type];
            first = false;
        }
    }
    return out.empty() ? " none" : out;
}

} // namespace

std::string RunStateColumns(GameCommonManager& _hub) {
    // The player and its stats record are part of the wiring the hub checks as it wakes.
    const CharaStatus& status = *_hub.GetPlayer()->GetCharaStatus();
    const glm::vec3 at = _hub.Player->transform()->position();
    return Format(" | player (%.1f, %.1f, %.1f) island %d", at.x, at.y, at.z, status.IslandID) +
           Format(" | hp %.1f/%.0f hunger %.1f tired %.1f", status.HP, status.MaxHP, status.STA, status.TRD) +
           Format(" | food %.2f", _hub.m_foodManager->m_stockNumFloat) + " | items " +
           Items(*_hub.m_itemManager) + " | beasts" + Beasts(*_hub.m_enemyManager);
}
