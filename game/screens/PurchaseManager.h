#pragma once
// The gem wallet: tablets, gems and pet cats.
#include <optional>
#include <string>

#include "engine/scene/Component.h"

class PurchaseManager : public engine::Component {
public:
    struct PurchaseInfo {
        int openStoneNum_video = 0;
        int openStoneNum_purchase = 0;
        int gem_num = 0;
        int cat_num = 0;
    };
    static constexpr const char* WORD_BREAK = "@";

    // The wallet record, or none until the first load.
    const PurchaseInfo* GetPurchaseInfo() const { return m_purchaseInfo ? &*m_purchaseInfo : nullptr; }
    bool IsGettedPurchaseInfo() const { return m_purchaseInfo.has_value(); }
    // Reads a wallet string ("Video=2@Purchase=10@Gem=350@Cat=1@"); missing parts read as 0.
    bool CreatePurchaseInfo(const std::string& _purchaseStr);

    std::optional<PurchaseInfo> m_purchaseInfo;
};
