// The terms consent: asked when the title first starts until the player accepts once. There is no
// refusal; the second pop-up holds the terms themselves and leads back to the first.
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/save/SaveLoad.h"
#include "game/core/ui/Popup.h"
#include "game/hub/GameCommonManager.h"
#include "game/screens/OpeningScene.h"

namespace {
constexpr float AGREE_POPUP_SCALE = 0.7f;

void SetScale(Popup& _popup, float _scale) {
    _popup.transform()->SetLocalScale(glm::vec3(_scale));
}
} // namespace

void OpeningScene::ShowAgreePopup() {
    if (SaveLoad::Load<bool>(SaveLoad::SAVE_KEY::IS_NETWORK_AGREE)) return;
    AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_OK);
    GameCommonManager* hub = GameCommonManager::GetInstance();
    Popup& first = *hub->m_agreementPopup;
    SetScale(first, AGREE_POPUP_SCALE);
    SetScale(*hub->m_agreementPopup2, AGREE_POPUP_SCALE);
    m_agreementBG->SetActive(true);
    engine::Ref<OpeningScene> self = this;
    // The window keeps its own text; each button also closes it.
    first.ShowPopup(
        "", TITLE_AGREEMENT,
        [self] {
            if (self) self->AcceptTerms();
        },
        [self] {
            if (self) self->ShowReadTerms();
        },
        false, 0.0f, 0.0f, Popup::BG_NONE, std::nullopt, false);
}

void OpeningScene::AcceptTerms() {
    SaveLoad::Save(SaveLoad::SAVE_KEY::IS_NETWORK_AGREE, true);
    m_agreementBG->SetActive(false);
    if (SaveLoad::Load<int>(SaveLoad::SAVE_KEY::IS_FIRST_BOOT_ONECE) == 0) {
        // The first acceptance leads into the settings, where the player names themselves.
        OnClick_Setting();
        SaveLoad::Save(SaveLoad::SAVE_KEY::IS_FIRST_BOOT_ONECE, 1);
    }
}

void OpeningScene::ShowReadTerms() {
    AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_OK);
    Popup& terms = *GameCommonManager::GetInstance()->m_agreementPopup2;
    SetScale(terms, AGREE_POPUP_SCALE);
    if (m_readTermsShown) {
        terms.Open(0.0f, Popup::BG_NONE, std::nullopt);
        return;
    }
    m_readTermsShown = true;
    engine::Ref<OpeningScene> self = this;
    terms.ShowPopup(
        "", TITLE_AGREEMENT,
        [self] {
            if (self) self->ShowAgreeAgain();
        },
        nullptr, true, 0.0f, 0.0f, Popup::BG_NONE, std::nullopt, false);
}

void OpeningScene::ShowAgreeAgain() {
    AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_OK);
    Popup& first = *GameCommonManager::GetInstance()->m_agreementPopup;
    SetScale(first, AGREE_POPUP_SCALE);
    first.Open(0.0f, Popup::BG_NONE, std::nullopt);
}
