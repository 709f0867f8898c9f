#pragma once

namespace app {

void RegisterShopScene();

} // namespace app
