#include "game/items/ItemPopManager.h"

#include "engine/log/Log.h"
#include "game/world/Island.h"

void ItemPopManager::StartPop() {
    engine::Log::Info("ItemPopManager.StartPop: not built yet");
}

void ItemPopManager::PopAllItems() {
    engine::Log::Info("ItemPopManager.PopAllItems: not built yet");
}

engine::GameObject* ItemPopManager::PopObj(Island* _island, Item::TYPE_ITEM _type,
                                           Item::TYPE_WEAPON _weaponType, bool _canGet, bool _isRandPotential,
                                           std::optional<Item::PotentialDic> _potential,
                                           std::optional<glm::vec3> _pos, bool _isAddWorld, bool _isAnim,
                                           int _holyID) {
    PopRequest req;
    req.islandID = _island ? _island->m_islandInfo->m_isLandID : -1;
    req.itemType = _type;
    req.weaponType = _weaponType;
    req.canGet = _canGet;
    req.isRandPotential = _isRandPotential;
    req.potential = std::move(_potential);
    req.pos = _pos;
    req.isAddWorld = _isAddWorld;
    req.isAnim = _isAnim;
    req.holyID = _holyID;
    m_popRequests.push_back(std::move(req));
    engine::Log::Info("ItemPopManager.PopObj: not built yet");
    return nullptr;
}
