#include "game/world/EndingFlgManager.h"

#include "engine/core/Statics.h"

bool EndingFlgManager::m_isShowEnding = false;
bool EndingFlgManager::m_endTrueEnding = false;

ENGINE_RESET_STATICS([] {
    EndingFlgManager::m_isShowEnding = false;
    EndingFlgManager::m_endTrueEnding = false;
});
