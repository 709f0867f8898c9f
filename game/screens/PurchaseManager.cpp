/*
 * Turns a wallet string into the four counts of the wallet record, looking up each part by its key
 * word, so the order of the parts does not matter.
 */
#include "game/screens/PurchaseManager.h"

#include <charconv>
#include <string_view>

#include "engine/log/Log.h"

namespace {
// The number after a key word, closed by "@"; 0 when the part is absent or not a number.
int ReadPart(std::string_view _str, std::string_view _key) {
    const size_t at = _str.find(_key);
    if (at == std::string_view::npos) return 0;
    std::string_view rest = _str.substr(at + _key.size());
    // Without a closing "@" the value runs to the end of the string.
    rest = rest.substr(0, rest.find('@'));
    int value = 0;
    auto [ptr, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // The whole part must be a number: "350" passes, while "35x", an empty part or an overflow
    // gives 0.
    if (ec != std::errc() || ptr != rest.data() + rest.size()) {
        engine::Log::Warn("課金情報の値が読めません " + std::string(_key));
        return 0;
    }
    return value;
}
} // namespace

bool PurchaseManager::CreatePurchaseInfo(const std::string& _purchaseStr) {
    PurchaseInfo info;
    info.openStoneNum_video = ReadPart(_purchaseStr, "Video=");
    info.openStoneNum_purchase = ReadPart(_purchaseStr, "Purchase=");
    info.gem_num = ReadPart(_purchaseStr, "Gem=");
    info.cat_num = ReadPart(_purchaseStr, "Cat=");
    m_purchaseInfo = info;
    return true;
}
