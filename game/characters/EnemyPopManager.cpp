#include "game/characters/EnemyPopManager.h"

#include "engine/log/Log.h"

engine::Routine EnemyPopManager::PopAllEnemyCol(bool /*_isPause*/) {
    engine::Log::Info("EnemyPopManager.PopAllEnemyCol: not built yet");
    co_return;
}
