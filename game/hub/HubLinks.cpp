/*
 * Lets other code reach the hub through static calls that also work while no hub exists. Each hub
 * call asks GameCommonManager::GetInstance anew and keeps no pointer, so it follows a hub that is
 * replaced or destroyed. Without a hub, the getters answer null or false and the actions do
 * nothing but log a line. Quitting and the store page go through the engine's services and need no
 * hub.
 */
#include "game/core/base/HubLinks.h"

#include "engine/log/Log.h"
#include "engine/services/Services.h"
#include "engine/settings/Settings.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/ItemManager.h"
#include "game/items/WordCreateLayer.h"

namespace {
void NotYet(const char* _what) {
    engine::Log::Info(std::string("ハブがまだないので何もしません: ") + _what);
}
} // namespace

// Null when there is no hub or its canvas is not set, so callers must test the result.
engine::Transform* HubLinks::MainCanvas() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    return hub && hub->m_mainCanvas ? hub->m_mainCanvas->transform() : nullptr;
}
engine::GameObject* HubLinks::BlockBG(HubEnums::ID_BLOCK_BG _id) {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    return hub ? hub->GetBlockBG(_id) : nullptr;
}
engine::ui::Text* HubLinks::FlavorText() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    return hub ? hub->m_flavorText.Get() : nullptr;
}
engine::ui::Text* HubLinks::UIText() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    return hub ? hub->m_UIText.Get() : nullptr;
}
engine::ui::Text* HubLinks::UIText2() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    return hub ? hub->m_UIText2.Get() : nullptr;
}
// No hub counts as not paused, so code that waits on a pause runs on before the hub wakes.
bool HubLinks::IsGamePause() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    return hub && hub->IsGamePause();
}
// Null can mean that there is no hub or no item manager yet, not just whatever null
// GetPlayerEquipItem itself may give.
const Item* HubLinks::PlayerEquipItem() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    return hub && hub->m_itemManager ? hub->m_itemManager->GetPlayerEquipItem() : nullptr;
}
void HubLinks::AlphaObject(engine::GameObject* _obj) {
    if (GameCommonManager* hub = GameCommonManager::GetInstance())
        hub->AlphaObject(_obj);
    else
        NotYet("AlphaObject");
}
void HubLinks::OpenWordCreateLayer(ItemUIInfo* _card) {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    if (hub && hub->m_wordCreateLayer)
        hub->m_wordCreateLayer->OpenCreateWordLayer(_card);
    else
        NotYet("OpenWordCreateLayer");
}
void HubLinks::Resume() {
    if (GameCommonManager* hub = GameCommonManager::GetInstance())
        hub->Resume();
    else
        NotYet("Resume");
}
void HubLinks::BackToTitle() {
    if (GameCommonManager* hub = GameCommonManager::GetInstance())
        hub->BackToTitle();
    else
        NotYet("BackToTitle");
}
void HubLinks::QuitApplication() {
    if (auto quit = engine::Services::Get().quit)
        quit->Quit();
    else
        NotYet("Quit");
}
void HubLinks::OpenStorePage() {
    // The desktop has no store of its own: the first store page that is set.
    for (const char* key : {"store_url_android", "store_url_ios"}) {
        const std::string url = engine::Settings::Get(key);
        if (url.empty()) continue;
        engine::Services::Get().storePage->Open(url);
        return;
    }
    engine::Log::Warn("store page: no store_url_android or store_url_ios is set");
}
