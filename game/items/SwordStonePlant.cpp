// Planting a holy sword in the pedestal for strengthening, and pulling it out again.
#include <memory>

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RichText.h"
#include "game/characters/CharaBase.h"
#include "game/core/base/HubLinks.h"
#include "game/core/util/GameUtility.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/CraftManager.h"
#include "game/items/ItemManager.h"
#include "game/items/ItemPopManager.h"
#include "game/items/SwordStone.h"
#include "game/screens/ButtonManager.h"
#include "game/screens/Network.h"
#include "game/world/IslandInfo.h"
#include "game/world/IslandManager.h"

namespace {
// A sword in a record: one with a design; the empty record of an island without a saved sword
// holds design 0.
const Item* StoneSword(const IslandInfo* _record) {
    const Item* sword = _record ? _record->m_holySword.get() : nullptr;
    return sword && sword->m_holyResID > 0 ? sword : nullptr;
}

std::string OldSwordText(const std::string& _name) {
    // The name may be the player's own: never read as tags.
    const engine::ui::Text* flavor = HubLinks::FlavorText();
    const std::string name = flavor && flavor->richText ? engine::ui::EscapeRichText(_name) : _name;
    std::string text = SwordStone::TEXT_GET_OLD_SWORD;
    text.replace(text.find("{0}"), 3, name);
    return text;
}
} // namespace

void SwordStone::SetSwordAndShowItemLayer(std::optional<Item> _holySword) {
    StartCoroutine(SetSwordAndShowItemLayerCol(std::move(_holySword)));
}

engine::Routine SwordStone::SetSwordAndShowItemLayerCol(std::optional<Item> _holySword) {
    if (m_isShowSwordItemLayer) co_return;
    m_isShowSwordItemLayer = true;
    engine::Ref<SwordStone> self = this;
    GameCommonManager* hub = GameCommonManager::GetInstance();
    ItemManager* items = hub->m_itemManager.Get();

    const Item* held = items->GetPlayerEquipItem();
    if (held && held->m_weaponType == Item::TYPE_WEAPON::SWORD_HOLY_001) {
        hub->GetPlayer()->RemoveWeapon();
        s_reEquip = false;
    }

    engine::Ref<engine::GameObject> model;
    if (_holySword) {
        model = DropSwordModel(*_holySword);
        co_await PlantShow(*_holySword);
        if (!self) co_return;
    }

    if (m_swordObj && StoneSword(Record())) {
        PorottoSword(true, false);
        // The labels stay the new sword's.
        if (_holySword) {
            SetExplainText(_holySword->m_swordExplainText);
            SetTotalScoreText(_holySword->GetTotalScore());
        }
        co_await engine::Wait(1.5f);
        if (!self) co_return;
    }

    if (_holySword) {
        m_swordObj = model;
        if (IslandInfo* record = Record()) {
            record->m_holySword = std::make_shared<Item>(*_holySword);
            record->m_islandMasterName = Network::s_userName;
            record->m_islandMasterObjID = Network::s_userInfo_obj_id;
        }
        co_await engine::Wait(1.0f);
        if (!self) co_return;
    }

    hub = GameCommonManager::GetInstance();
    hub->Resume();
    hub->GetButtonManager()->OnClickSwordStoneItemButton();
    m_isShowSwordItemLayer = false;
    co_await engine::Wait(0.5f);
    if (!self) co_return;
    GameCommonManager::GetInstance()->GetButtonManager()->ActiveSwordBtn();
}

void SwordStone::PorottoSword(bool _getSword, bool _equipWeapon) {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    IslandInfo* record = Record();
    const Item* stored = StoneSword(record);
    // Taken now: the record lets go of it at once, the player gets it when the sword lands.
    std::optional<Item> old = stored ? std::optional<Item>(*stored) : std::nullopt;

    std::string flavor;
    if (_getSword && old) {
        Item worn = *old;
        worn.SetPotential("strong", CraftManager::ANCIENT_STRONG);
        ItemManager* items = hub->m_itemManager.Get();
        if (hub->m_ItemPopManager->CreateHaveItem(worn.m_itemType, worn.m_weaponType, worn.GetPotentialDic(),
                                                  worn.m_holyResID, items->GetUniqID(), worn.m_level,
                                                  worn.m_name))
            flavor = OldSwordText(worn.m_name);
    }
    const std::optional<uint32_t> reEquip =
        _equipWeapon && old ? std::optional<uint32_t>(old->m_itemUniqID) : std::nullopt;
    auto land = [flavor, reEquip] {
        if (!flavor.empty()) GameUtility::ShowFlavorText(flavor, 2.0f);
        if (!reEquip) return;
        GameCommonManager* h = GameCommonManager::GetInstance();
        ItemManager* items = h ? h->m_itemManager.Get() : nullptr;
        // Merged away on the craft board as a second item: nothing of it is left to hold.
        const Item* carried = items ? items->SearchHaveItem(*reEquip) : nullptr;
        if (!carried) {
            engine::Log::Warn("台座から戻す聖剣が持ち物にありません " + std::to_string(*reEquip));
            return;
        }
        items->EquipWeapon(*carried);
        s_reEquip = true;
        // The close refreshed the panel before the sword was back in the hand.
        h->m_islandManager->UpdateHolySwordInfoUI();
    };

    if (record) record->m_holySword.reset();
    // An empty stone shows no legend and no score of the sword that left.
    SetExplainText("");
    SetTotalScoreText(0);
    engine::GameObject* model = m_swordObj.Get();
    if (!model) {
        land();
        return;
    }
    engine::Transform* t = model->transform();
    const glm::vec3 to = hub->Player->transform()->position();
    engine::Ref<engine::GameObject> modelRef = model;
    engine::Ref<SwordStone> self = this;
    engine::Tweens::NewSequence()
        .Append(engine::DOLocalRotate(t, glm::vec3(90.0f, -30.0f, 0.0f), 0.6f))
        .Join(engine::DOJump(t, to, 3.0f, 1, 0.6f))
        .Join(engine::DOScale(t, 0.0f, 0.6f))
        .AppendCallback([modelRef, self, land] {
            if (self && self->m_swordObj.Get() == modelRef.Get()) self->m_swordObj = nullptr;
            if (modelRef) engine::Destroy(modelRef.Get());
            land();
        })
        .SetTarget(t);
}
