#pragma once
// The 5x5 island grid and its daily layouts.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/world/Island.h"
#include "game/world/IslandInfo.h"

class IslandManager : public engine::Component {
public:
    void LoadIslandTemplate();
    void ReCreateIslands();
    // True once every island the layout asked for exists. The layout is not built yet, so it asks
    // for none and an empty grid counts as complete.
    bool IsLoadedAllIsland() const;
    // The first created island whose record has that id, or none.
    Island* GetIsland(int _id) const;
    void UpdateIslandUIInfo(Island* _island);

    // Records of the islands the layout asked for.
    std::vector<IslandInfo> m_islandInfoList;
    std::vector<engine::Ref<Island>> m_createIslandList;
};
