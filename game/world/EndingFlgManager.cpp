#include "game/world/EndingFlgManager.h"

#include "engine/core/Statics.h"
#include "engine/log/Log.h"

bool EndingFlgManager::m_isShowEnding = false;
bool EndingFlgManager::m_endTrueEnding = false;

ENGINE_RESET_STATICS([] {
    EndingFlgManager::m_isShowEnding = false;
    EndingFlgManager::m_endTrueEnding = false;
});

EndingFlgManager::ENDING_PATTERN EndingFlgManager::JudgeEnding(int /*_judgePos*/) {
    engine::Log::Info("EndingFlgManager.JudgeEnding: not built yet");
    return ENDING_PATTERN::NONE;
}
