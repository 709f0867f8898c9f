#pragma once
// The game hub: the one component every game class reaches. It starts runs, keeps the score and the
// day clock, pauses the whole game, ends runs and holds the managers and screen layers of the main
// scene. Its creation step must run before every other component's.
//
// State and tables: GameCommonManagerState.cpp; start-up and the run start: GameCommonManagerStart.cpp;
// the per-frame loop and the clock: GameCommonManagerLoop.cpp; pause, back key and the end of a run:
// GameCommonManagerEnd.cpp.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/base/HubEnums.h"
#include "game/core/records/GameCommonTables.h"
#include "game/core/text/LoadCSV.h"

class ButtonManager;
class CameraCtrl;
class CharaBase;
class CircleGage;
class ConstPosManager;
class CraftLayer;
class CraftManager;
class DebugManager;
class EffectManager;
class EndingLayer;
class EndingManager;
class HighAndLowLayer;
class EnemyManager;
class EnemyPopManager;
class FoodManager;
class GageManager;
class HomeManager;
class IslandManager;
class Island;
class ItemLayer;
class ItemManager;
class ItemPopManager;
class MiniWorldMap;
class MushroomManager;
class NextDayInfoLayer;
class OpeningScene;
class PitfallsManager;
class PlayerController;
class Popup;
class PurchaseManager;
class ResourceManager;
class SkyboxManager;
class WarpSystem;
class WordCreateLayer;

class GameCommonManager : public engine::Component, public GameCommonTables, public HubEnums {
public:
    static constexpr GAME_MODE s_gameMode = GAME_MODE::FREE_RUN;
    static constexpr int MAX_DAY = 20;
    static constexpr float STA_START_RATE = 1.8f;
    static constexpr int TIME_FOR_EVENING = 70;
    static constexpr int TIME_FOR_NIGHT = 100;
    static const std::map<DEATH_REASON, std::string> DEATH_REASON_STR;

    // Texts and templates of the run start and the clock.
    static constexpr const char* TEXT_START_TUTORIAL =
        "石\u00A0と\u00A0木\u00A0を合成して\u00A0武器を作りましょう";
    static constexpr const char* TEXT_EVENING = "夜になりそうだ。家に帰ろう";
    static constexpr const char* TEXT_NIGHT = "夜になると、ずっと疲れ状態になります";
    static constexpr const char* TEXT_WAKE_UP = "ここは…どこ…？";
    // The notice that this session saves nothing: mid-screen over the loading overlay, closed before
    // the first tutorial opens there.
    static constexpr int SAVE_NOTICE_SLOT = 6;
    static constexpr float SAVE_NOTICE_TIME = 4.5f;
    static constexpr const char* TUTORIAL_HP = "Prefab/UI/Tutorial_HP";
    static constexpr const char* TUTORIAL_GO_HOME = "Prefab/UI/Tutorial_go_home";
    static constexpr const char* TEST_TABLE = "table/test_table";
    static const std::array<std::string, 6> CAT_TEMPLATES;

    // The hub, or none before it was created.
    static GameCommonManager* GetInstance();

    // ---- Run lifecycle ----
    void StartGame();
    void Pause();
    void Resume();
    bool IsGameOver() const { return m_isGameOver; }
    bool IsGamePause() const { return m_isPause; }
    bool SetGameOver() {
        m_isGameOver = true;
        return true;
    }
    // Ends a run without records and stops whatever of the run start or the death sequence still runs.
    void BackToTitle();
    void GameOverByClear();
    void OpenOpenignLayer(bool _isHighScoreAnd50);
    void StartTutorial();
    void UpdateAndroid();
    void ChangeButtonsPos();
    bool IsStartingGame() const { return m_startGameRoutine.IsRunning(); }

    // ---- Accessors ----
    CharaBase* GetPlayer() const;
    PlayerController* GetPlayerController() const;
    engine::Camera* GetMainCamera() const { return engine::Camera::main(); }
    // The follow component of the main camera; null without one.
    CameraCtrl* GetMainCameraCtrl() const;
    ButtonManager* GetButtonManager() const { return m_buttonManager.Get(); }
    ItemLayer* GetItemLayer() const { return m_itemLayer.Get(); }
    CraftLayer* GetCraftLayer() const { return m_craftLayer.Get(); }
    OpeningScene* GetOpeningLayer() const;
    DebugManager* GetDebugManager() const { return m_debugManager.Get(); }
    engine::GameObject* GetBlockBG(ID_BLOCK_BG _id) const;
    // Seconds of the day clock left until night, never below 0.
    int GetTimeForNight() const;

    // ---- Score, days, music, daylight ----
    // The day count with the clock as a fraction; the stopped night clock counts as the next day.
    float m_passDayF() const;
    void AddScore(float _value);
    void UpdateBestWeaponID(int _weaponID);
    std::string GetDeathReason() const;
    // NUM chooses the music by scene, day and food stock.
    void PlayBGMbyDay(AudioManager::ID_BGM _playID);
    // The music PlayBGMbyDay(NUM) chooses now.
    AudioManager::ID_BGM ChooseBGMbyDay() const;
    void AddDayEffect();
    void ResetDayLight();

    // ---- Layers ----
    void OpenItemLayer();
    void CloseItemLayer(bool _isCloseBlackBG);
    void OpenCraftLayer();
    void CloseCraftLayer(bool _isResetAll);

    // ---- Occluder fading ----
    void TransObject();
    void AlphaObject(engine::GameObject* _obj);
    void ResetShader();
    bool IsTransObject(const engine::GameObject* _obj) const;

    // ---- Editor references ----
    engine::Ref<engine::GameObject> m_mainCanvas;
    engine::Ref<engine::GameObject> m_enemyGageParent;
    engine::Ref<EffectManager> m_effectManager;
    engine::Ref<AudioManager> m_audioManager;

    // Sibling managers, gathered on creation.
    engine::Ref<GageManager> m_gageManager;
    engine::Ref<ItemManager> m_itemManager;
    engine::Ref<ItemPopManager> m_ItemPopManager;
    engine::Ref<EnemyPopManager> m_enemyPopManager;
    engine::Ref<EnemyManager> m_enemyManager;
    engine::Ref<ResourceManager> m_resManager;
    engine::Ref<CraftManager> m_craftManager;
    engine::Ref<FoodManager> m_foodManager;
    engine::Ref<IslandManager> m_islandManager;
    engine::Ref<ConstPosManager> m_constPosManager;
    engine::Ref<PurchaseManager> m_purchaseManger;

    engine::Ref<MushroomManager> m_mushroomManager;
    engine::Ref<MushroomManager> m_pitfallsBtnManager;
    engine::Ref<MushroomManager> m_firePlaceManager;
    engine::Ref<MushroomManager> m_waraManager;

    engine::Ref<PitfallsManager> m_pitfallsManager;
    engine::Ref<SkyboxManager> m_skyBoxManager;
    engine::Ref<EndingManager> m_endingManager;
    // Set by the island service when it creates the start island: optional until then, so guarded.
    engine::Ref<HomeManager> m_homeManager;

    engine::Ref<engine::GameObject> Player;
    engine::Ref<engine::ui::Text> m_text_gem;
    engine::Ref<engine::ui::Text> m_text_score;
    engine::Ref<engine::ui::Text> m_text_age;
    engine::Ref<CircleGage> m_age_circleGage;
    engine::Ref<engine::GameObject> m_gameOverLayer;
    engine::Ref<engine::ui::Text> m_scoreText;
    engine::Ref<engine::GameObject> m_openingLayer;
    engine::Ref<ItemLayer> m_itemLayer;
    engine::Ref<CraftLayer> m_craftLayer;
    engine::Ref<ButtonManager> m_buttonManager;
    engine::Ref<engine::GameObject> m_AlertRedImage;
    engine::Ref<engine::GameObject> m_buttonsParent;
    engine::Ref<engine::GameObject> m_ageTextObj;
    engine::Ref<engine::ui::Text> m_flavorText;
    std::array<engine::Ref<engine::GameObject>, 3> m_blockBGs;
    engine::Ref<engine::GameObject> m_loadingImage;
    engine::Ref<MiniWorldMap> m_miniWorldMap;
    engine::Ref<NextDayInfoLayer> m_nextDayInfoLayer;
    engine::Ref<EndingLayer> m_endingLayer;
    engine::Ref<DebugManager> m_debugManager;
    engine::Ref<engine::GameObject> m_debugCanvasObj;
    engine::Ref<engine::ui::Text> m_UIText;
    engine::Ref<engine::ui::Text> m_UIText2;
    engine::Ref<HighAndLowLayer> m_highAndLowLayer;
    engine::Ref<WordCreateLayer> m_wordCreateLayer;
    // The title's two terms pop-ups.
    engine::Ref<Popup> m_agreementPopup;
    engine::Ref<Popup> m_agreementPopup2;

    // The references the main scene must wire that are missing, by field name. The hub checks them
    // once when it wakes and stops the program at a missing one (logged by name), in every build:
    // the code uses them without checks.
    std::vector<std::string> MissingReferences() const;

    // ---- Run state ----
    // The layout the editor built the buttons for.
    bool m_isSetButtonLeft = false;
    float m_score = 0.0f;
    int m_weaponScoreWeaponID = 0;
    NOW_SCENE m_nowScene = NOW_SCENE::TITLE;
    float m_oneTimeCnt = 0.0f;
    uint32_t m_passTime = 0;
    uint32_t m_passTimeOld = 0;
    bool m_isNight = false;
    bool m_isGameOver = true;
    DEATH_REASON m_deathReason = DEATH_REASON::GASHI;
    int m_passDay = 1;
    std::shared_ptr<engine::Material> m_transMat;
    struct TransEntry {
        engine::Ref<engine::GameObject> obj;
        std::shared_ptr<engine::Material> material;
    };
    // Faded occluders with their own materials.
    std::vector<TransEntry> m_transObjDic;
    float m_shaderResetCnt = 0.0f;
    int m_layerMask = 0;
    bool m_isPause = false;
    std::shared_ptr<LoadCSV> m_textLoader;
    // The gate the player stands in, if any: optional, so guarded.
    engine::Ref<WarpSystem> m_nowWarpSystem;
    float prevTime = 0.0f;
    int frameCount = 0;

    // Steps the run start has reached (1..13), for the loading overlay and the tests.
    int m_startStep = 0;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RegisterInstance();
    void CheckWiring() const;
    engine::Routine StartGameCol();
    void ReleaseCats(const glm::vec3& _islandPos);
    void DropStarterItems();
    void SetLoadingBar(float _value);
    void OneSecondTick();
    void OnClockEvent(uint32_t _passTime);
    void StartGameOver();
    // The music the sound service plays or switches to.
    int PlayingBGM() const;
    Island* StartIsland() const;

    engine::RoutineHandle m_startGameRoutine;
    engine::RoutineHandle m_enemyPopRoutine;
    engine::Sequence m_gameOverSequence;
    engine::Sequence m_goHomeSequence;
    // Timed steps of the run start that outlive its routine.
    engine::Sequence m_loadingFadeSequence;
    engine::Sequence m_startTutorialSequence;
};
