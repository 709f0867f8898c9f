/*
 * Finds the pit nearest to the player by comparing squared distances, which suits the squared
 * button threshold: a pit 2 units away gives 4 and is within 5, one 3 units away gives 9.
 */
#include "game/items/PitfallsManager.h"

#include <limits>

#include <glm/geometric.hpp>

#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "game/hub/GameCommonManager.h"

const PitfallsManager::PitFallInfo* PitfallsManager::SearchNearPitfalls(float& _sqrDist) const {
    _sqrDist = std::numeric_limits<float>::max();
    const glm::vec3 player = GameCommonManager::GetInstance()->Player->transform()->position();
    const PitFallInfo* nearest = nullptr;
    // The result points into this vector, so it must not be kept across a change to the list.
    for (const PitFallInfo& info : m_pitFallInfoList) {
        // A pit gone with its island holds nothing to reach.
        if (!info.hollObj) continue;
        const glm::vec3 d = info.hollObj->transform()->position() - player;
        const float sqr = glm::dot(d, d);
        if (sqr < _sqrDist) {
            _sqrDist = sqr;
            nearest = &info;
        }
    }
    return nearest;
}

void PitfallsManager::CreateMeats() {
    engine::Log::Info("PitfallsManager.CreateMeats: 落とし穴の肉作りはまだありません");
}
