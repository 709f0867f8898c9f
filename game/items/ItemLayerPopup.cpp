// The result card of a merge.
#include "engine/log/Log.h"
#include "game/items/ItemLayer.h"

engine::GameObject* ItemLayer::ShowMargeItemPopUp(const Item&, const std::string&, bool, bool, float,
                                                  std::optional<glm::vec3>, float, float,
                                                  const Item::PotentialDic*) {
    engine::Log::Info("ItemLayer.ShowMargeItemPopUp: not built yet");
    return nullptr;
}

void ItemLayer::ShowMargeItemPopupButtons() {}
