#include "game/core/ui/FlgManager.h"

#include "engine/core/Statics.h"

std::map<std::string, bool> FlgManager::s_commonFlg;

// A main scene is built once per launch, so a rebuild stands for a new app process.
ENGINE_RESET_STATICS([] { FlgManager::s_commonFlg.clear(); });

bool FlgManager::InputFlg(const std::string& _flgName) {
    return s_commonFlg.emplace(_flgName, true).second;
}
