#pragma once
// The title layer: the title set-up on every return to the title (screen, online test, wallet,
// cameras, demo island, music), the start of a run, the terms consent, the stack of menu layers the
// back key unwinds, the notices, and the upload of the player's bests with the rank queries.
//
// Set-up, cameras and the run start: OpeningScene.cpp; menu layers: OpeningSceneMenu.cpp; terms
// consent and the offline notice: OpeningSceneAgree.cpp; uploads and ranks: OpeningSceneRank.cpp.
#include <array>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

class RankingLayer;
class WeaponListLayer;

class OpeningScene : public engine::Component {
public:
    static constexpr int IDX_START_ISLAND = 12;
    // Menu layer ids on the stack.
    static constexpr int ID_LAYER_SWORD = 0;
    static constexpr int ID_LAYER_RANKING = 1;
    static constexpr int ID_LAYER_SETTING = 2;
    static constexpr int ID_LAYER_CREDIT = 3;
    static constexpr int ID_LAYER_PURCHASE = 4;
    // The longest the title waits for the backend at each step, and for the online test.
    static constexpr float WAIT_NETWORK_TIMEOUT = 30.0f;
    static constexpr float ONLINE_TEST_TIMEOUT = 5.0f;
    static constexpr const char* TEXT_OFFLINE = "オフラインでは使用できません";
    static constexpr const char* TEXT_OFFLINE_NOTICE =
        "ネットワークが確認できませんでした。\nオフラインモードではジェムの取得ができません\n("
        "スコアの記録は行われます)";
    static constexpr const char* TITLE_OFFLINE_NOTICE = "オフライン";
    static constexpr const char* TEXT_OVER_STONE = "石板を削除するか、増やして下さい。";
    static constexpr const char* TITLE_AGREEMENT = "利用規約";

    // The device's screen size, recorded at the first set-up; 0 before.
    static int SIZE_DEFAULT_WIDTH;
    static int SIZE_DEFAULT_HEIGHT;
    // The title's resolution for a device of _width x _height: the height capped at 1920 pixels.
    static glm::ivec2 TitleResolution(int _width, int _height);

    void Init();
    // The touch-to-start plate: starts a run unless one is on or already starting.
    void StartGame();
    bool IsOpenLayer() const { return !m_openLayerIDStack.empty(); }
    // Closes the front menu layer (the back key).
    void CloseLayer();

    // ---- Menu layers (OpeningSceneMenu.cpp) ----
    void OnClick_Sword();
    void OnClick_Ranking();
    void OnClick_Setting();
    void OnClick_Credit();
    void OnClick_Purchase();
    // The bestiary's button; its screen is not built yet.
    void OnClick_EnemyList();
    // Closes the sword list opened from the title; a legend carved in it sends the bests again.
    bool CloseSword();
    void CloseRanking();
    void CloseSetting();
    void CloseCredit();
    void ClosePurchase();
    void OnClick_Oshirase();
    void OnClick_purchaseChange(int num);
    void UpdateKillList();

    // ---- Terms consent (OpeningSceneAgree.cpp) ----
    void ShowAgreePopup();

    // Uploads the saved bests that grew since the last rank query of this launch, then counts the
    // player's ranks on _mono (which keeps running when this layer is hidden). OpeningSceneRank.cpp.
    engine::Routine SendRankScoreAndSetScore(engine::Component* _mono);
    engine::Routine GetMyRankCol(float _days, int _weaponTotalScore);
    // Waits while a request runs, at most _timeout seconds of game time: past that the caller goes
    // on as it would offline.
    static engine::Routine WaitNetwork(float _timeout = WAIT_NETWORK_TIMEOUT);

    // ---- Editor references ----
    engine::Ref<engine::GameObject> m_mainCameraObj;
    engine::Ref<engine::GameObject> m_openingSceneCameraObj;
    std::vector<engine::Ref<engine::GameObject>> m_UIobjects;
    std::vector<engine::Ref<engine::GameObject>> m_Buttonobjects;
    std::vector<engine::Ref<engine::GameObject>> m_OpeningButtonobjects;
    engine::Ref<engine::GameObject> m_tochStartBG;
    engine::Ref<engine::GameObject> whiteFadeObj;
    engine::Ref<engine::GameObject> m_seagul;
    engine::Ref<engine::GameObject> m_demoAnimals;
    engine::Ref<engine::GameObject> m_blackBGObj;
    engine::Ref<engine::GameObject> m_blackBGObj_purchase;
    engine::Ref<engine::GameObject> m_creditLayer;
    // The sword list, shared with the game-over screen, which opens it over itself.
    engine::Ref<WeaponListLayer> m_weaponList;
    engine::Ref<RankingLayer> m_rankingLayer;
    engine::Ref<engine::ui::Text> m_highScoreText;
    engine::Ref<engine::ui::Text> m_rankText;
    // The full-screen dimming behind the consent pop-ups, so nothing else takes a tap meanwhile.
    engine::Ref<engine::GameObject> m_agreementBG;

    engine::Ref<engine::GameObject> m_purchaseLayer;
    std::array<engine::Ref<engine::GameObject>, 3> m_purchaseChangeBtns;
    engine::Ref<engine::GameObject> m_purchaseList_0;
    engine::Ref<engine::GameObject> m_purchaseList_1;
    engine::Ref<engine::GameObject> m_purchaseList_2;

    // The references the scene must wire that are missing, by field name.
    std::vector<std::string> MissingReferences() const;

    // ---- State ----
    // Ids of the open menu layers, the front one last.
    std::vector<int> m_openLayerIDStack;
    bool m_isStartGame = false;
    // The bests last uploaded in this launch; each changes only when its upload succeeded. The days
    // are kept whole (not cut to an integer), or a fractional record would go out at every call.
    float m_pastSendDaysScore = 0.0f;
    float m_pastSendWeaponScore = 0.0f;
    engine::Ref<engine::GameObject> m_centerObj;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine StartGameCol();
    // Waits for the online test (at most ONLINE_TEST_TIMEOUT), then loads the wallet.
    engine::Routine SetOnlineCol();
    void OpenMenuLayer(int _id, engine::GameObject* _layer, engine::GameObject* _dim, float _bigRate,
                       float _startScale, float _finalScale);
    void CloseMenuLayer(engine::GameObject* _layer, engine::GameObject* _dim);
    void ShowReadTerms();
    void AcceptTerms();
    void ShowAgreeAgain();

    engine::Sequence m_touchStartPulse;
    engine::Sequence m_hideDemoSequence;
    // The plate's own size, taken at the first set-up.
    float m_touchStartScale = 0.0f;
    engine::RoutineHandle m_onlineRoutine;
    // The terms pop-up has been filled once; later readings only show it again.
    bool m_readTermsShown = false;
    // What the running upload managed, for the rank routine that follows it.
    bool m_daysSent = false;
    bool m_weaponSent = false;
};
