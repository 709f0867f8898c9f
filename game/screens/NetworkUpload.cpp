// Uploads of the player's two records. Each record has one slot: at most one creation or update of
// it is in flight, and uploads made meanwhile are merged and sent when it ends, so two uploads
// never make two records and a later value is never overwritten by an earlier one. Only "object not
// found" means a record is gone; a failure that says nothing about the record (no answer, a server
// error, a garbled reply) keeps the stored id and sends the same values again with the next upload.
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "game/core/records/Item.h"
#include "game/core/save/SaveLoad.h"
#include "game/hub/GameCommonManager.h"
#include "game/screens/Network.h"
#include "game/screens/NetworkRequest.h"
#include "game/screens/PurchaseManager.h"
#include "game/world/IslandInfo.h"

namespace {
using engine::RestReply;
using network_detail::Auth;
using network_detail::Call;

enum class RecordKind { HighScore, Weapon };
enum class Outcome { Saved, Retry, Failed };

struct Slot {
    bool busy = false;
    nlohmann::json pending = nlohmann::json::object();
    std::vector<Network::Done> dones;
    // Fields of a send that failed for a passing reason; they go out again with the next upload.
    nlohmann::json retry = nlohmann::json::object();
};

Slot s_slots[2];

Slot& SlotOf(RecordKind _kind) {
    return s_slots[_kind == RecordKind::HighScore ? 0 : 1];
}

const char* ClassOf(RecordKind _kind) {
    return _kind == RecordKind::HighScore ? "HighScore" : "Weapon";
}

std::string& IdOf(RecordKind _kind) {
    return _kind == RecordKind::HighScore ? Network::s_userInfo_obj_id : Network::s_weaponScore_obj_id;
}

void Flush(RecordKind _kind);

void Finish(RecordKind _kind, const nlohmann::json& _fields, std::vector<Network::Done> _dones,
            Outcome _outcome) {
    Slot& slot = SlotOf(_kind);
    slot.busy = false;
    if (_outcome == Outcome::Retry) {
        nlohmann::json kept = _fields;
        kept.update(slot.retry);
        slot.retry = std::move(kept);
    }
    for (const Network::Done& done : _dones)
        if (done) done(_outcome == Outcome::Saved);
    Flush(_kind);
}

Outcome OutcomeOf(const RestReply& _reply) {
    if (_reply.Ok()) return Outcome::Saved;
    return _reply.Transient() ? Outcome::Retry : Outcome::Failed;
}

// Adopts the id of a record the backend just made; false when the answer holds none.
bool AdoptId(RecordKind _kind, const RestReply& _reply) {
    const auto id = _reply.body.find("objectId");
    if (id == _reply.body.end() || !id->is_string() || !Network::IsValidObjectId(id->get<std::string>())) {
        engine::Log::PlatformWarn(std::string("net: a new ") + ClassOf(_kind) +
                                  " record came back without an id");
        return false;
    }
    IdOf(_kind) = id->get<std::string>();
    SaveLoad::Save(_kind == RecordKind::HighScore ? SaveLoad::SAVE_KEY::OBJ_ID_USER_DATA
                                                  : SaveLoad::SAVE_KEY::OBJ_ID_WEAPON_DATA,
                   IdOf(_kind));
    return true;
}

// A new record; _written are the fields it carries (empty for the stand-in of a lost "HighScore").
void Create(RecordKind _kind, const nlohmann::json& _fields, const nlohmann::json& _written,
            std::vector<Network::Done> _dones) {
    Call("POST", std::string("/classes/") + ClassOf(_kind), {}, _written, Auth::SessionNewRecord,
         [_kind, _fields, _written, dones = std::move(_dones)](const RestReply& _reply) mutable {
             Outcome outcome = OutcomeOf(_reply);
             if (outcome == Outcome::Saved && !AdoptId(_kind, _reply)) outcome = Outcome::Retry;
             // A stand-in record holds none of this upload's values yet: they go with the next one.
             if (outcome == Outcome::Saved && _written.empty() && !_fields.empty()) outcome = Outcome::Retry;
             Finish(_kind, _fields, std::move(dones), outcome);
         });
}

void Update(RecordKind _kind, const nlohmann::json& _fields, std::vector<Network::Done> _dones) {
    const std::string path = std::string("/classes/") + ClassOf(_kind) + "/" + IdOf(_kind);
    Call("PUT", path, {}, _fields, Auth::Session,
         [_kind, _fields, dones = std::move(_dones)](const RestReply& _reply) mutable {
             if (_reply.kind == RestReply::Kind::NotFound) {
                 engine::Log::Warn(std::string("retry: ") + ClassOf(_kind) +
                                   " record gone; making a new one");
                 Create(_kind, _fields, _kind == RecordKind::Weapon ? _fields : nlohmann::json::object(),
                        std::move(dones));
                 return;
             }
             Finish(_kind, _fields, std::move(dones), OutcomeOf(_reply));
         });
}

// The player record is read before it is written: while the wallet has not loaded yet, the backend's
// copy of it is taken over (once loaded, the local wallet is the one that counts).
void FetchAndUpdateUser(const nlohmann::json& _fields, std::vector<Network::Done> _dones) {
    const std::string path = "/classes/HighScore/" + Network::s_userInfo_obj_id;
    Call("GET", path, {{"keys", "PurchaseInfo"}}, std::nullopt, Auth::None,
         [_fields, dones = std::move(_dones)](const RestReply& _reply) mutable {
             if (_reply.kind == RestReply::Kind::NotFound) {
                 engine::Log::Warn("retry: HighScore record gone; making a new one");
                 Create(RecordKind::HighScore, _fields, nlohmann::json::object(), std::move(dones));
                 return;
             }
             if (!_reply.Ok()) {
                 Finish(RecordKind::HighScore, _fields, std::move(dones), OutcomeOf(_reply));
                 return;
             }
             const std::optional<BackendRecord> record = BackendRecord::Read(_reply.body);
             // A reply may land after the main scene has gone.
             GameCommonManager* hub = GameCommonManager::GetInstance();
             PurchaseManager* wallet = hub ? hub->m_purchaseManger.Get() : nullptr;
             const std::string text = record ? record->Text("PurchaseInfo") : std::string();
             if (wallet && !wallet->IsGettedPurchaseInfo() && !text.empty()) wallet->CreatePurchaseInfo(text);
             Update(RecordKind::HighScore, _fields, std::move(dones));
         });
}

void Flush(RecordKind _kind) {
    Slot& slot = SlotOf(_kind);
    if (slot.busy || slot.dones.empty()) return;
    nlohmann::json fields = std::move(slot.retry);
    fields.update(slot.pending);
    slot.retry = nlohmann::json::object();
    slot.pending = nlohmann::json::object();
    std::vector<Network::Done> dones = std::move(slot.dones);
    slot.dones.clear();
    slot.busy = true;
    std::string& id = IdOf(_kind);
    if (!id.empty() && !Network::IsValidObjectId(id)) {
        engine::Log::PlatformWarn(std::string("net: the saved ") + ClassOf(_kind) +
                                  " id is unusable; making a new record");
        id.clear();
    }
    if (id.empty())
        Create(_kind, fields, fields, std::move(dones));
    else if (_kind == RecordKind::HighScore)
        FetchAndUpdateUser(fields, std::move(dones));
    else
        Update(_kind, fields, std::move(dones));
}

void Queue(RecordKind _kind, const nlohmann::json& _fields, Network::Done _done) {
    Slot& slot = SlotOf(_kind);
    slot.pending.update(_fields);
    slot.dones.push_back(_done ? std::move(_done) : Network::Done([](bool) {}));
    Flush(_kind);
}
} // namespace

void NetworkUploadReset() {
    for (Slot& slot : s_slots)
        slot = Slot{};
}

void Network::SendUserData(float _days, int _score, std::optional<std::string> _weaponStr,
                           std::optional<std::string> _purchaseStr, Done _done) {
    nlohmann::json fields = {{"Name", EnsureUserName()}};
    if (_days >= 0.0f) fields["Days"] = _days;
    if (_score != -1) fields["Score"] = _score;
    if (_weaponStr) fields["WeaponInfoStr"] = *_weaponStr;
    if (_purchaseStr) fields["PurchaseInfo"] = *_purchaseStr;
    Queue(RecordKind::HighScore, fields, std::move(_done));
}

void Network::SendUserData(float _days, int _score, const Item& _item, Done _done) {
    SendUserData(_days, _score, SaveLoad::CreateWeaponInfoStr(_item, false, false, std::nullopt),
                 std::nullopt, std::move(_done));
}

void Network::SendWeaponInfo(int _totalPoint, const Item& _item, Done _done) {
    if (_item.m_name.empty()) {
        if (_done) network_detail::Answer([done = std::move(_done)] { done(false); });
        return;
    }
    const nlohmann::json fields = {
        {"TotalPoint", _totalPoint},
        {"Level", _item.m_level},
        {"WeaponName", _item.m_name},
        {"WeaponInfoStr", SaveLoad::CreateWeaponInfoStr(_item, false, true, std::nullopt)},
        {"CreatorName", EnsureUserName()},
    };
    Queue(RecordKind::Weapon, fields, std::move(_done));
}

void Network::SendIslandInfo(const IslandInfo& _islandInfo, const std::string& _masterObjID, Done _done) {
    if (_masterObjID != s_userInfo_obj_id) {
        engine::Log::Warn("他人のデータ(島情報)をアップしようとした");
        if (_done) network_detail::Answer([done = std::move(_done)] { done(false); });
        return;
    }
    const nlohmann::json fields = {
        {"IslandID", _islandInfo.m_isLandID},
        {"MasterName", _islandInfo.m_islandMasterName},
        {"MasterObjID", _masterObjID},
        {"SwordInfoStr", _islandInfo.m_holySword ? SaveLoad::CreateWeaponInfoStr(*_islandInfo.m_holySword,
                                                                                 false, false, std::nullopt)
                                                 : std::string()},
        {"EnemyLevel", _islandInfo.GetIslandLevelWithPaddDay()},
        {"EnemyNum", _islandInfo.GetMaxEnemyNumWithPaddDay()},
    };
    const nlohmann::json where = {{"IslandID", _islandInfo.m_isLandID}};
    Call("GET", "/classes/IslandInfo", {{"where", where.dump()}, {"limit", "1"}, {"keys", "objectId"}},
         std::nullopt, Auth::None, [fields, done = std::move(_done)](const RestReply& _reply) {
             if (!_reply.Ok()) {
                 if (done) done(false);
                 return;
             }
             const std::vector<BackendRecord> found = BackendRecord::ReadResults(_reply.body);
             auto saved = [done](const RestReply& _saved) {
                 if (done) done(_saved.Ok());
             };
             if (found.empty())
                 Call("POST", "/classes/IslandInfo", {}, fields, Auth::SessionNewRecord, saved);
             else
                 Call("PUT", "/classes/IslandInfo/" + found.front().objectId, {}, fields, Auth::Session,
                      saved);
         });
}
