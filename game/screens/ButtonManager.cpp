#include "game/screens/ButtonManager.h"

#include "engine/log/Log.h"

void ButtonManager::OnClick_exitHome() {
    engine::Log::Info("ButtonManager.OnClick_exitHome: not built yet");
}

void ButtonManager::ActiveSwordBtn() { engine::Log::Info("ButtonManager.ActiveSwordBtn: not built yet"); }
