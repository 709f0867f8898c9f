/*
 * Handles the name editing, rate marks and closing of an item card. OnClick_editName opens an
 * input field and raises m_openKeyBord; from then on Update copies the typed text to the label
 * each frame until the field loses focus, then settles the name and lowers the flag.
 * OnClick_changeName writes a random name to the same label directly.
 */
#include "game/core/ui/ItemUIInfo.h"

#include "engine/log/Log.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/base/HubLinks.h"
#include "game/core/util/GameUtility.h"

void ItemUIInfo::Awake() {
    if (m_particle) m_particle->SetActive(false);
}

void ItemUIInfo::Update() {
    if (!m_openKeyBord || !m_keyboard) return;
    if (m_keyboard->isFocused()) {
        if (m_itemNameText) m_itemNameText->text = m_keyboard->text();
        return;
    }
    // Done: a sword is never left without a name.
    std::string name = m_keyboard->text();
    if (name.empty()) name = GameUtility::GetRandomName();
    if (m_itemNameText) m_itemNameText->text = name;
    m_openKeyBord = false;
}

void ItemUIInfo::OnClick_editName() {
    if (!m_keyboard && m_itemNameText) {
        engine::GameObject* field = m_itemNameText->gameObject();
        m_keyboard = field->GetComponent<engine::ui::InputField>();
        // The field is added to the label's own object on the first edit and reused afterwards.
        if (!m_keyboard) m_keyboard = field->AddComponent<engine::ui::InputField>();
    }
    if (!m_keyboard) {
        engine::Log::Info("名前を入れる欄がありません");
        return;
    }
    // The field shows what the player types, tags and all.
    if (m_itemNameText) m_itemNameText->richText = false;
    m_openKeyBord = true;
    m_keyboard->characterLimit = NAME_LIMIT;
    m_keyboard->SetTextWithoutNotify("");
    m_keyboard->ActivateInputField();
}

void ItemUIInfo::OnClick_changeName() {
    if (m_itemNameText) m_itemNameText->text = GameUtility::GetRandomName();
}

void ItemUIInfo::OnClick_destroy() {
    GameUtility::Shun(gameObject(), 0.2f, 0.0f, false);
}

void ItemUIInfo::OpenWordCreateLayer(ItemUIInfo* _card) {
    AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_OK);
    HubLinks::OpenWordCreateLayer(_card);
    if (!m_objects.empty() && m_objects[0]) GameUtility::Shun(m_objects[0].Get(), 0.2f, 0.0f, true);
}

void ItemUIInfo::ActiveHolyRateMark(int _idx) {
    // An index outside the list returns before the hiding loop, so the mark shown so far stays.
    if (_idx < 0 || _idx >= static_cast<int>(m_holyRateMark.size())) return;
    for (const auto& mark : m_holyRateMark)
        if (mark) mark->SetActive(false);
    if (engine::GameObject* mark = m_holyRateMark[static_cast<size_t>(_idx)].Get()) mark->SetActive(true);
}

void ItemUIInfo::ActiveAllRustRateMark(int _allNum) {
    if (_allNum >= static_cast<int>(m_rustRateMark.size())) {
        engine::Log::Info("マーク用idxオーバー");
        return;
    }
    // A number of 3 turns on entries 0 to 2; zero or a negative number turns on none.
    for (int i = 0; i < _allNum; ++i)
        if (engine::GameObject* mark = m_rustRateMark[static_cast<size_t>(i)].Get()) mark->SetActive(true);
}
