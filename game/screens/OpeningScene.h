#pragma once
// The title layer: the title set-up on every return to the title and the stack of menu layers.
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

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

    // The gem shop (layer id 4): refused offline; its group tabs show one list at a time.
    void OnClick_Purchase();
    void ClosePurchase();
    void OnClick_purchaseChange(int num);
    static constexpr int ID_LAYER_PURCHASE = 4;

    // Uploads the saved bests that grew since the last rank query of this launch, then counts the
    // player's ranks on _mono (which keeps running when this layer is hidden). OpeningSceneRank.cpp.
    engine::Routine SendRankScoreAndSetScore(engine::Component* _mono);
    engine::Routine GetMyRankCol(float _days, int _weaponTotalScore);
    // The longest the title waits for the backend at each step.
    static constexpr float WAIT_NETWORK_TIMEOUT = 30.0f;

    // Ids of the open menu layers, the front one last: 0 sword list, 1 ranking, 2 settings,
    // 3 credits, 4 gem shop.
    std::vector<int> m_openLayerIDStack;
    bool m_isStartGame = false;

    // The bests last uploaded in this launch; each changes only when its upload succeeded. The days
    // are kept whole (not cut to an integer), or a fractional record would go out at every call.
    float m_pastSendDaysScore = 0.0f;
    float m_pastSendWeaponScore = 0.0f;
    engine::Ref<engine::ui::Text> m_highScoreText;
    engine::Ref<engine::ui::Text> m_rankText;

    engine::Ref<engine::GameObject> m_purchaseLayer;
    engine::Ref<engine::GameObject> m_blackBGObj_purchase;
    std::array<engine::Ref<engine::GameObject>, 3> m_purchaseChangeBtns;
    engine::Ref<engine::GameObject> m_purchaseList_0;
    engine::Ref<engine::GameObject> m_purchaseList_1;
    engine::Ref<engine::GameObject> m_purchaseList_2;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine StartGameCol();
    // What the running upload managed, for the rank routine that follows it.
    bool m_daysSent = false;
    bool m_weaponSent = false;
};
