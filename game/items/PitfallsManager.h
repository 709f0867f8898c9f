#pragma once
// The sprung pitfalls and the animals in them.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class EnemyAI;

class PitfallsManager : public engine::Component {
public:
    // The squared distance to a sprung pit below which the make-meat button is offered.
    static constexpr float DIR_PIT_FALL_BUTTON = 5.0f;

    struct PitFallInfo {
        engine::Ref<engine::GameObject> hollObj;
        std::vector<engine::Ref<EnemyAI>> inHollEnemiesList;
    };

    // The record whose pit is nearest to the player, with its squared distance; none and the largest
    // float when there is no record.
    const PitFallInfo* SearchNearPitfalls(float& _sqrDist) const;
    // Turns the animals of the nearest pit into meat.
    void CreateMeats();

    std::vector<PitFallInfo> m_pitFallInfoList;
};
