// Reads from the backend: the two ranking pages, the player's own ranks, the present claim and the
// wallet text. Each request has its own completion; a page is written only by the latest request
// for it, so an answer that arrives late never replaces a newer one.
#include <algorithm>
#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/save/SaveLoad.h"
#include "game/core/util/GameUtility.h"
#include "game/hub/GameCommonManager.h"
#include "game/screens/Network.h"
#include "game/screens/NetworkRequest.h"
#include "game/screens/PurchaseManager.h"

namespace {
using engine::RestReply;
using network_detail::Auth;
using network_detail::Call;

// Serial of the latest request of each page; 0 when none runs.
int s_scoreListSerial = 0;
int s_weaponListSerial = 0;
int s_serial = 0;

// The client also runs without the main scene (its unit tests), and a reply may land after it.
PurchaseManager* Wallet() {
    GameCommonManager* hub = GameCommonManager::GetInstance();
    return hub ? hub->m_purchaseManger.Get() : nullptr;
}

// One page of a ranking by _field, descending. Records without the field (a player record that so far
// holds only a wallet, or the stand-in of a lost one) are no part of it: the backend would list them
// first, above every ranked player, and push every rank down.
void FetchPage(const char* _class, const char* _field, const char* _keys, int _max, int _startNum,
               int& _serial, std::vector<BackendRecord>& _list, int& _topIdx, Network::Done _done) {
    const int serial = ++s_serial;
    _serial = serial;
    _list.clear();
    const int limit = std::clamp(_max, 1, Network::RANKING_PAGE_MAX);
    const int skip = std::max(0, _startNum);
    const nlohmann::json ranked = {{_field, {{"$gt", -1}}}};
    Call("GET", std::string("/classes/") + _class,
         {{"where", ranked.dump()},
          {"order", std::string("-") + _field},
          {"limit", std::to_string(limit)},
          {"skip", std::to_string(skip)},
          {"keys", _keys}},
         std::nullopt, Auth::None,
         [serial, skip, &_serial, &_list, &_topIdx, done = std::move(_done)](const RestReply& _reply) {
             if (_serial != serial) {
                 // A newer request for this page was made; its answer is the one that counts.
                 if (done) done(false);
                 return;
             }
             _serial = 0;
             if (_reply.Ok()) {
                 _topIdx = skip;
                 _list = BackendRecord::ReadResults(_reply.body);
             }
             if (done) done(_reply.Ok());
         });
}

const std::vector<BackendRecord>* PageOf(int _serial, const std::vector<BackendRecord>& _list) {
    if (_serial != 0) {
        engine::Log::Info("通信終わってないです");
        return nullptr;
    }
    if (_list.empty()) {
        engine::Log::Info("リストが空です");
        return nullptr;
    }
    return &_list;
}

// Counts the records of a class whose field is above the value; the rank is that count + 1, none
// when the count failed.
void CountAbove(const char* _class, const char* _field, double _value,
                std::function<void(std::optional<int>)> _then) {
    const nlohmann::json where = {{_field, {{"$gt", _value}}}};
    Call("GET", std::string("/classes/") + _class, {{"where", where.dump()}, {"count", "1"}, {"limit", "0"}},
         std::nullopt, Auth::None, [then = std::move(_then)](const RestReply& _reply) {
             const auto count = _reply.body.find("count");
             const bool ok = _reply.Ok() && count != _reply.body.end() && count->is_number_integer() &&
                             count->get<long long>() >= 0 && count->get<long long>() < 2000000000LL;
             if (!ok && _reply.Ok()) engine::Log::PlatformWarn("net: a count answer without a count");
             then(ok ? std::optional<int>(static_cast<int>(count->get<long long>()) + 1) : std::nullopt);
         });
}

// The player's own rank: kept and saved under RANK.
void CountMyRank(const char* _class, const char* _field, double _value, int& _rank, Network::Done _done) {
    CountAbove(_class, _field, _value, [&_rank, done = std::move(_done)](std::optional<int> _counted) {
        if (_counted) {
            _rank = *_counted;
            SaveLoad::Save(SaveLoad::SAVE_KEY::RANK, _rank);
        }
        if (done) done(_counted.has_value());
    });
}

void ApplyPresent(const std::string& _text) {
    for (const Network::PresentPart& part : Network::ParsePresentText(_text)) {
        if (part.kind == Network::PresentPart::Kind::MSG) {
            GameUtility::ShowPopup(part.message, "", nullptr, nullptr, true);
            continue;
        }
        PurchaseManager* wallet = Wallet();
        if (!wallet) {
            engine::Log::Error("課金情報取得してないです");
            continue;
        }
        // The present is already cleared on the backend: its gems must land in a wallet.
        wallet->EnsurePurchaseInfo();
        if (!wallet->UpdatePurchaseInfo(PurchaseManager::PURCHASE_INFO::GEM_NUM, part.gems, 0)) continue;
        wallet->WriteGemText();
        AudioManager::PlayScreenSE(AudioManager::ID_SE::REGI);
        GameUtility::ShowPopup("受け渡しジェムを取得しました[" + std::to_string(part.gems) + "]", "", nullptr,
                               nullptr, true);
    }
}

// The player's record by id through a query, as the present claim and the wallet fetch read it.
void QueryOwnRecord(const char* _keys,
                    std::function<void(const RestReply&, std::vector<BackendRecord>)> _then) {
    const nlohmann::json where = {{"objectId", Network::s_userInfo_obj_id}};
    Call("GET", "/classes/HighScore", {{"where", where.dump()}, {"keys", _keys}}, std::nullopt, Auth::None,
         [then = std::move(_then)](const RestReply& _reply) {
             if (!_reply.Ok()) engine::Log::Info("objIDがありませんでした");
             then(_reply,
                  _reply.Ok() ? BackendRecord::ReadResults(_reply.body) : std::vector<BackendRecord>());
         });
}
} // namespace

void NetworkQueryReset() {
    s_scoreListSerial = 0;
    s_weaponListSerial = 0;
    s_serial = 0;
}

void Network::SetScoreList(int max, int _startNum, Done _done) {
    FetchPage("HighScore", "Days", "Name,Score,Days,WeaponInfoStr", max, _startNum, s_scoreListSerial,
              s_highScoreList, s_highScore_topIdx, std::move(_done));
}

void Network::SetWeaponList(int max, int _startNum, Done _done) {
    FetchPage("Weapon", "TotalPoint", "WeaponName,TotalPoint,WeaponInfoStr,CreatorName", max, _startNum,
              s_weaponListSerial, s_weaponList, s_weaponScore_topIdx, std::move(_done));
}

const std::vector<BackendRecord>* Network::GetHighScoreList() {
    return PageOf(s_scoreListSerial, s_highScoreList);
}

const std::vector<BackendRecord>* Network::GetWeaponList() {
    return PageOf(s_weaponListSerial, s_weaponList);
}

void Network::GetMyRank(float currentScore, Done _done) {
    CountMyRank("HighScore", "Days", currentScore, s_myRank_score, std::move(_done));
}

void Network::GetWeaponRank(int _potentialTotalScore, Done _done) {
    if (_potentialTotalScore <= 0) {
        if (_done) network_detail::Answer([done = std::move(_done)] { done(false); });
        return;
    }
    CountMyRank("Weapon", "TotalPoint", _potentialTotalScore, s_myRank_weapon, std::move(_done));
}

void Network::CountScoreRank(double _days, std::function<void(int)> _done) {
    CountAbove("HighScore", "Days", _days, [done = std::move(_done)](std::optional<int> _rank) {
        if (done) done(_rank.value_or(0));
    });
}

void Network::CountWeaponRank(int _totalPoint, std::function<void(int)> _done) {
    CountAbove("Weapon", "TotalPoint", _totalPoint, [done = std::move(_done)](std::optional<int> _rank) {
        if (done) done(_rank.value_or(0));
    });
}

void Network::GetMyPresent(Done _done) {
    if (!IsValidObjectId(s_userInfo_obj_id)) {
        engine::Log::Info("objIDがありませんでした");
        if (_done) network_detail::Answer([done = std::move(_done)] { done(false); });
        return;
    }
    QueryOwnRecord(
        "PassInfo", [done = std::move(_done)](const RestReply&, std::vector<BackendRecord> _records) {
            std::string text;
            for (const BackendRecord& record : _records)
                if (record.objectId == s_userInfo_obj_id) text = record.Text("PassInfo");
            if (text.empty()) {
                if (done) done(false);
                return;
            }
            // Cleared before anything is applied, so a present is applied at most once.
            Call("PUT", "/classes/HighScore/" + s_userInfo_obj_id, {}, nlohmann::json{{"PassInfo", ""}},
                 Auth::Session, [text, done](const RestReply& _cleared) {
                     if (_cleared.Ok()) ApplyPresent(text);
                     if (done) done(_cleared.Ok());
                 });
        });
}

void Network::GetPurchaseStr() {
    PurchaseManager* wallet = Wallet();
    if (wallet && wallet->IsGettedPurchaseInfo()) return;
    if (s_userInfo_obj_id.empty()) {
        network_detail::Answer([] { tmp_purchaseInfo = NEW_USER_PURCHASE_STR; });
        return;
    }
    if (!IsValidObjectId(s_userInfo_obj_id)) {
        engine::Log::PlatformWarn("net: the saved HighScore id is unusable");
        network_detail::Answer([] { tmp_purchaseInfo = std::string(); });
        return;
    }
    QueryOwnRecord("PurchaseInfo", [](const RestReply&, std::vector<BackendRecord> _records) {
        std::string answer;
        for (const BackendRecord& record : _records)
            answer = record.Text("PurchaseInfo");
        tmp_purchaseInfo = answer;
    });
}
