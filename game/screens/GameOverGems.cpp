// The game-over screen's gems: the payment into the wallet, the count-up of the hub's gem text, the
// icons that fly to it, the rewarded video that pays them once more, and the check that the saved
// swords still fit on the tablets.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Transform.h"
#include "engine/services/Services.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/records/Item.h"
#include "game/core/util/GameUtility.h"
#include "game/core/util/ResourceManager.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/WeaponListLayer.h"
#include "game/screens/GameOverScene.h"
#include "game/screens/OpeningScene.h"
#include "game/screens/PurchaseManager.h"

namespace {
const glm::vec3 GEM_FROM(-32.0f, 283.0f, 0.0f);
const glm::vec3 GEM_TO(310.0f, 610.0f, 0.0f);
constexpr float GEM_FLIGHT = 0.5f;

engine::Routine RewardNextFrame(engine::Ref<GameOverScene> _screen) {
    co_await engine::NextFrame();
    if (_screen) _screen->Comp_video();
}
} // namespace

bool GameOverScene::CheckStoneNum() {
    if (!GameCommonManager::GetInstance()->m_purchaseManger->IsGettedPurchaseInfo())
        engine::Log::Info("課金情報が取れてなかったので課金石板数0にした");
    if (WeaponListLayer::GetStoneCapacity() >= Item::CountShowWeapon()) return true;
    StartCoroutine(OverStoneCol());
    return false;
}

engine::Routine GameOverScene::OverStoneCol() {
    co_await engine::Wait(1.0f);
    engine::Ref<GameOverScene> self = this;
    GameUtility::ShowPopup(
        TEXT_OVER_STONE, "",
        [self] {
            AudioManager::PlayScreenSE(AudioManager::ID_SE::MENU_OK);
            if (self) self->OpenWeaponList();
        },
        nullptr, true);
}

void GameOverScene::AddGems(int _addNum, bool _withAnim) {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    PurchaseManager& wallet = *hub->m_purchaseManger;
    // A run that ended before the title loaded the wallet pays into the saved one.
    const int start = wallet.EnsurePurchaseInfo().gem_num;
    if (!wallet.UpdatePurchaseInfo(PurchaseManager::PURCHASE_INFO::GEM_NUM, _addNum, 0)) return;
    hub->StartCoroutine(CountUpNumTextCol(start, wallet.GetPurchaseInfo()->gem_num, hub->m_text_gem, 15));
    if (_withAnim) hub->StartCoroutine(GemsGoAnim(_addNum / 10 + 1));
}

engine::Routine GameOverScene::CountUpNumTextCol(int _start, int _end, engine::Ref<engine::ui::Text> _text,
                                                 int _ticks) {
    const int step = _ticks > 0 ? (_end - _start) / _ticks : 0;
    if (step <= 0) {
        if (_text) _text->text = std::to_string(_end);
        co_return;
    }
    for (int tick = 1; tick <= _ticks; ++tick) {
        co_await engine::Wait(0.1f);
        if (!_text) co_return;
        _text->text = std::to_string(tick == _ticks ? _end : _start + (tick - 1) * step);
    }
}

engine::Routine GameOverScene::GemsGoAnim(int _num) {
    if (_num <= 0) co_return;
    const int n = std::min(_num, MAX_GEM_ICONS);
    GameCommonManager* hub = GameCommonManager::GetInstance();
    auto tmpl = hub->m_resManager->GetResource<engine::Template>(GEM_ICON);
    co_await engine::Wait(0.3f);
    if (!tmpl) co_return;
    std::vector<engine::Ref<engine::GameObject>> icons;
    for (int j = 0; j < n; ++j) {
        engine::GameObject* icon = engine::Instantiate(*tmpl, hub->m_mainCanvas->transform());
        engine::Transform* t = icon->transform();
        t->SetLocalPosition(GEM_FROM + glm::vec3(static_cast<float>(engine::Random::Range(-30, 30)),
                                                 static_cast<float>(engine::Random::Range(-20, 20)), 0.0f));
        t->SetLocalScale(glm::vec3(1.0f));
        t->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        icon->SetActive(true);
        icons.emplace_back(icon);
        engine::Tweens::NewSequence()
            .AppendInterval(static_cast<float>(j) * 0.1f)
            .AppendCallback([] {
                engine::Camera* cam = GameCommonManager::GetInstance()->GetMainCamera();
                AudioManager::Instance()->PlaySE(cam ? cam->transform()->position() : glm::vec3(0.0f),
                                                 AudioManager::ID_SE::ADDGEM, 1.0f, 0.5f);
            })
            .Append(engine::DOLocalMove(t, GEM_TO, GEM_FLIGHT))
            .Join(engine::DOScale(t, 0.0f, GEM_FLIGHT))
            .SetTarget(t);
    }
    // Not before the last icon has landed, or a small payment's only icon vanishes mid-flight.
    co_await engine::Wait(
        std::max(static_cast<float>(n) * 0.2f, static_cast<float>(n - 1) * 0.1f + GEM_FLIGHT));
    for (const auto& icon : icons)
        if (icon) engine::Destroy(icon.Get());
}

void GameOverScene::ShowCMButton() {
    if (GameUtility::RandZeroOne() == 0) return;
    engine::IRewardedVideo& video = *engine::Services::Get().rewardedVideo;
    if (!video.IsReady()) {
        engine::Log::Info("リワード動画のロードがされていなかった");
        return;
    }
    GameUtility::Boyon(m_CMButton.Get(), 0.5f, 1.3f, 1.0f, 0.0f, 0.7f);
}

void GameOverScene::OnClick_CMButton() {
    m_CMButton->SetActive(false);
    engine::Ref<GameOverScene> self = this;
    engine::IRewardedVideo& video = *engine::Services::Get().rewardedVideo;
    video.Show(
        [self] {
            // The reward lands one frame after the video says so, on the hub: the screen may be
            // hidden by then.
            GameCommonManager::GetInstance()->StartCoroutine(RewardNextFrame(self));
        },
        [] {
            // Ready the next one; the video service of its own will take this over.
            engine::Services::Get().rewardedVideo->Load();
        });
}

void GameOverScene::Comp_video() {
    if (s_addedGemNum <= 0) return;
    AddGems(s_addedGemNum, true);
    s_addedGemNum = 0;
}
