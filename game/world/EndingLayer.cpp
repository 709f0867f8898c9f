/*
 * Plays an ending's text, with or without a picture, and then leads back into the game or home.
 * Both show methods start the same routine on the hub with different flags; when the text script
 * finishes, its callback goes home, asks whether to continue, or does neither, and then drops
 * m_isShowLayer. That flag keeps a second show out and is what EndingManager polls on the true
 * route. Init has to run first, since it loads the text table.
 */
#include "game/world/EndingLayer.h"

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tween/UITweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/GameUtility.h"
#include "game/core/util/ResourceManager.h"
#include "game/hub/GameCommonManager.h"
#include "game/screens/GameOverScene.h"

void EndingLayer::Init() {
    m_textLoader = std::make_shared<LoadCSV>();
    m_textLoader->Load(ENDING_TABLE);
    // The hub started this routine, so the hub stops it; left running, it would go on to begin its
    // text in the new run.
    if (m_showRoutine.IsRunning()) GameCommonManager::GetInstance()->StopCoroutine(m_showRoutine);
    m_isShowLayer = false;
}

void EndingLayer::ClearUIInfo() {
    m_mainText->text.clear();
    GameUtility::SetAlpha(*m_mainText, 0.0f);
}

void EndingLayer::ShowLayer(int _layerID) {
    if (m_isShowLayer) {
        engine::Log::Info("EndingLayer.ShowLayer: 表示中なので無視します");
        return;
    }
    GameUtility::DestroyAllPopup();
    ClearUIInfo();
    GameCommonManager* hub = GameCommonManager::GetInstance();
    hub->m_audioManager->PlayBGMwithFadeOut(AudioManager::ID_BGM::BGM10, 0.5f, 0.3f);
    m_isShowLayer = true;
    const bool dayMax = _layerID == ID_DAY_MAX;
    // The day-limit ending goes straight home after its text; the others ask whether to continue.
    m_showRoutine = hub->StartCoroutine(ShowLayerCol(_layerID, true, !dayMax, dayMax));
}

void EndingLayer::ShowLayerNoneBG() {
    if (m_isShowLayer) {
        engine::Log::Info("EndingLayer.ShowLayerNoneBG: 表示中なので無視します");
        return;
    }
    ClearUIInfo();
    GameCommonManager* hub = GameCommonManager::GetInstance();
    hub->m_audioManager->PlayBGMwithFadeOut(AudioManager::ID_BGM::BGM5, 0.5f, 0.3f);
    m_isShowLayer = true;
    m_showRoutine = hub->StartCoroutine(ShowLayerCol(ID_TEXT_ONLY, false, false, false));
}

engine::Routine EndingLayer::ShowLayerCol(int _layerID, bool _isImage, bool _isQuestion, bool _isReturn) {
    // The hub runs this routine, so it can outlive the layer; hence the test after the wait.
    engine::Ref<EndingLayer> self = this;
    if (_isImage) {
        const std::string path = ENDING_TEX_BASE + std::to_string(_layerID);
        m_endingImage->sprite =
            GameCommonManager::GetInstance()->m_resManager->GetResource<engine::Texture>(path);
    }
    m_endingImage->gameObject()->SetActive(_isImage);
    m_imageBG->gameObject()->SetActive(_isImage);
    co_await engine::Wait(3.5f);
    if (!self) co_return;

    engine::DOFade(m_mainText.Get(), 1.0f, 1.0f);
    // The table is read at run start (Init); an ending comes only during a run.
    const std::string text = m_textLoader->SearchText(_layerID, 0);
    auto finish = [self, _isQuestion, _isReturn] {
        if (!self) return;
        if (_isReturn)
            self->OnEnd();
        else if (_isQuestion)
            self->ShowContinueGamePopup();
        // Dropped after each outcome. For the text-only show this is all that happens, and it
        // releases the wait in EndingManager::TrueEndingCol.
        self->m_isShowLayer = false;
    };
    // Set before StartTalk so that the end of the text finds its callback.
    m_textScript->SetCallBack(finish);
    m_textScript->SetTextFieldSize(4, 20);
    m_textScript->StartTalk(text, false);
}

void EndingLayer::ShowContinueGamePopup() {
    engine::Ref<EndingLayer> self = this;
    GameUtility::ShowPopup(
        TEXT_CONTINUE, "",
        [self] {
            if (self) self->OnContinue();
        },
        [self] {
            if (self) self->OnEnd();
        });
}

void EndingLayer::ShowEndGamePopup() {
    OnEnd();
}

void EndingLayer::OnContinue() {
    Close();
    GameCommonManager* hub = GameCommonManager::GetInstance();
    // Pairs with the Pause in EndingManager::ShowEndingLayer.
    hub->Resume();
    // The true route leaves the scene on BOSS, and continuing returns it to GAME.
    if (hub->m_nowScene == GameCommonManager::NOW_SCENE::BOSS) hub->m_nowScene = GameCommonManager::NOW_SCENE::GAME;
    hub->PlayBGMbyDay(AudioManager::ID_BGM::BGM7);
}

void EndingLayer::OnEnd() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    hub->GameOverByClear();
    Close();
    hub->m_gameOverLayer->GetComponent<GameOverScene>()->OnClick_home();
    hub->m_audioManager->PlayBGM(AudioManager::ID_BGM::BGM1, 1.0f, 0.3f);
}

void EndingLayer::Close() {
    if (m_textScript->m_cannotEndFlg()) return;
    GameUtility::Shun(gameObject(), 0.2f, 0.0f, true);
    GameUtility::CloseBlackBG(static_cast<int>(GameCommonManager::ID_BLOCK_BG::BLOCK_BG_2000));
}
