#include "game/characters/PlayerController.h"

#include "engine/log/Log.h"

void PlayerController::Init() {
    engine::Log::Info("PlayerController.Init: not built yet");
}

void PlayerController::HideFollowUI() {
    engine::Log::Info("PlayerController.HideFollowUI: not built yet");
}

void PlayerController::SetFollowUI() {
    engine::Log::Info("PlayerController.SetFollowUI: not built yet");
}

void PlayerController::ShowFollowUI() {
    engine::Log::Info("PlayerController.ShowFollowUI: not built yet");
}
