/*
 * Sets up the title and starts a run from it. Awake loads the saved dictionaries before Start
 * calls Init, which can run again on later returns to the title. StartGame checks that no run is
 * on, then a coroutine plays the sound, waits half a second and hands over to the hub.
 */
#include "game/screens/OpeningScene.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/core/Statics.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "game/core/audio/AudioManager.h"
#include "game/hub/GameCommonManager.h"
#include "game/core/save/SaveLoad.h"

int OpeningScene::SIZE_DEFAULT_WIDTH = 0;
int OpeningScene::SIZE_DEFAULT_HEIGHT = 0;

ENGINE_RESET_STATICS([] {
    OpeningScene::SIZE_DEFAULT_WIDTH = 0;
    OpeningScene::SIZE_DEFAULT_HEIGHT = 0;
});

void OpeningScene::Awake() {
    SaveLoad::LoadDictionaryData();
}

void OpeningScene::Start() {
    Init();
}

void OpeningScene::Init() {
    if (GameCommonManager* hub = GameCommonManager::GetInstance())
        hub->m_nowScene = GameCommonManager::NOW_SCENE::TITLE;
    // The first call just records the screen size. Later calls scale from that record, not from
    // the current size, so repeated returns give the same resolution.
    if (SIZE_DEFAULT_WIDTH == 0) {
        SIZE_DEFAULT_WIDTH = engine::Screen::width;
        SIZE_DEFAULT_HEIGHT = engine::Screen::height;
    } else if (SIZE_DEFAULT_HEIGHT > 0) {
        // The height is capped at 1920 and never scaled up: 1440x2560 gives 0.75 and so 1080x1920,
        // while 720x1280 keeps its size.
        const float scale = std::min(1920.0f / static_cast<float>(SIZE_DEFAULT_HEIGHT), 1.0f);
        engine::Screen::SetResolution(static_cast<int>(scale * static_cast<float>(SIZE_DEFAULT_WIDTH)),
                                      static_cast<int>(scale * static_cast<float>(SIZE_DEFAULT_HEIGHT)), true,
                                      15);
    }
    engine::Log::Info("OpeningScene.Init: the title screen itself is not built yet");
}

void OpeningScene::CloseLayer() {
    if (m_openLayerIDStack.empty()) return;
    m_openLayerIDStack.pop_back();
    engine::Log::Info("OpeningScene.CloseLayer: closing the layer itself is not built yet");
}

void OpeningScene::StartGame() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    // The flag covers the half second in which the hub still reports game over; without it a
    // second tap would start a second coroutine.
    if (!hub || !hub->IsGameOver() || m_isStartGame) return;
    m_isStartGame = true;
    StartCoroutine(StartGameCol());
}

engine::Routine OpeningScene::StartGameCol() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    AudioManager* audio = AudioManager::Instance();
    if (audio && hub && hub->m_mainCanvas)
        audio->PlaySE(hub->m_mainCanvas->transform()->position(), AudioManager::ID_SE::START_OK, 1.0f, 0.5f);
    engine::Log::Info("OpeningScene.StartGame: the white fade and the camera switch are not built yet");
    co_await engine::Wait(0.5f);
    if (GameCommonManager* h = GameCommonManager::GetInstance()) h->StartGame();
    // Cleared after the hub's StartGame, so there is no gap in which a tap could slip through.
    m_isStartGame = false;
}
