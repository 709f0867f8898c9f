#include "game/screens/OpeningScene.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/core/Statics.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/save/SaveLoad.h"
#include "game/core/util/GameUtility.h"
#include "game/hub/GameCommonManager.h"
#include "game/screens/Network.h"
#include "game/screens/PurchaseManager.h"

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
    if (SIZE_DEFAULT_WIDTH == 0) {
        SIZE_DEFAULT_WIDTH = engine::Screen::width;
        SIZE_DEFAULT_HEIGHT = engine::Screen::height;
    } else if (SIZE_DEFAULT_HEIGHT > 0) {
        const float scale = std::min(1920.0f / static_cast<float>(SIZE_DEFAULT_HEIGHT), 1.0f);
        engine::Screen::SetResolution(static_cast<int>(scale * static_cast<float>(SIZE_DEFAULT_WIDTH)),
                                      static_cast<int>(scale * static_cast<float>(SIZE_DEFAULT_HEIGHT)), true,
                                      15);
    }
    engine::Log::Info("OpeningScene.Init: the title screen itself is not built yet");
}

void OpeningScene::CloseLayer() {
    if (m_openLayerIDStack.empty()) return;
    const int id = m_openLayerIDStack.back();
    m_openLayerIDStack.pop_back();
    if (id == ID_LAYER_PURCHASE)
        ClosePurchase();
    else
        engine::Log::Info("OpeningScene.CloseLayer: closing the layer itself is not built yet");
}

void OpeningScene::StartGame() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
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
    m_isStartGame = false;
}

namespace {
void PlayMenuOk() {
    AudioManager* audio = AudioManager::Instance();
    GameCommonManager* hub = GameCommonManager::GetInstance();
    if (audio && hub && hub->m_mainCanvas)
        audio->PlaySE(hub->m_mainCanvas->transform()->position(), AudioManager::ID_SE::MENU_OK, 1.0f, 0.5f);
}
} // namespace

void OpeningScene::OnClick_Purchase() {
    if (Network::GetNetworkState() == Network::MODE_ONLINE::OFFLINE) {
        GameUtility::ShowPopup(PurchaseManager::TEXT_OFFLINE, "", nullptr, nullptr, true);
        return;
    }
    PlayMenuOk();
    m_openLayerIDStack.push_back(ID_LAYER_PURCHASE);
    GameUtility::FadeOutInImage(m_blackBGObj_purchase.Get(), 0.2f, true, 0.0f, 0.5f);
    m_purchaseLayer->SetActive(true);
    if (GameCommonManager* hub = GameCommonManager::GetInstance()) hub->m_purchaseManger->WriteGemText();
    GameUtility::Boyon(m_purchaseLayer.Get(), 0.2f, 1.2f, 1.0f, 0.0f, 1.1f);
}

void OpeningScene::ClosePurchase() {
    PlayMenuOk();
    GameUtility::FadeOutInImage(m_blackBGObj_purchase.Get(), 0.2f, false, 0.0f, 0.5f);
    GameUtility::Shun(m_purchaseLayer.Get(), 0.2f, 0.0f, true);
}

void OpeningScene::OnClick_purchaseChange(int num) {
    PlayMenuOk();
    for (size_t i = 0; i < m_purchaseChangeBtns.size(); ++i) {
        engine::GameObject* button = m_purchaseChangeBtns[i].Get();
        if (!button) continue;
        if (auto* graphic = button->GetComponent<engine::ui::Graphic>())
            graphic->color.a = static_cast<int>(i) == num ? 0.5f : 1.0f;
    }
    const std::array<engine::GameObject*, 3> lists = {m_purchaseList_0.Get(), m_purchaseList_1.Get(),
                                                      m_purchaseList_2.Get()};
    for (size_t i = 0; i < lists.size(); ++i)
        if (lists[i]) lists[i]->SetActive(static_cast<int>(i) == num);
}
