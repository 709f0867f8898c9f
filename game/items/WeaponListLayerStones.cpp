// The sword list's stone tablets: the capacity, empty tablets added at the end, the red marks of
// the swords beyond the capacity, the content height, and the video button that earns a tablet.
#include <algorithm>
#include <set>
#include <utility>

#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/base/HubLinks.h"
#include "game/core/effects/EffectManager.h"
#include "game/core/save/SafeParse.h"
#include "game/core/save/SaveLoad.h"
#include "game/core/ui/FuwaFuwaShun.h"
#include "game/core/ui/ItemUIInfo.h"
#include "game/core/util/GameUtility.h"
#include "game/core/util/ResourceManager.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/WeaponListLayer.h"
#include "game/screens/Network.h"
#include "game/screens/PurchaseManager.h"

namespace {
using Key = SaveLoad::WEAPON_STR_KEY;

// Takes the entry's string, not its id; any flag value other than "1" counts as hidden.
bool IsShown(const std::string& _str) {
    return SaveLoad::GetWeaponInfo(_str, Key::IS_SHOW_LIST) == "1";
}

// The tablets' glow: on the node, facing as the canvas does, gone with a shrink.
void Glow(engine::GameObject* _node, float _scale) {
    const engine::Transform* canvas = HubLinks::MainCanvas();
    EffectManager::PlayEffectNew(_node, EffectManager::PARTICLE::BLUE_GURUGURU, std::nullopt,
                                 canvas ? canvas->localEulerAngles() : glm::vec3(0.0f), true,
                                 glm::vec3(_scale, _scale, 1.0f), 1.2f, true);
}
} // namespace

// A negative stone sum counts as zero, so the capacity never falls below five: a sum of 3 gives 8,
// a sum of -2 gives 5.
int WeaponListLayer::GetStoneCapacity() {
    const PurchaseManager* wallet = GameCommonManager::GetInstance()->m_purchaseManger.Get();
    const int bought = wallet->IsGettedPurchaseInfo() ? std::max(wallet->GetStoneNumSum(), 0) : 0;
    return NUM_DEFAULT_STONE_NUM + bought;
}

int WeaponListLayer::CountShownSwords() {
    return Item::CountShowWeapon();
}

// Duplicates collapse in the set: shown swords with designs 4, 4 and 7 count as 2. An entry whose
// design does not parse as an int is left out.
int WeaponListLayer::CountShownDesigns() {
    std::set<int> designs;
    for (const auto& [id, str] : std::as_const(SaveLoad::m_saveInfo_weaponList))
        if (IsShown(str))
            if (auto res = SafeParse::ParseIntInRange(SaveLoad::GetWeaponInfo(str, Key::RESOURCE_ID), INT_MIN,
                                                      INT_MAX))
                designs.insert(*res);
    return static_cast<int>(designs.size());
}

void WeaponListLayer::FitContentHeight() {
    engine::RectTransform* content = m_itemNodeParent->rectTransform();
    // Cards and empty tablets count alike. Five nodes give 5 / 4 + 1 = 2 rows, 260 units; eight
    // give 3 rows, 390 units.
    content->sizeDelta.y = ContentHeight(static_cast<int>(m_itemNodeList.size()));
}

// Example for a game over with 7 shown swords: at capacity 6 no node is added, the sixth card
// loses its mark and glows, and the seventh stays marked. With 4 swords the tablets are appended
// as usual.
void WeaponListLayer::OpenStone(int _num, bool _isEffect) {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    const int capacity = GetStoneCapacity();
    if (hub->m_nowScene == GameCommonManager::NOW_SCENE::GAMEOVER && CountShownSwords() >= capacity) {
        // The swords already fill the new tablets: the marks move, nothing is added.
        RefreshRedStone();
        // The list can hold fewer nodes than the capacity, so the index is checked before the last
        // covered place is looked up.
        if (capacity >= 1 && capacity <= static_cast<int>(m_itemNodeList.size()))
            if (engine::GameObject* last = m_itemNodeList[static_cast<size_t>(capacity - 1)].Get())
                Glow(last, 0.8f);
        return;
    }
    AddEmptyTablets(_num, _isEffect);
}

void WeaponListLayer::AddEmptyTablets(int _num, bool _isEffect) {
    auto tmpl = GameCommonManager::GetInstance()->m_resManager->GetResource<engine::Template>(EMPTY_TEMPLATE);
    if (!tmpl || _num <= 0) return;
    for (int i = 0; i < _num; ++i) {
        engine::GameObject* obj = engine::Instantiate(*tmpl, m_itemNodeParent->transform());
        if (!obj) return;
        // The number is the node's place in the whole list, so after Card0 to Card2 comes Tablet3.
        obj->name = TABLET_NAME + std::to_string(m_itemNodeList.size());
        obj->transform()->SetLocalPosition(glm::vec3(0.0f));
        obj->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        m_itemNodeList.emplace_back(obj);
        // Keeps the id list as long as the node list; -1 marks a place without a sword.
        m_nodeWeaponIDs.push_back(-1);
        obj->SetActive(true);
        if (_isEffect) {
            GameUtility::Boyon(obj, 1.0f, 1.0f, 0.5f, 0.0f, obj->transform()->localScale().x);
            Glow(obj, 1.2f);
        }
    }
    // Callers that want no effect fit the height themselves after adding.
    if (!_isEffect) return;
    // The height must include the new row before the scroll starts, or its bottom would be the old
    // one.
    FitContentHeight();
    // A short scroll to the bottom, where the new tablets are.
    engine::GameObject* view = m_itemNodeParent->transform()->parent()
                                   ? m_itemNodeParent->transform()->parent()->gameObject()
                                   : nullptr;
    engine::Ref<engine::ui::ScrollRect> scroll =
        view ? view->GetComponent<engine::ui::ScrollRect>() : nullptr;
    if (scroll)
        engine::Tweens::To([scroll] { return scroll ? scroll->verticalNormalizedPosition() : 0.0f; },
                           [scroll](float _v) {
                               if (scroll) scroll->SetVerticalNormalizedPosition(_v);
                           },
                           0.0f, 0.2f)
            .SetTarget(scroll.Get());
    AudioManager::PlayScreenSE(AudioManager::ID_SE::HOLY);
}

// Marks go by place, not by sword. With capacity 5, index 5 is the first one marked; when an
// earlier card is deleted, that sword moves to index 4 and loses its mark. Nodes without a card or
// a mark object are skipped.
void WeaponListLayer::RefreshRedStone() {
    const int capacity = GetStoneCapacity();
    for (size_t p = 0; p < m_itemNodeList.size(); ++p) {
        ItemUIInfo* card = m_itemNodeList[p] ? m_itemNodeList[p]->GetComponent<ItemUIInfo>() : nullptr;
        if (!card || card->m_objects.empty() || !card->m_objects[0]) continue;
        card->m_objects[0]->SetActive(static_cast<int>(p) >= capacity);
    }
}

void WeaponListLayer::RefreshAfterDelete() {
    if (!m_isShowByGameOver) {
        // One card has left, so one tablet is requested in its place.
        OpenStone(1, false);
        FitContentHeight();
        return;
    }
    RefreshRedStone();
    // Negative while swords still exceed the capacity: 6 nodes left at capacity 5 give -1 and
    // nothing is added, while 4 nodes give 1 tablet.
    const int missing = GetStoneCapacity() - static_cast<int>(m_itemNodeList.size());
    if (missing > 0) AddEmptyTablets(missing, false);
    FitContentHeight();
}

void WeaponListLayer::CheckAndShowVideoButton() {
    // Offline, the button is left in whatever state it had; it is not hidden here.
    if (Network::GetNetworkState() == Network::MODE_ONLINE::OFFLINE) return;
    m_videoRecommend->gameObject()->SetActive(true);
    m_videoRecommend->StartFuwafuwa();
    m_videoButton->SetActive(true);
}

void WeaponListLayer::CloseVideoButton() {
    m_videoRecommend->gameObject()->SetActive(false);
    m_videoButton->SetActive(false);
}
