// The hub's per-frame work and the one-second tick of score and day clock.
//
// Every frame, in this order: the back key (also while paused); nothing more while paused; the item
// service while a run is on; the occluder reset once per second; the frame-rate text; nothing more
// without a run; occluder fading; the death check (the tick below still runs in that frame); the
// one-second tick.
#include <cstdio>

#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/characters/CharaBase.h"
#include "game/core/ui/CircleGage.h"
#include "game/core/ui/DebugManager.h"
#include "game/core/ui/FlgManager.h"
#include "game/hub/GameCommonManager.h"
#include "game/core/util/GameUtility.h"
#include "game/items/ItemManager.h"
#include "game/world/SkyboxManager.h"

void GameCommonManager::Update() {
    UpdateAndroid();
    if (m_isPause) return;
    const float dt = engine::Time::deltaTime;
    if (!m_isGameOver) m_itemManager->UpdateLocal(dt);

    m_shaderResetCnt += dt;
    if (m_shaderResetCnt > 1.0f) {
        m_shaderResetCnt = 0.0f;
        ResetShader();
    }

    ++frameCount;
    const float now = engine::Time::realtimeSinceStartup();
    const float elapsed = now - prevTime;
    if (elapsed >= 0.5f) {
        if (m_debugManager->m_FPS) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "fps %g",
                          static_cast<double>(static_cast<float>(frameCount) / elapsed));
            m_debugManager->m_FPS->text = buf;
        }
        frameCount = 0;
        prevTime = now;
    }

    if (m_isGameOver) return;
    TransObject();
    if (GetPlayer()->m_isDeath) StartGameOver();
    OneSecondTick();
}

void GameCommonManager::OneSecondTick() {
    m_oneTimeCnt += engine::Time::deltaTime;
    if (m_oneTimeCnt < 1.0f) return;
    AddScore(10.0f);
    // The remainder is dropped: one long frame gives one tick.
    m_oneTimeCnt = 0.0f;
    if (m_passTime > static_cast<uint32_t>(TIME_FOR_NIGHT)) return;
    ++m_passTime;
    m_age_circleGage->UpdateValue(static_cast<float>(m_passTime));
    if (m_passTime != m_passTimeOld) OnClockEvent(m_passTime);
    m_passTimeOld = m_passTime;
}

void GameCommonManager::OnClockEvent(uint32_t _passTime) {
    const bool boss = m_nowScene == NOW_SCENE::BOSS;
    if (_passTime == static_cast<uint32_t>(TIME_FOR_EVENING)) {
        m_skyBoxManager->ChangeLight(1, false);
        if (!boss) GameUtility::ShowPopupNoneBtnAtConstPos(1, TEXT_EVENING, 3.0f, 0.0f, 1);
    } else if (_passTime == static_cast<uint32_t>(TIME_FOR_EVENING + 3)) {
        // The flag is used up even in the boss fight, so the tutorial never comes later in this launch.
        const bool isNew = FlgManager::InputFlg(TUTORIAL_GO_HOME);
        if (!isNew || boss) return;
        engine::Ref<GameCommonManager> self = this;
        m_goHomeSequence = engine::Tweens::NewSequence().AppendInterval(1.5f).AppendCallback([self] {
            if (!self) return;
            self->Pause();
            GameUtility::ShowPopupByName(
                TUTORIAL_GO_HOME, "hoge", "", nullptr,
                [self] {
                    if (!self) return;
                    self->m_audioManager->PlaySE(self->m_mainCanvas->transform()->position(),
                                                 AudioManager::ID_SE::MENU_CANCEL, 1.0f, 0.5f);
                    self->Resume();
                },
                glm::vec3(0.0f, 30.0f, 0.0f), static_cast<int>(ID_BLOCK_BG::BLOCK_BG_2000));
        });
    } else if (_passTime == static_cast<uint32_t>(TIME_FOR_NIGHT)) {
        m_skyBoxManager->ChangeLight(2, false);
        GameUtility::ShowPopupNoneBtnAtConstPos(3, TEXT_NIGHT, 5.0f, 0.0f, 1);
        m_isNight = true;
    }
}
