/*
 * Passes the core's requests on to the connected hub, reading its members or calling its methods.
 * Connect must have run first, because the other methods follow m_hub without testing it.
 */
#include "game/hub/HubPort.h"

#include "game/hub/GameCommonManager.h"
#include "game/items/ItemManager.h"
#include "game/items/WordCreateLayer.h"

// Every reference used here is one the wiring check requires of the hub.
void HubPort::Connect(GameCommonManager& _hub) {
    // One static port serves every call, so a later Connect points the same object at the new hub.
    // The pointer is set before HubLinks receives the port.
    static HubPort s_port;
    s_port.m_hub = &_hub;
    HubLinks::Connect(_hub, s_port);
}

engine::Transform* HubPort::MainCanvas() {
    return m_hub->m_mainCanvas->transform();
}
engine::GameObject* HubPort::BlockBG(HubEnums::ID_BLOCK_BG _id) {
    return m_hub->GetBlockBG(_id);
}
engine::ui::Text* HubPort::FlavorText() {
    return m_hub->m_flavorText.Get();
}
engine::ui::Text* HubPort::UIText() {
    return m_hub->m_UIText.Get();
}
engine::ui::Text* HubPort::UIText2() {
    return m_hub->m_UIText2.Get();
}
bool HubPort::IsGamePause() {
    return m_hub->IsGamePause();
}
const Item* HubPort::PlayerEquipItem() {
    return m_hub->m_itemManager->GetPlayerEquipItem();
}
void HubPort::AlphaObject(engine::GameObject* _obj) {
    m_hub->AlphaObject(_obj);
}
void HubPort::OpenWordCreateLayer(ItemUIInfo* _card) {
    m_hub->m_wordCreateLayer->OpenCreateWordLayer(_card);
}
void HubPort::Resume() {
    m_hub->Resume();
}
void HubPort::BackToTitle() {
    m_hub->BackToTitle();
}
