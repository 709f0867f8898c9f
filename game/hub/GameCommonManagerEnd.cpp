// Pause and resume, the device back key, and the ends of a run: death, after an ending, back to
// the title.
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/characters/CharaBase.h"
#include "game/characters/EnemyManager.h"
#include "game/characters/EnemyPopManager.h"
#include "game/characters/GageManager.h"
#include "game/characters/PlayerController.h"
#include "game/hub/GameCommonManager.h"
#include "game/core/util/GameUtility.h"
#include "game/core/save/SaveLoad.h"
#include "game/screens/GameOverScene.h"
#include "game/screens/OpeningScene.h"

void GameCommonManager::Pause() {
    m_isPause = true;
    m_enemyManager->PauseAllEnemy();
    GetPlayer()->Pause();
    GetPlayerController()->Pause();
    engine::Tweens::PauseAll();
}

void GameCommonManager::Resume() {
    m_isPause = false;
    m_enemyManager->ResumeAllEnemy();
    GetPlayer()->Resume();
    GetPlayerController()->Resume();
    engine::Tweens::PlayAll();
}

void GameCommonManager::UpdateAndroid() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    const bool wasPaused = m_isPause;
    // Pausing again would also stop the tweens made during this pause, among them the one that
    // ends it (the walk out of the house, the unlock of the night's talk): nothing would resume.
    if (!wasPaused) Pause();
    engine::Ref<GameCommonManager> self = this;
    auto resumeUnlessPaused = [self, wasPaused] {
        if (self && !wasPaused) self->Resume();
    };
    if (m_nowScene == NOW_SCENE::TITLE) {
        OpeningScene* opening = GetOpeningLayer();
        if (opening && opening->IsOpenLayer())
            opening->CloseLayer(); // stays paused until the next resume
        else
            GameUtility::ShowQuitGamePopup(resumeUnlessPaused);
        return;
    }
    if (!wasPaused) GameUtility::ShowBackHomePopup(resumeUnlessPaused);
}

void GameCommonManager::StartGameOver() {
    m_isGameOver = true;
    if (m_gageManager->gage_tired) m_gageManager->gage_tired->StopRedImageFlash();
    m_audioManager->PlayBGMwithFadeOut(AudioManager::ID_BGM::BGM6, 0.5f, 0.3f);
    bool isNewWeaponScore = false;
    bool isNewScoreDays = false;
    {
        // The run's records and lists land together or not at all.
        const auto batch = SaveLoad::SaveBatch();
        // A run that saved no sword has no best sword to report.
        isNewWeaponScore = m_weaponScoreWeaponID > 0 &&
                           SaveLoad::SaveWeaponRankInfoIf(SaveLoad::GetTotalPoint(m_weaponScoreWeaponID),
                                                          m_weaponScoreWeaponID);
        SaveLoad::SaveDictionaryData();
        isNewScoreDays = SaveLoad::SaveDaysScoreIf(m_passDayF());
    }

    engine::Ref<GameCommonManager> self = this;
    m_gameOverSequence = engine::Tweens::NewSequence()
                             .AppendCallback([self] {
                                 engine::Time::timeScale = 0.4f;
                                 if (self) GameUtility::ShowRedFlash(self->m_AlertRedImage.Get(), 0.3f, 2);
                             })
                             .AppendInterval(0.4f)
                             .AppendCallback([] { engine::Time::timeScale = 1.0f; })
                             .AppendInterval(0.2f)
                             .AppendCallback([self, isNewScoreDays, isNewWeaponScore] {
                                 if (!self) return;
                                 engine::GameObject* layer = self->m_gameOverLayer.Get();
                                 GameUtility::Boyon(layer, 0.2f, 1.2f, 1.0f);
                                 if (auto* screen = layer->GetComponent<GameOverScene>())
                                     screen->Init(isNewScoreDays, isNewWeaponScore, 0.2f);
                                 self->m_enemyManager->ClearAllEnemy();
                             });
}

void GameCommonManager::GameOverByClear() {
    m_isGameOver = true;
    if (m_gageManager->gage_tired) m_gageManager->gage_tired->StopRedImageFlash();
    const auto batch = SaveLoad::SaveBatch();
    if (m_weaponScoreWeaponID > 0)
        SaveLoad::SaveWeaponRankInfoIf(SaveLoad::GetTotalPoint(m_weaponScoreWeaponID), m_weaponScoreWeaponID);
    SaveLoad::SaveHighScoreIf(static_cast<int>(m_score), m_weaponScoreWeaponID);
    SaveLoad::SaveDictionaryData();
    SaveLoad::SaveDaysScoreIf(m_passDayF());
}

void GameCommonManager::BackToTitle() {
    SetGameOver();
    // Neither the run start nor the death sequence may go on behind the title.
    if (m_startGameRoutine.IsRunning()) StopCoroutine(m_startGameRoutine);
    m_startGameRoutine = {};
    if (m_enemyPopRoutine.IsRunning()) m_enemyPopManager->StopCoroutine(m_enemyPopRoutine);
    m_enemyPopRoutine = {};
    // A stopped run start would leave its overlay over the title.
    m_loadingImage->SetActive(false);
    m_gameOverSequence.Kill();
    m_goHomeSequence.Kill();
    m_loadingFadeSequence.Kill();
    m_startTutorialSequence.Kill();
    engine::Time::timeScale = 1.0f;
    m_enemyManager->ClearAllEnemy();
    GameOverScene* screen = m_gameOverLayer->GetComponent<GameOverScene>();
    if (screen)
        screen->OnClick_home();
    else
        OpenOpenignLayer(false);
}

void GameCommonManager::OpenOpenignLayer(bool _isHighScoreAnd50) {
    m_gameOverLayer->SetActive(false);
    m_openingLayer->SetActive(true);
    if (OpeningScene* opening = GetOpeningLayer()) opening->Init();
    if (_isHighScoreAnd50) GameUtility::ShowRequestReview();
}
