/*
 * Keeps the online state and player identity that the request code shares, and turns backend JSON
 * into bounded records. The reachability answer sets s_isOnline, and the state queries combine
 * that flag with the in-flight count, offline taking precedence. Query answers pass through
 * ReadResults, which hands each entry to Read; the typed getters then give a default for a field
 * that is absent or of the other type.
 */
#include "game/screens/Network.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/log/Log.h"
#include "engine/services/Services.h"
#include "game/core/records/WeaponCatalogue.h"
#include "game/core/save/SaveLoad.h"
#include "game/screens/NetworkRequest.h"

std::string Network::s_userName;
std::string Network::s_userInfo_obj_id;
std::string Network::s_weaponScore_obj_id;
// Counts as online until a reachability check says otherwise.
bool Network::s_isOnline = true;
int Network::s_isNetwork = 0;
bool Network::s_isCheckingOnline = false;
std::vector<BackendRecord> Network::s_highScoreList;
int Network::s_highScore_topIdx = 0;
std::vector<BackendRecord> Network::s_weaponList;
int Network::s_weaponScore_topIdx = 0;
int Network::s_myRank_score = 0;
int Network::s_myRank_weapon = 0;
std::optional<std::string> Network::tmp_purchaseInfo;
double Network::s_requestTimeout = Network::REQUEST_TIMEOUT;

// The page serials are private to NetworkQuery.cpp, so ResetStatics can clear them only through
// this function.
void NetworkQueryReset();
void NetworkUploadReset();

void Network::ResetStatics() {
    network_detail::Reset();
    NetworkQueryReset();
    NetworkUploadReset();
    s_userName.clear();
    s_userInfo_obj_id.clear();
    s_weaponScore_obj_id.clear();
    s_isOnline = true;
    s_isNetwork = 0;
    s_isCheckingOnline = false;
    s_highScoreList.clear();
    s_highScore_topIdx = 0;
    s_weaponList.clear();
    s_weaponScore_topIdx = 0;
    s_myRank_score = 0;
    s_myRank_weapon = 0;
    tmp_purchaseInfo.reset();
    s_requestTimeout = REQUEST_TIMEOUT;
}
ENGINE_RESET_STATICS([] { Network::ResetStatics(); });

// ---- Online state ----

bool Network::SetOnLineMode(std::function<void(bool)> _done) {
    // Raised before the check starts, so a caller polling IsCheckingOnline sees it as running
    // straight away.
    s_isCheckingOnline = true;
    engine::Services::Get().reachability->Check([done = std::move(_done)](bool _reachable) {
        s_isCheckingOnline = false;
        s_isOnline = _reachable;
        engine::Log::Info(_reachable ? "Wifiまたはケーブル経由で到達可能" : "ネットワークには到達不可");
        if (done) done(_reachable);
    });
    return s_isOnline;
}

// ONLINE means that a request is in flight, not just that the backend is reachable; reachable but
// idle is NONE.
Network::MODE_ONLINE Network::GetNetworkState() {
    if (!s_isOnline) return MODE_ONLINE::OFFLINE;
    return s_isNetwork > 0 ? MODE_ONLINE::ONLINE : MODE_ONLINE::NONE;
}

bool Network::IsWaitingNetwork() {
    if (!s_isOnline) {
        engine::Log::Info("オフラインモードなのにネットワーク待ち状態確認が走ってしまった");
        return false;
    }
    return s_isNetwork > 0;
}

// ---- Helpers ----

bool Network::IsValidObjectId(std::string_view _id) {
    // Letters and digits only, so an id placed in a request path cannot add a slash or a query. A
    // length of 32 passes, 33 does not.
    if (_id.empty() || _id.size() > 32) return false;
    for (char c : _id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

// The result refers to s_userName itself, so a later change of name shows through it. A number is
// drawn only while the name is empty, so repeated calls agree.
const std::string& Network::EnsureUserName() {
    if (s_userName.empty()) {
        s_userName =
            std::string(SaveLoad::DEFAULT_USER_NAME) + std::to_string(engine::Random::Range(0, 2000000000));
        SaveLoad::Save(SaveLoad::SAVE_KEY::USER_NAME, s_userName);
        engine::Log::Info("ユーザー名がセットされていない: " + s_userName + " にしました");
    }
    return s_userName;
}

// Splits at '@' and reads each part by its tag: "GEM=50@MSG=Hi@GEM=x" gives 50 gems, then the
// message "Hi", and drops the last part because "x" is not a count.
std::vector<Network::PresentPart> Network::ParsePresentText(std::string_view _text) {
    std::vector<PresentPart> parts;
    auto removeAll = [](std::string _part, std::string_view _word) {
        // Searches from the start again after each erase, so a tag formed by the erase goes too:
        // "GEGEM=M=5" becomes "GEM=5" and then "5".
        for (size_t at = _part.find(_word); at != std::string::npos; at = _part.find(_word))
            _part.erase(at, _word.size());
        return _part;
    };
    size_t start = 0;
    // The bound includes the size, so empty text or a trailing '@' gives one last empty part,
    // which matches no tag; the break at the end then stops the loop.
    while (start <= _text.size()) {
        const size_t end = std::min(_text.find('@', start), _text.size());
        const std::string part(_text.substr(start, end - start));
        start = end + 1;
        if (part.find("GEM=") != std::string::npos) {
            const std::string count = removeAll(part, "GEM=");
            long long value = 0;
            // The whole rest must be a number: "50x" stops early and becomes 0, as does a negative
            // value too large to read.
            const auto [ptr, ec] = std::from_chars(count.data(), count.data() + count.size(), value);
            // Too large to read is as much as a present may hold.
            if (ec == std::errc::result_out_of_range && !count.empty() && count[0] != '-')
                value = PRESENT_GEM_MAX;
            else if (ec != std::errc() || ptr != count.data() + count.size())
                value = 0;
            if (value > 0)
                parts.push_back({.kind = PresentPart::Kind::GEM,
                                 .gems = static_cast<int>(std::min<long long>(value, PRESENT_GEM_MAX))});
        }
        // Tested in addition to GEM=, not instead of it: "GEM=5MSG=x" fails as a count but still
        // yields the message "GEM=5x".
        if (part.find("MSG=") != std::string::npos)
            parts.push_back({.kind = PresentPart::Kind::MSG, .message = removeAll(part, "MSG=")});
        if (end == _text.size()) break;
    }
    return parts;
}

// ---- Records ----

std::string BackendRecord::Text(std::string_view _field) const {
    const auto it = fields.find(_field);
    if (it == fields.end()) return {};
    const auto* text = std::get_if<std::string>(&it->second);
    return text ? *text : std::string();
}

double BackendRecord::Number(std::string_view _field) const {
    const auto it = fields.find(_field);
    if (it == fields.end()) return 0.0;
    const auto* value = std::get_if<double>(&it->second);
    return value ? *value : 0.0;
}

int BackendRecord::Int(std::string_view _field) const {
    // The limits are checked before the cast because converting a double outside int range is
    // undefined. 2.5 gives 3, and 3e9 gives the largest int.
    const double value = std::round(Number(_field));
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

std::string BackendRecord::WeaponStr(std::string_view _field) const {
    const std::string text = Text(_field);
    const std::string design = SaveLoad::GetWeaponInfo(text, SaveLoad::WEAPON_STR_KEY::RESOURCE_ID);
    // Text without a design number is returned unchanged; only a number that is present but
    // unreadable, negative or too high is replaced.
    if (design.empty()) return text;
    int value = -1;
    const auto [ptr, ec] = std::from_chars(design.data(), design.data() + design.size(), value);
    // The pointer test demands that all characters were read, so "7a" counts as outside the
    // catalogue and becomes "0".
    const bool inCatalogue = ec == std::errc() && ptr == design.data() + design.size() && value >= 0 &&
                             value <= WeaponCatalogue::MAX_DESIGN_ID;
    return inCatalogue ? text
                       : SaveLoad::SetWeaponInfoField(text, SaveLoad::WEAPON_STR_KEY::RESOURCE_ID, "0");
}

// A missing or unusable id rejects the whole record, while an unsuitable field is only left out,
// so the getters treat it as absent.
std::optional<BackendRecord> BackendRecord::Read(const nlohmann::json& _object) {
    if (!_object.is_object()) return std::nullopt;
    BackendRecord record;
    const auto id = _object.find("objectId");
    if (id == _object.end() || !id->is_string() ||
        !Network::IsValidObjectId(id->get_ref<const std::string&>()))
        return std::nullopt;
    record.objectId = id->get<std::string>();
    for (const auto& [name, value] : _object.items()) {
        if (name == "objectId" || name.size() > 64) continue;
        if (value.is_string()) {
            if (value.get_ref<const std::string&>().size() <= kMaxText)
                record.fields.emplace(name, value.get<std::string>());
        } else if (value.is_number()) {
            const double number = value.get<double>();
            // Keeping NaN and infinities out matters to Int: NaN would pass both of its limit
            // checks and reach the cast.
            if (std::isfinite(number)) record.fields.emplace(name, number);
        }
    }
    return record;
}

std::vector<BackendRecord> BackendRecord::ReadResults(const nlohmann::json& _body) {
    std::vector<BackendRecord> records;
    if (!_body.is_object()) return records;
    const auto results = _body.find("results");
    if (results == _body.end() || !results->is_array()) return records;
    // Kept records stay in the backend's order, but a skipped entry shifts later ones up, so an
    // index here need not match the position in the answer.
    for (const nlohmann::json& entry : *results)
        if (std::optional<BackendRecord> record = Read(entry)) records.push_back(std::move(*record));
    return records;
}
