#pragma once
// The hub's side of HubLinks: what core reaches through the port, answered by the hub that woke last.
#include "game/core/base/HubLinks.h"

class GameCommonManager;

class HubPort final : public HubLinks::Port {
public:
    // Called as the hub wakes; core reads the links as "no hub yet" once that hub is destroyed.
    static void Connect(GameCommonManager& _hub);

    engine::Transform* MainCanvas() override;
    engine::GameObject* BlockBG(HubEnums::ID_BLOCK_BG _id) override;
    engine::ui::Text* FlavorText() override;
    engine::ui::Text* UIText() override;
    engine::ui::Text* UIText2() override;
    bool IsGamePause() override;
    const Item* PlayerEquipItem() override;
    void AlphaObject(engine::GameObject* _obj) override;
    void OpenWordCreateLayer(ItemUIInfo* _card) override;
    void Resume() override;
    void BackToTitle() override;

private:
    HubPort() = default;
    GameCommonManager* m_hub = nullptr;
};
