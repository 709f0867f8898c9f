#pragma once
// The gem wallet: tablets earned by videos or bought, gems, and pet cats. It owns the wallet record,
// reads and writes the wallet string, keeps one copy in the save and one in the player's backend
// record, and runs the gem shop's questions and purchases. Once loaded, the local wallet is the one
// that counts: a backend answer never rolls it back.
#include <map>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

class PurchaseManager : public engine::Component {
public:
    struct PurchaseInfo {
        int openStoneNum_video = 0;
        int openStoneNum_purchase = 0;
        int gem_num = 0;
        int cat_num = 0;
    };
    enum class PURCHASE_INFO : int { NUM_STONE_VIDEO = 0, NUM_STONE_PURCHASE = 1, GEM_NUM = 3, CAT_NUM = 4 };
    enum class ID_PURCHASE_ITEM : int { STONE_10 = 3, STONE_40 = 4, CAT_1 = 6, CAT_3 = 7 };
    struct ShopItem {
        int price = 0;
        PURCHASE_INFO field = PURCHASE_INFO::GEM_NUM;
        int amount = 0;
        const char* question = "";
    };

    static constexpr const char* WORD_BREAK = "@";
    static const std::map<PURCHASE_INFO, std::string> INFO_KEY;
    static const std::map<ID_PURCHASE_ITEM, ShopItem> SHOP_ITEMS;
    // Counts a wallet may hold; values from outside are clamped into these.
    static constexpr int MAX_GEM = 999999999;
    static constexpr int MAX_STONE = 999999;
    static constexpr int MAX_CAT = 15;
    // Longest wait for the backend's wallet at the first load, in seconds of game time.
    static constexpr float LOAD_TIMEOUT = 25.0f;
    static constexpr const char* TEXT_OFFLINE = "オフラインでは使用できません";

    // The wallet record, or none until the first load.
    const PurchaseInfo* GetPurchaseInfo() const { return m_purchaseInfo ? &*m_purchaseInfo : nullptr; }
    bool IsGettedPurchaseInfo() const { return m_purchaseInfo.has_value(); }
    // The wallet, read from the save first when it has not loaded yet (a run that starts before
    // the backend answered plays with the saved wallet).
    const PurchaseInfo& EnsurePurchaseInfo();
    // Bought plus video tablets; 0 (with a developer line) while the wallet is not loaded.
    int GetStoneNumSum() const;

    static std::string CreatePurchaseString(const PurchaseInfo& _info);
    // Reads a wallet string, replacing the record whole; false (and an all-zero wallet) when empty.
    bool CreatePurchaseInfo(const std::string& _purchaseStr);
    // The wallet string's reader without the record: each field clamped into its bounds.
    static PurchaseInfo ParsePurchaseString(const std::string& _purchaseStr);
    void CreatePurchaseInfoFromSave();
    // The first load while online; ends at once when the wallet is loaded.
    engine::Routine GetPurchaseInfoFromSearverCol();
    // The one way to change the wallet: saved and uploaded at once. False when it is not loaded,
    // or when it holds fewer gems than _useGem.
    bool UpdatePurchaseInfo(PURCHASE_INFO _INFO_ID, int _addVal, int _useGem);
    bool CanSubGems(ID_PURCHASE_ITEM _purchaseID, int& _needGems) const;

    // Shop buttons (wired to the shop's layout with the item numbers).
    void OnClick_purchase(int _num);
    void Purchase_Popup(int _num);
    // The sword list's video button and its reward.
    void OnClick_video();
    void Comp_video();

    std::optional<PurchaseInfo> m_purchaseInfo;
    // The shop's own gem count, beside the hub's gem text; absent without the shop.
    engine::Ref<engine::ui::Text> m_shopGemText;
    void WriteGemText() const;

private:
    engine::Routine CompVideoCol();
};
