/*
 * Runs the title screen: a camera circling the demo island, the start plate, the online test and
 * the change to a run. Start calls Init, which switches the title objects on and starts
 * SetOnlineCol; that coroutine decides whether the wallet is read from the backend or from the
 * save file. StartGame then plays the change under a white cover and ends by telling the hub to
 * start the run. Init is also written for a return to the title, so it stops the routine and pulse
 * of the earlier pass before it starts new ones.
 */
#include "game/screens/OpeningScene.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/app/Screen.h"
#include "engine/core/Statics.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasScaler.h"
#include "game/characters/CharaBase.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/save/SaveLoad.h"
#include "game/core/util/GameUtility.h"
#include "game/core/util/ResourceManager.h"
#include "game/hub/GameCommonManager.h"
#include "game/screens/Network.h"
#include "game/screens/PurchaseManager.h"
#include "game/world/IslandManager.h"
#include "game/world/SkyboxManager.h"

// The screen size at the first Init, in pixels; a width of 0 means it has not been recorded yet.
int OpeningScene::SIZE_DEFAULT_WIDTH = 0;
int OpeningScene::SIZE_DEFAULT_HEIGHT = 0;

// Back at zero, the next Init records the screen afresh instead of scaling a size from before.
ENGINE_RESET_STATICS([] {
    OpeningScene::SIZE_DEFAULT_WIDTH = 0;
    OpeningScene::SIZE_DEFAULT_HEIGHT = 0;
});

namespace {
// The game camera comes down from above the player when the run starts.
const glm::vec3 START_CAMERA_OFFSET(0.0f, 100.0f, 0.0f);

void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& _objs, bool _on) {
    for (const auto& obj : _objs)
        obj->SetActive(_on);
}

// Waits for the resource preloads, then says that the game is offline. It waits for the terms
// consent too: the notice would otherwise cover the consent's buttons.
engine::Routine OfflineNoticeCol(engine::Ref<engine::GameObject> _agreementBG) {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    // A missing consent object counts as consent already dealt with.
    while (hub->m_resManager->LoadingNum() != 0 || (_agreementBG && _agreementBG->activeSelf()))
        co_await engine::NextFrame();
    // Asked after the wait, so the notice is left out if the state has changed by then.
    if (Network::GetNetworkState() == Network::MODE_ONLINE::OFFLINE)
        GameUtility::ShowPopup(OpeningScene::TEXT_OFFLINE_NOTICE, OpeningScene::TITLE_OFFLINE_NOTICE, nullptr,
                               nullptr, true);
}

// Rounds to the nearest whole number, halves away from zero: 2.4 gives "2" and 2.5 gives "3".
std::string Whole(float _value) {
    return std::to_string(static_cast<long long>(std::lround(_value)));
}
} // namespace

// Caps the height at 1920 and keeps the proportions: 1440x2560 is scaled by 0.75 to 1080x1920,
// while 1080x1920 and smaller stay as they are. Fractions are cut off. A height of zero or less
// comes back unchanged, which also avoids the division.
glm::ivec2 OpeningScene::TitleResolution(int _width, int _height) {
    if (_height <= 0) return {_width, _height};
    const float scale = std::min(1920.0f / static_cast<float>(_height), 1.0f);
    return {static_cast<int>(scale * static_cast<float>(_width)),
            static_cast<int>(scale * static_cast<float>(_height))};
}

// Collects every unset reference rather than stopping at the first, so one start logs them all.
// Empty object lists count as missing too.
std::vector<std::string> OpeningScene::MissingReferences() const {
    std::vector<std::string> missing;
    auto need = [&missing](bool _present, const char* _name) {
        if (!_present) missing.emplace_back(_name);
    };
    need(bool(m_mainCameraObj), "m_mainCameraObj");
    need(bool(m_openingSceneCameraObj), "m_openingSceneCameraObj");
    need(!m_UIobjects.empty(), "m_UIobjects");
    need(!m_Buttonobjects.empty(), "m_Buttonobjects");
    need(!m_OpeningButtonobjects.empty(), "m_OpeningButtonobjects");
    need(bool(m_tochStartBG), "m_tochStartBG");
    need(bool(whiteFadeObj), "whiteFadeObj");
    need(bool(m_seagul), "m_seagul");
    need(bool(m_demoAnimals), "m_demoAnimals");
    need(bool(m_blackBGObj), "m_blackBGObj");
    need(bool(m_blackBGObj_purchase), "m_blackBGObj_purchase");
    need(bool(m_creditLayer), "m_creditLayer");
    need(bool(m_weaponList), "m_weaponList");
    need(bool(m_rankingLayer), "m_rankingLayer");
    need(bool(m_highScoreText), "m_highScoreText");
    need(bool(m_rankText), "m_rankText");
    need(bool(m_agreementBG), "m_agreementBG");
    need(bool(m_purchaseLayer), "m_purchaseLayer");
    return missing;
}

void OpeningScene::Awake() {
    SaveLoad::LoadDictionaryData();
    for (const std::string& name : MissingReferences())
        engine::Log::Error("OpeningScene: missing reference " + name);
}

void OpeningScene::Start() {
    Init();
    ShowAgreePopup();
}

void OpeningScene::Init() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    hub->m_nowScene = GameCommonManager::NOW_SCENE::TITLE;
    if (auto* scaler = hub->m_mainCanvas->GetComponent<engine::ui::CanvasScaler>())
        scaler->matchWidthOrHeight =
            engine::ui::CanvasScaler::MatchForScreen(engine::Screen::width, engine::Screen::height);
    // The first pass only records the size and leaves the resolution alone. Later passes work from
    // that record, not from the current resolution, so a size set in between has no effect on the
    // result.
    if (SIZE_DEFAULT_WIDTH == 0) {
        SIZE_DEFAULT_WIDTH = engine::Screen::width;
        SIZE_DEFAULT_HEIGHT = engine::Screen::height;
    } else {
        const glm::ivec2 size = TitleResolution(SIZE_DEFAULT_WIDTH, SIZE_DEFAULT_HEIGHT);
        engine::Screen::SetResolution(size.x, size.y, true, 15);
    }

    // An online test from an earlier pass may still be waiting; left running, it would set the
    // online state and fill the wallet a second time.
    if (m_onlineRoutine.IsRunning()) StopCoroutine(m_onlineRoutine);
    m_onlineRoutine = StartCoroutine(SetOnlineCol());

    m_mainCameraObj->SetActive(false);
    m_openingSceneCameraObj->SetActive(true);
    SetAllActive(m_UIobjects, false);
    SetAllActive(m_Buttonobjects, false);
    SetAllActive(m_OpeningButtonobjects, true);

    hub->m_skyBoxManager->ChangeLight(0, false);
    Island* demo = hub->m_islandManager->GetDemoIsland();
    // Update reads this each frame, so an island without a centre object stands in for it itself.
    m_centerObj = demo->GetCenterObj() ? demo->GetCenterObj() : demo->gameObject();

    // The pulse of the start plate; a return to the title restarts it from the plate's own size,
    // not from wherever the last pulse had got to.
    m_touchStartPulse.Kill();
    engine::Transform* plate = m_tochStartBG->transform();
    // Measured once, while the plate still has its own size; zero or less means not measured. The
    // x scale is used for all three axes. With 0.5 the plate grows to 0.6 and shrinks back, 2
    // seconds each way, without end.
    if (m_touchStartScale <= 0.0f) m_touchStartScale = plate->localScale().x;
    const float k = m_touchStartScale;
    plate->SetLocalScale(glm::vec3(k));
    m_touchStartPulse = engine::Tweens::NewSequence()
                            .Append(engine::DOScale(plate, 1.2f * k, 2.0f).SetEase(engine::Ease::Linear))
                            .Append(engine::DOScale(plate, k, 2.0f).SetEase(engine::Ease::Linear))
                            .SetLoops(-1);

    hub->m_audioManager->PlayBGM(AudioManager::ID_BGM::BGM1, 1.0f, 0.3f);
    // StartGame's delayed callback switches these three off, so a return to the title has to
    // switch them on again.
    demo->gameObject()->SetActive(true);
    m_seagul->SetActive(true);
    m_demoAnimals->SetActive(true);
    m_highScoreText->text = Whole(SaveLoad::Load<float>(SaveLoad::SAVE_KEY::DAYS));
    UpdateKillList();
}

// Starts the online test and looks at it once per frame until it ends or the time limit is
// reached. The wallet is filled only after that, since its source depends on the result.
engine::Routine OpeningScene::SetOnlineCol() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    Network::SetOnLineMode();
    float waited = 0.0f;
    while (Network::IsCheckingOnline() && waited < ONLINE_TEST_TIMEOUT) {
        co_await engine::NextFrame();
        waited += engine::Time::deltaTime;
    }
    if (Network::IsCheckingOnline()) {
        // No answer in time: the title carries on offline rather than wait on a silent network.
        engine::Log::PlatformWarn("net: no answer to the online test in time; playing offline");
        // From here on network_detail::Call answers requests as offline instead of sending them.
        Network::s_isOnline = false;
    }
    PurchaseManager& wallet = *hub->m_purchaseManger;
    if (Network::GetNetworkState() != Network::MODE_ONLINE::OFFLINE) {
        co_await wallet.GetPurchaseInfoFromSearverCol();
    } else {
        wallet.CreatePurchaseInfoFromSave();
        // Runs on the hub as a routine of its own, so stopping m_onlineRoutine does not stop the
        // notice.
        hub->StartCoroutine(OfflineNoticeCol(m_agreementBG));
    }
}

void OpeningScene::Update() {
    // The title camera circles the demo island, one degree per second.
    engine::Transform* cam = m_openingSceneCameraObj->transform();
    const glm::vec3 center = m_centerObj->transform()->position();
    // The same small turn is applied to the camera's offset and to its rotation, so its distance
    // and its view of the centre stay the same. At 60 frames per second a step is about 0.017
    // degrees, and a full circle takes six minutes.
    const glm::quat turn = glm::angleAxis(glm::radians(engine::Time::deltaTime), glm::vec3(0.0f, 1.0f, 0.0f));
    cam->SetPosition(center + turn * (cam->position() - center));
    cam->SetRotation(turn * cam->rotation());
}

void OpeningScene::StartGame() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    // Ignores the call while a run is going on, and a second tap while the change is still
    // playing.
    if (!hub->IsGameOver() || m_isStartGame) return;
    m_isStartGame = true;
    StartCoroutine(StartGameCol());
    engine::Ref<OpeningScene> self = this;
    m_hideDemoSequence.Kill();
    // The half second matches the wait in StartGameCol, so the demo objects go at about the time
    // the cameras change. The callback tests self because the scene object may be gone by then.
    m_hideDemoSequence = engine::Tweens::NewSequence().AppendInterval(0.5f).AppendCallback([self] {
        if (!self) return;
        self->m_seagul->SetActive(false);
        self->m_demoAnimals->SetActive(false);
        GameCommonManager::GetInstance()->m_islandManager->GetDemoIsland()->gameObject()->SetActive(false);
    });
}

engine::Routine OpeningScene::StartGameCol() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    AudioManager::PlayScreenSE(AudioManager::ID_SE::START_OK);
    whiteFadeObj->SetActive(true);
    GameUtility::ShowCanvasObjAndFadeOut(whiteFadeObj.Get(), 0.7f, "whiteFade");
    co_await engine::Wait(0.5f);
    m_mainCameraObj->SetActive(true);
    m_openingSceneCameraObj->SetActive(false);
    SetAllActive(m_OpeningButtonobjects, false);
    // Places the game camera 100 units above the player before the run starts: a player at (3, 0,
    // 5) puts it at (3, 100, 5).
    m_mainCameraObj->transform()->SetPosition(hub->Player->transform()->position() + START_CAMERA_OFFSET);
    SetAllActive(m_UIobjects, true);
    SetAllActive(m_Buttonobjects, true);
    whiteFadeObj->SetActive(false);
    hub->StartGame();
    // Cleared last, so StartGame stays blocked until the hub has been told to start the run.
    m_isStartGame = false;
}
