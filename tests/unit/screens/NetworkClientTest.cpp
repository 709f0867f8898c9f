// The backend client without a backend: present texts, replies sorted into what they mean, records
// bounded on the way in, and every operation's offline answer.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/net/Http.h"
#include "engine/net/RestClient.h"
#include "game/core/records/Item.h"
#include "game/screens/Network.h"
#include "support/ScopedScene.h"
#include "unit/core/TempSaveStore.h"

namespace {
using engine::RestReply;
using Kind = RestReply::Kind;

// Checks how the backend client reads what it receives and what it answers when offline. The first
// tests pass literal texts, HTTP responses and JSON to static functions, so no request is
// involved. The NetworkOffline tests work on Network's static state, which outlives a test and is
// therefore reset before and after each one. An offline operation queues its answer, and the
// callback runs in HttpClient::Main().Poll(), which the tests call by hand.
TEST(PresentText, GemAndMessageParts) {
    using P = Network::PresentPart::Kind;
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::pair<P, std::string>> want; // gems as text for GEM parts
    };
    // Parts are split at '@' and come back in text order. "HELLO@@MSG=@x" splits into HELLO,
    // nothing, MSG= and x, and only the empty message gives a part. Only the first '=' ends the
    // key, so "MSG=a=b GEM" keeps "a=b GEM". The last part needs no closing '@', unlike a value in
    // the wallet string.
    const Case cases[] = {
        {"gems then message",
         "GEM=500@MSG=いつもありがとう",
         {{P::GEM, "500"}, {P::MSG, "いつもありがとう"}}},
        {"zero, negative and letters grant nothing", "GEM=0@GEM=-5@GEM=abc@GEM=@", {}},
        {"two gem parts grant twice", "GEM=10@GEM=20", {{P::GEM, "10"}, {P::GEM, "20"}}},
        {"capped per part", "GEM=999999999999", {{P::GEM, std::to_string(Network::PRESENT_GEM_MAX)}}},
        {"other parts ignored", "HELLO@@MSG=@x", {{P::MSG, ""}}},
        {"empty", "", {}},
        {"a message keeps its text", "MSG=a=b GEM", {{P::MSG, "a=b GEM"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Network::PresentPart> parts = Network::ParsePresentText(c.text);
        // Stops here on a wrong count, because the loop indexes both lists with the same i.
        ASSERT_EQ(parts.size(), c.want.size());
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i].kind, c.want[i].first);
            // Gems are turned into text so that one string column can hold the expected value of
            // either kind.
            EXPECT_EQ(parts[i].kind == P::GEM ? std::to_string(parts[i].gems) : parts[i].message,
                      c.want[i].second);
        }
    }
}

TEST(RestReplies, SortedIntoWhatTheCallerCanDo) {
    struct Case {
        const char* name;
        engine::HttpResponse response;
        Kind want;
    };
    // Status alone does not decide. Two replies share status 400, and the code in the body
    // separates an expired session (209) from a refusal (119). A 5xx is a server error even with a
    // JSON body, status 0 means no HTTP answer came, and a 200 counts as Ok only when its body is
    // a JSON object.
    const Case cases[] = {
        {"created", {.status = 201, .body = R"({"objectId":"a1"})"}, Kind::Ok},
        {"object not found",
         {.status = 404, .body = R"({"code":101,"error":"Object not found."})"},
         Kind::NotFound},
        {"expired session",
         {.status = 400, .body = R"({"code":209,"error":"Invalid session token"})"},
         Kind::InvalidSession},
        {"refused field",
         {.status = 400, .body = R"({"code":119,"error":"Permission denied"})"},
         Kind::Rejected},
        {"server error page", {.status = 500, .body = "<html>oops</html>"}, Kind::ServerError},
        {"bad gateway with json", {.status = 502, .body = R"({"code":1})"}, Kind::ServerError},
        {"refused or timed out", {.status = 0, .error = "Connection refused"}, Kind::Unreachable},
        {"ok but not json", {.status = 200, .body = "{not json"}, Kind::Malformed},
        {"ok but an array", {.status = 200, .body = "[1,2]"}, Kind::Malformed},
        {"ok but too deep",
         {.status = 200, .body = std::string(100, '[') + std::string(100, ']')},
         Kind::Malformed},
        {"redirect", {.status = 302, .body = ""}, Kind::Malformed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RestReply reply = engine::RestClient::Interpret(c.response);
        EXPECT_EQ(reply.kind, c.want) << RestReply::KindName(reply.kind);
        // The other four kinds, Ok, NotFound, InvalidSession and Rejected, must report false.
        EXPECT_EQ(reply.Transient(),
                  c.want == Kind::ServerError || c.want == Kind::Unreachable || c.want == Kind::Malformed);
    }
}

TEST(RestUrls, ValuesAreEncoded) {
    // The base ends in a slash and the path begins with one; the built URL has a single slash
    // between them.
    const engine::RestEndpoint endpoint{.baseUrl = "http://127.0.0.1:1/parse/"};
    EXPECT_EQ(
        engine::RestClient::BuildUrl(endpoint, "/classes/HighScore",
                                     {{"where", R"({"Days":{"$gt":1.5}})"}, {"keys", "Name,Days"}}),
        "http://127.0.0.1:1/parse/classes/HighScore?where=%7B%22Days%22%3A%7B%22%24gt%22%3A1.5%7D%7D&keys="
        "Name%2CDays");
    // Escaping works on UTF-8 bytes, so the one kana becomes three escapes, and a space becomes
    // %20 rather than a plus sign.
    EXPECT_EQ(engine::RestClient::Escape("サ &/?#"), "%E3%82%B5%20%26%2F%3F%23");
}

TEST(BackendRecords, ValuesAreBoundedOnTheWayIn) {
    // Five entries, of which the first and third survive. The second has slashes and dots in its
    // id, the fourth is a string and the fifth has no id. One bad entry does not cost the others.
    const nlohmann::json body = nlohmann::json::parse(R"({"results":[
        {"objectId":"abc123","Name":"A","Days":1e300,"Score":-1e300,"WeaponInfoStr":"ResourceID300/@Name聖剣/@"},
        {"objectId":"../../users","Name":"path in an id"},
        {"objectId":"ok2","Days":"12","WeaponInfoStr":"ResourceID45/@","Extra":{"deep":[1]}},
        "not an object",
        {"Name":"no id"}
    ]})");
    const std::vector<BackendRecord> records = BackendRecord::ReadResults(body);
    ASSERT_EQ(records.size(), 2u) << "records without a usable id are dropped";
    const BackendRecord& a = records[0];
    // 1e300 does not fit an int, and converting such a double directly is undefined behaviour in
    // C++, so the value is clamped to the nearest end of the range.
    EXPECT_EQ(a.Int("Days"), INT_MAX);
    EXPECT_EQ(a.Int("Score"), INT_MIN);
    // Only the design number is replaced, 300 by 0; the name after it stays. The second record
    // shows that 45 passes unchanged.
    EXPECT_EQ(a.WeaponStr("WeaponInfoStr"), "ResourceID0/@Name聖剣/@")
        << "a design outside the catalogue reads as 0";
    const BackendRecord& b = records[1];
    // The field holds the string "12". It is not converted, so the same field reads as 0 through
    // Number and as "12" through Text.
    EXPECT_EQ(b.Number("Days"), 0.0) << "text is not a number";
    EXPECT_EQ(b.Text("Days"), "12");
    // A nested object is not kept as a field, though the record around it is.
    EXPECT_FALSE(b.Has("Extra"));
    EXPECT_EQ(b.WeaponStr("WeaponInfoStr"), "ResourceID45/@");
    // A body that is an array has no "results" to look up and gives an empty list instead of
    // throwing.
    EXPECT_TRUE(BackendRecord::ReadResults(nlohmann::json::array()).empty());
}

TEST(ObjectIds, OnlyPlainIdsGoIntoAPath) {
    // The longest id here has 10 + 10 + 10 + 2 = 32 characters and passes; the same text with one
    // more letter is refused below. Separators, dots, escapes and letters outside ASCII are
    // refused too, as they could change the path the id is put into.
    for (const char* ok : {"a", "Zx09AbCdEf", "abcdefghijABCDEFGHIJ0123456789xy"})
        EXPECT_TRUE(Network::IsValidObjectId(ok)) << ok;
    for (const char* bad :
         {"", "a/b", "..", "a b", "abc?x=1", "%2e", "abcdefghijABCDEFGHIJ0123456789xyz", "ア"})
        EXPECT_FALSE(Network::IsValidObjectId(bad)) << bad;
}

// Offline, every operation answers in the next poll without sending anything, and the state it
// would have written stays as it was.
class NetworkOffline : public ::testing::Test {
protected:
    void SetUp() override {
        // Reset first, then seeded with recognisable values, so that an offline call that
        // overwrites any of them shows up in the checks at the end.
        Network::ResetStatics();
        Network::s_isOnline = false;
        Network::s_userName = "テスト";
        Network::s_userInfo_obj_id = "user1";
        Network::s_weaponScore_obj_id = "sword1";
        Network::s_myRank_score = 7;
        Network::s_myRank_weapon = 9;
    }
    void TearDown() override { Network::ResetStatics(); }
    TempSaveStore m_save;
    ScopedScene m_scene;
};

TEST_F(NetworkOffline, EveryRequestAnswersAtOnceAndChangesNothing) {
    Item sword;
    sword.m_name = "聖剣";
    struct Case {
        const char* name;
        // A std::function rather than a plain pointer, because the sword cases capture the local
        // item by reference.
        std::function<void(Network::Done)> call;
    };
    const Case cases[] = {
        {"player record",
         [](Network::Done d) { Network::SendUserData(3.5f, 10, std::string("w"), std::string("p"), d); }},
        {"best sword", [&sword](Network::Done d) { Network::SendWeaponInfo(50, sword, d); }},
        {"days page", [](Network::Done d) { Network::SetScoreList(100, 0, d); }},
        {"sword page", [](Network::Done d) { Network::SetWeaponList(100, 0, d); }},
        {"days rank", [](Network::Done d) { Network::GetMyRank(3.0f, d); }},
        {"sword rank", [](Network::Done d) { Network::GetWeaponRank(50, d); }},
        {"present", [](Network::Done d) { Network::GetMyPresent(d); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        // Starts as true, so the false checked after the poll can only have come from the
        // callback.
        bool result = true;
        c.call([&](bool _ok) {
            ++calls;
            result = _ok;
        });
        // Callers can finish their own setup after the call, since the answer cannot arrive while
        // they are still inside it.
        EXPECT_EQ(calls, 0) << "never inside the call";
        EXPECT_FALSE(Network::IsWaitingNetwork());
        EXPECT_EQ(Network::GetNetworkState(), Network::MODE_ONLINE::OFFLINE);
        EXPECT_EQ(engine::HttpClient::Main().InFlight(), 0u) << "nothing sent";
        // Delivers the queued answer while calls and result, which the callback holds by
        // reference, are still in scope.
        engine::HttpClient::Main().Poll();
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(result);
    }
    EXPECT_EQ(Network::s_userInfo_obj_id, "user1");
    EXPECT_EQ(Network::s_weaponScore_obj_id, "sword1");
    EXPECT_EQ(Network::s_myRank_score, 7);
    EXPECT_EQ(Network::s_myRank_weapon, 9);
    EXPECT_EQ(Network::GetHighScoreList(), nullptr);
    EXPECT_EQ(Network::GetWeaponList(), nullptr);

    Network::GetPurchaseStr();
    engine::HttpClient::Main().Poll();
    EXPECT_EQ(Network::tmp_purchaseInfo, std::string()) << "no wallet from the backend: the saved one counts";
    // Without a user id the player counts as new, so the same request now answers with the
    // new-user wallet text instead of an empty one.
    Network::s_userInfo_obj_id.clear();
    Network::GetPurchaseStr();
    engine::HttpClient::Main().Poll();
    EXPECT_EQ(Network::tmp_purchaseInfo, std::string(Network::NEW_USER_PURCHASE_STR));
}

TEST_F(NetworkOffline, AnEmptyNameFallsBackToTheDefaultWithANumber) {
    Network::s_userName.clear();
    // The name is chosen inside this call, before any poll, even though nothing can be sent. The
    // two optional texts are left out, and no callback is given.
    Network::SendUserData(1.0f, 1, std::nullopt, std::nullopt);
    // Strictly longer than the default, and the rfind with position 0 below is a prefix test:
    // together they show that something was added after the default name.
    ASSERT_GT(Network::s_userName.size(), std::string(SaveLoad::DEFAULT_USER_NAME).size());
    EXPECT_EQ(Network::s_userName.rfind(SaveLoad::DEFAULT_USER_NAME, 0), 0u);
    // The generated name is saved as well, so memory and save agree on it.
    EXPECT_EQ(SaveLoad::Load<std::string>(SaveLoad::SAVE_KEY::USER_NAME), Network::s_userName);
    // Clears the pending offline answer from the shared client, so it does not run during a later
    // test.
    engine::HttpClient::Main().Poll();
}

} // namespace
