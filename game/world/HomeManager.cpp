#include "game/world/HomeManager.h"

#include "engine/log/Log.h"
#include "game/hub/GameCommonManager.h"

void HomeManager::Init() {
    m_isInHouse = false;
    m_remainHomeMeats = 0;
    if (GameCommonManager* hub = GameCommonManager::GetInstance()) hub->Resume();
    engine::Log::Info("HomeManager.Init: the house buttons and texts are not built yet");
}
