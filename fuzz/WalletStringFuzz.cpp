// The wallet string on arbitrary input: every field within its bounds, and the string written from
// the wallet reads back to the same wallet.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/log/Log.h"
#include "game/screens/PurchaseManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Log::SetSink([](engine::Log::Level, std::string_view) {});
    const std::string text(reinterpret_cast<const char*>(data), size);
    const PurchaseManager::PurchaseInfo info = PurchaseManager::ParsePurchaseString(text);
    auto within = [](int _v, int _max) { return _v >= 0 && _v <= _max; };
    if (!within(info.gem_num, PurchaseManager::MAX_GEM) || !within(info.cat_num, PurchaseManager::MAX_CAT) ||
        !within(info.openStoneNum_video, PurchaseManager::MAX_STONE) ||
        !within(info.openStoneNum_purchase, PurchaseManager::MAX_STONE))
        std::abort();
    const std::string written = PurchaseManager::CreatePurchaseString(info);
    const PurchaseManager::PurchaseInfo again = PurchaseManager::ParsePurchaseString(written);
    if (again.gem_num != info.gem_num || again.cat_num != info.cat_num ||
        again.openStoneNum_video != info.openStoneNum_video ||
        again.openStoneNum_purchase != info.openStoneNum_purchase)
        std::abort();
    return 0;
}
