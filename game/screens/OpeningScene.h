#pragma once
// The title layer: the title set-up on every return to the title and the stack of menu layers.
#include <vector>

#include "engine/scene/Component.h"

class OpeningScene : public engine::Component {
public:
    static constexpr int IDX_START_ISLAND = 12;
    // The device's screen size, recorded at the first set-up; 0 before.
    static int SIZE_DEFAULT_WIDTH;
    static int SIZE_DEFAULT_HEIGHT;

    void Init();
    bool IsOpenLayer() const { return !m_openLayerIDStack.empty(); }
    // Closes the front menu layer.
    void CloseLayer();

    // Ids of the open menu layers, the front one last: 0 sword list, 1 ranking, 2 settings,
    // 3 credits, 4 gem shop.
    std::vector<int> m_openLayerIDStack;

protected:
    void Awake() override;
    void Start() override;
};
