#pragma once
// The game's only client of its backend: a static service that keeps the player's name, the ids of
// the player's two records and the online state, and speaks the backend's REST API through
// engine/net. Every operation returns at once; its answer arrives in a later frame (the HTTP
// client's per-frame poll, on the main thread) through the operation's own completion, and every
// request ends after a time-out. Offline, operations answer at once (in the next poll) without
// sending anything.
//
// Requests: NetworkSession.cpp (sign-in and the request helper); uploads: NetworkUpload.cpp;
// rankings, ranks, presents and the wallet text: NetworkQuery.cpp.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class Item;
class IslandInfo;

// One record as the backend answered it: its object id and the fields it holds, strings and
// numbers only (anything else is dropped when read). Values are bounded on the way in.
class BackendRecord {
public:
    std::string objectId;
    std::map<std::string, std::variant<std::string, double>, std::less<>> fields;

    bool Has(std::string_view _field) const { return fields.find(_field) != fields.end(); }
    // "" when absent or a number.
    std::string Text(std::string_view _field) const;
    // 0 when absent or text.
    double Number(std::string_view _field) const;
    // The number rounded into int range; 0 when absent or text.
    int Int(std::string_view _field) const;
    // A weapon-info string field whose design number, when outside the catalogue, reads as 0.
    std::string WeaponStr(std::string_view _field) const;

    // The records of a query answer ("results"); malformed entries are skipped.
    static std::vector<BackendRecord> ReadResults(const nlohmann::json& _body);
    static std::optional<BackendRecord> Read(const nlohmann::json& _object);
    // Longest text kept from a field; longer ones are dropped.
    static constexpr size_t kMaxText = 8192;
};

class Network {
public:
    enum class MODE_ONLINE : int { NONE = 0, ONLINE = 1, OFFLINE = 2 };
    // A plain pair that nothing uses.
    struct Score {
        std::string name;
        int score = 0;
    };
    // One part of a present text.
    struct PresentPart {
        enum class Kind { GEM, MSG };
        Kind kind = Kind::GEM;
        int gems = 0;
        std::string message;
    };
    // Completion of an operation: true when the backend did what was asked.
    using Done = std::function<void(bool _ok)>;

    static constexpr int NUM_ISLAND = 25;
    static constexpr const char* NEW_USER_PURCHASE_STR = "Video=0@Purchase=0@Ids=@";
    // Seconds one request may take, connect included.
    static constexpr double REQUEST_TIMEOUT = 8.0;
    // Most gems one present part may grant.
    static constexpr int PRESENT_GEM_MAX = 100000;
    static constexpr int RANKING_PAGE_MAX = 1000;

    // ---- Online state ----
    // Starts the reachability test and returns the online flag as it stands; the answer sets it in
    // a later frame (and reaches _done). The title waits on IsCheckingOnline.
    static bool SetOnLineMode(std::function<void(bool)> _done = {});
    static bool IsCheckingOnline() { return s_isCheckingOnline; }
    static MODE_ONLINE GetNetworkState();
    // A request is in flight (any of them); false while offline.
    static bool IsWaitingNetwork();

    // ---- Uploads ----
    // The player's "HighScore" record. Negative days, a score of -1 and a missing string leave that
    // field as it is. At most one creation or update of the record is in flight: an upload made
    // meanwhile is merged into the next one.
    static void SendUserData(float _days, int _score, std::optional<std::string> _weaponStr,
                             std::optional<std::string> _purchaseStr, Done _done = {});
    static void SendUserData(float _days, int _score, const Item& _item, Done _done = {});
    // The player's best sword, the "Weapon" record.
    static void SendWeaponInfo(int _totalPoint, const Item& _item, Done _done = {});
    // Dormant: nothing calls it.
    static void SendIslandInfo(const IslandInfo& _islandInfo, const std::string& _masterObjID,
                               Done _done = {});

    // ---- Rankings and ranks ----
    static void SetScoreList(int max, int _startNum, Done _done = {});
    static void SetWeaponList(int max, int _startNum, Done _done = {});
    // The page fetched last, or none while its request runs or when it is empty.
    static const std::vector<BackendRecord>* GetHighScoreList();
    static const std::vector<BackendRecord>* GetWeaponList();
    static void GetMyRank(float currentScore, Done _done = {});
    static void GetWeaponRank(int _potentialTotalScore, Done _done = {});
    // The rank a value has in a ranking (records strictly above it + 1), for a page that does not
    // start at the top; 0 when the count failed. Nothing is kept or saved.
    static void CountScoreRank(double _days, std::function<void(int)> _done);
    static void CountWeaponRank(int _totalPoint, std::function<void(int)> _done);

    // ---- Present and wallet ----
    static void GetMyPresent(Done _done = {});
    // Answers into tmp_purchaseInfo: the record's wallet text, the new-user text without a record,
    // or "" when the backend holds none (or could not be asked).
    static void GetPurchaseStr();
    // Parts of a present text in order; gem parts that are not a count above 0 are left out, and
    // each count is capped at PRESENT_GEM_MAX.
    static std::vector<PresentPart> ParsePresentText(std::string_view _text);

    // ---- Helpers ----
    // A backend object id as the game accepts one before it goes into a path.
    static bool IsValidObjectId(std::string_view _id);
    // The player's name, or when empty the default name with a number (saved, as the name entry
    // does), so an upload is never dropped for want of a name.
    static const std::string& EnsureUserName();

    // ---- State ----
    static std::string s_userName;
    static std::string s_userInfo_obj_id;
    static std::string s_weaponScore_obj_id;
    static bool s_isOnline;
    // Requests in flight (a count: each request has its own completion).
    static int s_isNetwork;
    static bool s_isCheckingOnline;
    static std::vector<BackendRecord> s_highScoreList;
    static int s_highScore_topIdx;
    static std::vector<BackendRecord> s_weaponList;
    static int s_weaponScore_topIdx;
    static int s_myRank_score;
    static int s_myRank_weapon;
    static std::optional<std::string> tmp_purchaseInfo;
    // Seconds each request may take: REQUEST_TIMEOUT, shortened by tests.
    static double s_requestTimeout;

    static void ResetStatics();
};
