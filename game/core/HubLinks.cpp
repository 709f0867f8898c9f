/*
 * Answers every hub query with null or false and turns every requested action into a log line, so
 * nothing in the game changes through these calls. Callers of the pointer getters have to handle
 * null.
 */
#include "game/core/HubLinks.h"

#include "engine/log/Log.h"

namespace {
// The argument names the action, so the log tells which request was dropped.
void NotYet(const char* _what) {
    engine::Log::Info(std::string("ハブがまだないので何もしません: ") + _what);
}
} // namespace

engine::Transform* HubLinks::MainCanvas() {
    return nullptr;
}
engine::GameObject* HubLinks::BlockBG(int /*_id*/) {
    return nullptr;
}
engine::ui::Text* HubLinks::FlavorText() {
    return nullptr;
}
engine::ui::Text* HubLinks::UIText() {
    return nullptr;
}
engine::ui::Text* HubLinks::UIText2() {
    return nullptr;
}
bool HubLinks::IsGamePause() {
    return false;
}
const Item* HubLinks::PlayerEquipItem() {
    return nullptr;
}
void HubLinks::AlphaObject(engine::GameObject* /*_obj*/) {
    NotYet("AlphaObject");
}
void HubLinks::Resume() {
    NotYet("Resume");
}
void HubLinks::BackToTitle() {
    NotYet("BackToTitle");
}
void HubLinks::QuitApplication() {
    NotYet("Quit");
}
void HubLinks::OpenStorePage() {
    NotYet("StorePage");
}
