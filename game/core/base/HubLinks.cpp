/*
 * Forwards requests to the port the hub registered through Connect, after Hub() has checked that
 * the hub still lives. Without a hub, queries quietly return null or false, while actions log a
 * line and do nothing. Quitting and opening the store page go to the engine's services instead, so
 * they need no hub at all.
 */
#include "game/core/base/HubLinks.h"

#include <string>

#include "engine/core/Statics.h"
#include "engine/log/Log.h"
#include "engine/services/Services.h"
#include "engine/settings/Settings.h"

namespace {
// The loading scene and the testbed's scenes have no hub: there the links answer none.
HubLinks::Port* s_port = nullptr;
// The port is a raw pointer that cannot tell when its hub is gone; this handle can, so both are
// set and reset together.
engine::LifeHandle s_hubLife;
ENGINE_RESET_STATICS([] {
    s_port = nullptr;
    s_hubLife = {};
});

// Links must fetch the port here and not read s_port directly, as it may still point into a
// destroyed hub.
HubLinks::Port* Hub() {
    return s_hubLife.Alive() ? s_port : nullptr;
}

void NotYet(const char* _what) {
    engine::Log::Info(std::string("ハブがまだないので何もしません: ") + _what);
}
} // namespace

void HubLinks::Connect(const engine::Object& _hub, Port& _port) {
    s_port = &_port;
    s_hubLife = _hub.Life();
}

bool HubLinks::HasHub() {
    return Hub() != nullptr;
}

engine::Transform* HubLinks::MainCanvas() {
    Port* hub = Hub();
    return hub ? hub->MainCanvas() : nullptr;
}
engine::GameObject* HubLinks::BlockBG(HubEnums::ID_BLOCK_BG _id) {
    Port* hub = Hub();
    return hub ? hub->BlockBG(_id) : nullptr;
}
engine::ui::Text* HubLinks::FlavorText() {
    Port* hub = Hub();
    return hub ? hub->FlavorText() : nullptr;
}
engine::ui::Text* HubLinks::UIText() {
    Port* hub = Hub();
    return hub ? hub->UIText() : nullptr;
}
engine::ui::Text* HubLinks::UIText2() {
    Port* hub = Hub();
    return hub ? hub->UIText2() : nullptr;
}
// No hub reads as not paused.
bool HubLinks::IsGamePause() {
    Port* hub = Hub();
    return hub && hub->IsGamePause();
}
const Item* HubLinks::PlayerEquipItem() {
    Port* hub = Hub();
    return hub ? hub->PlayerEquipItem() : nullptr;
}
void HubLinks::AlphaObject(engine::GameObject* _obj) {
    if (Port* hub = Hub())
        hub->AlphaObject(_obj);
    else
        NotYet("AlphaObject");
}
void HubLinks::OpenWordCreateLayer(ItemUIInfo* _card) {
    if (Port* hub = Hub())
        hub->OpenWordCreateLayer(_card);
    else
        NotYet("OpenWordCreateLayer");
}
void HubLinks::Resume() {
    if (Port* hub = Hub())
        hub->Resume();
    else
        NotYet("Resume");
}
void HubLinks::BackToTitle() {
    if (Port* hub = Hub())
        hub->BackToTitle();
    else
        NotYet("BackToTitle");
}
void HubLinks::QuitApplication() {
    engine::Services::Get().quit->Quit();
}
void HubLinks::OpenStorePage() {
    // The desktop has no store of its own: the first store page that is set.
    for (const char* key : {"store_url_android", "store_url_ios"}) {
        // Android is tried first: with only store_url_ios set, the first pass is skipped and the
        // second opens it.
        const std::string url = engine::Settings::Get(key);
        if (url.empty()) continue;
        engine::Services::Get().storePage->Open(url);
        return;
    }
    engine::Log::Warn("store page: no store_url_android or store_url_ios is set");
}
