#pragma once
// The title layer: the title set-up on every return to the title and the stack of menu layers.
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class OpeningScene : public engine::Component {
public:
    static constexpr int IDX_START_ISLAND = 12;
    // The device's screen size, recorded at the first set-up; 0 before.
    static int SIZE_DEFAULT_WIDTH;
    static int SIZE_DEFAULT_HEIGHT;

    void Init();
    // The touch-to-start plate: starts a run unless one is on or already starting.
    void StartGame();
    bool IsOpenLayer() const { return !m_openLayerIDStack.empty(); }
    // Closes the front menu layer.
    void CloseLayer();

    // Ids of the open menu layers, the front one last: 0 sword list, 1 ranking, 2 settings,
    // 3 credits, 4 gem shop.
    std::vector<int> m_openLayerIDStack;
    bool m_isStartGame = false;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine StartGameCol();
};
