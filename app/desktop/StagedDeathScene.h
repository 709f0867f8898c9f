#pragma once

namespace app {

void RegisterStagedDeathScene();

} // namespace app
