// The title's menu layers on their stack, the back key's unwinding of it, the shop's groups and the
// notices button. The ranking, the shop and the notices need the backend: offline they refuse.
#include <array>

#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/GameUtility.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/WeaponListLayer.h"
#include "game/screens/Network.h"
#include "game/screens/OpeningScene.h"
#include "game/screens/PurchaseManager.h"
#include "game/screens/RankingLayer.h"

namespace {
// True (after the refusal) when the backend cannot be reached.
bool RefuseOffline() {
    if (Network::GetNetworkState() != Network::MODE_ONLINE::OFFLINE) return false;
    GameUtility::ShowPopup(OpeningScene::TEXT_OFFLINE, "", nullptr, nullptr, true);
    return true;
}
} // namespace

void OpeningScene::OpenMenuLayer(int _id, engine::GameObject* _layer, engine::GameObject* _dim,
                                 float _bigRate, float _startScale, float _finalScale) {
    m_openLayerIDStack.push_back(_id);
    GameUtility::FadeOutInImage(_dim, 0.2f, true, 0.0f, 0.5f);
    // A layer closing (shrinking) as it is opened again opens at its size, not at the shrink's.
    engine::Tweens::KillByTarget(_layer->transform());
    _layer->SetActive(true);
    GameUtility::Boyon(_layer, 0.2f, _bigRate, _startScale, 0.0f, _finalScale).SetTarget(_layer->transform());
}

void OpeningScene::CloseMenuLayer(engine::GameObject* _layer, engine::GameObject* _dim) {
    AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_OK);
    GameUtility::FadeOutInImage(_dim, 0.2f, false, 0.0f, 0.5f);
    engine::Tweens::KillByTarget(_layer->transform());
    GameUtility::Shun(_layer, 0.2f, 0.0f, true).SetTarget(_layer->transform());
}

void OpeningScene::OnClick_Sword() {
    m_openLayerIDStack.push_back(ID_LAYER_SWORD);
    GameUtility::FadeOutInImage(m_blackBGObj.Get(), 0.2f, true, 0.0f, 0.5f);
    engine::GameObject* layer = m_weaponList->gameObject();
    engine::Tweens::KillByTarget(layer->transform());
    layer->SetActive(true);
    m_weaponList->ShowWeaponList(false);
    // The list is laid out full size at scale 1: it pops in as the game-over screen pops it.
    GameUtility::Boyon(layer, 0.2f, 1.1f, 0.92f, 0.0f, 1.0f).SetTarget(layer->transform());
}

void OpeningScene::OnClick_Ranking() {
    if (RefuseOffline()) return;
    AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_OK);
    m_openLayerIDStack.push_back(ID_LAYER_RANKING);
    GameUtility::FadeOutInImage(m_blackBGObj.Get(), 0.2f, true, 0.0f, 0.5f);
    engine::GameObject* layer = m_rankingLayer->gameObject();
    engine::Tweens::KillByTarget(layer->transform());
    layer->SetActive(true);
    m_rankingLayer->OnClick_score();
    GameUtility::Boyon(layer, 0.2f, 1.2f, 1.0f, 0.0f, 1.2f).SetTarget(layer->transform());
}

void OpeningScene::OnClick_Setting() {
    engine::Log::Info("OpeningScene.OnClick_Setting: 設定画面はまだ作られていません");
}

void OpeningScene::OnClick_EnemyList() {
    engine::Log::Info("OpeningScene.OnClick_EnemyList: 図鑑はまだ作られていません");
}

void OpeningScene::OnClick_Credit() {
    AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_OK);
    OpenMenuLayer(ID_LAYER_CREDIT, m_creditLayer.Get(), m_blackBGObj.Get(), 1.2f, 1.0f, 1.0f);
}

void OpeningScene::OnClick_Purchase() {
    if (RefuseOffline()) return;
    AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_OK);
    GameCommonManager::GetInstance()->m_purchaseManger->WriteGemText();
    OpenMenuLayer(ID_LAYER_PURCHASE, m_purchaseLayer.Get(), m_blackBGObj_purchase.Get(), 1.2f, 1.0f, 1.1f);
}

bool OpeningScene::CloseSword() {
    if (m_weaponList->m_isInputExplain) {
        // A legend carved into a saved sword: the best sword may read otherwise on the backend now.
        StartCoroutine(SendRankScoreAndSetScore(this));
        m_weaponList->m_isInputExplain = false;
    }
    m_weaponList->DeleteAllNode();
    CloseMenuLayer(m_weaponList->gameObject(), m_blackBGObj.Get());
    return true;
}

void OpeningScene::CloseRanking() {
    CloseMenuLayer(m_rankingLayer->gameObject(), m_blackBGObj.Get());
    m_rankingLayer->CloseLayer();
}

void OpeningScene::CloseSetting() {
    engine::Log::Info("OpeningScene.CloseSetting: 設定画面はまだ作られていません");
}

void OpeningScene::CloseCredit() {
    CloseMenuLayer(m_creditLayer.Get(), m_blackBGObj.Get());
}

void OpeningScene::ClosePurchase() {
    CloseMenuLayer(m_purchaseLayer.Get(), m_blackBGObj_purchase.Get());
}

void OpeningScene::CloseLayer() {
    if (m_openLayerIDStack.empty()) return;
    const int id = m_openLayerIDStack.back();
    switch (id) {
    case ID_LAYER_SWORD:
        // The list may refuse to close (more swords than tablets): then it stays on the stack.
        if (!CloseSword()) return;
        break;
    case ID_LAYER_RANKING:
        CloseRanking();
        break;
    case ID_LAYER_SETTING:
        CloseSetting();
        break;
    case ID_LAYER_CREDIT:
        CloseCredit();
        break;
    case ID_LAYER_PURCHASE:
        ClosePurchase();
        break;
    default:
        break;
    }
    m_openLayerIDStack.pop_back();
}

void OpeningScene::OnClick_Oshirase() {
    if (RefuseOffline()) return;
    AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_OK);
    Network::GetMyPresent();
}

void OpeningScene::OnClick_purchaseChange(int num) {
    AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_OK);
    for (size_t i = 0; i < m_purchaseChangeBtns.size(); ++i) {
        engine::GameObject* button = m_purchaseChangeBtns[i].Get();
        if (!button) continue;
        if (auto* graphic = button->GetComponent<engine::ui::Graphic>())
            graphic->color.a = static_cast<int>(i) == num ? 0.5f : 1.0f;
    }
    const std::array<engine::GameObject*, 3> lists = {m_purchaseList_0.Get(), m_purchaseList_1.Get(),
                                                      m_purchaseList_2.Get()};
    for (size_t i = 0; i < lists.size(); ++i)
        if (lists[i]) lists[i]->SetActive(static_cast<int>(i) == num);
}

void OpeningScene::UpdateKillList() {
    // The bestiary comes with its own screen; nothing to fill until then.
}
