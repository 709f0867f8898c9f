// The client when the backend fails: stopped, a port that refuses, answers of 500, answers slower
// than the time-out, malformed JSON. A small loopback stand-in plays the backend. In every case the
// game keeps running, the wallet loads from the save, no gem is lost, the stored record id is kept
// (no orphan record), and the failed values go out again with the next upload.
#include <atomic>

#include "BackendFixture.h"
#include "game/core/save/SaveLoad.h"
#include "game/screens/OpeningScene.h"
#include "game/screens/PurchaseManager.h"
#include "unit/net/TestHttpServer.h"

namespace {
using backendtest::PumpUntil;
using backendtest::PumpUntilIdle;
using testutil::StubReply;

enum class Mode { Ok, Error500, Slow, Garbage, NotFound };

// Enough of the backend's protocol for the player record.
StubReply Answer(Mode _mode, const testutil::RecordedRequest& _req) {
    // The first three failures answer every request alike, whatever its path. NotFound hits only
    // GET and PUT; a POST drops through to the normal answers, so signing in and creating a record
    // still work.
    switch (_mode) {
    case Mode::Error500:
        return {.status = 500, .body = "<html>Internal Server Error</html>"};
    case Mode::Slow:
        return {.stall = true};
    case Mode::Garbage:
        // Status 200 with JSON cut off in the middle, so the client has to notice the failure
        // while parsing and not from the status.
        return {.status = 200, .body = "{\"objectId\": \"abc123\", \"PurchaseInfo\": "};
    case Mode::NotFound:
        if (_req.method == "GET" || _req.method == "PUT")
            return {.status = 404, .body = R"({"code":101,"error":"Object not found."})"};
        break;
    case Mode::Ok:
        break;
    }
    // Must come before the general POST answer, which has no session token.
    if (_req.path == "/parse/users")
        return {.status = 201, .body = R"({"objectId":"user01","sessionToken":"r:stub"})"};
    if (_req.method == "POST") return {.status = 201, .body = R"({"objectId":"new001"})"};
    if (_req.method == "GET") return {.status = 200, .body = R"({"results":[],"objectId":"abc123"})"};
    return {.status = 200, .body = R"({"updatedAt":"2027-01-01T00:00:00.000Z"})"};
}

// A POST to the class path creates a record, while an update is a PUT, so this tells whether the
// client made a new one.
bool SentCreate(testutil::TestHttpServer& _stub) {
    for (const testutil::RecordedRequest& r : _stub.Recorded())
        if (r.method == "POST" && r.path == "/parse/classes/HighScore") return true;
    return false;
}

TEST(BackendFaults, TheGameGoesOnAndLosesNoGem) {
    struct Case {
        const char* name;
        Mode mode;
        // Stop the stand-in after the sign-in (a server that went away), or never start one.
        bool stopAfterSignIn = false;
        bool refusedPort = false;
    };
    const Case cases[] = {
        {.name = "server stopped", .mode = Mode::Ok, .stopAfterSignIn = true},
        {.name = "port refuses", .mode = Mode::Ok, .refusedPort = true},
        {.name = "answers 500", .mode = Mode::Error500},
        {.name = "slower than the time-out", .mode = Mode::Slow},
        {.name = "malformed JSON", .mode = Mode::Garbage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testutil::TestHttpServer stub;
        // Atomic, so the test can switch the mode even while a handler on another thread reads it.
        std::atomic<Mode> mode{Mode::Ok};
        stub.SetHandler([&mode](const testutil::RecordedRequest& _req) { return Answer(mode.load(), _req); });
        MainSceneRun run;
        const int port = c.refusedPort ? testutil::TestHttpServer::ClosedPort() : stub.Port();
        engine::Settings::Set("backend_url", "http://127.0.0.1:" + std::to_string(port) + "/parse");
        engine::Settings::Set("application_id", "driftblade-dev");
        engine::Settings::Set("client_key", "stub-key");
        // Short, so that the stalled answers time out well within the 10 s limits of the waits
        // below.
        Network::s_requestTimeout = 0.5;
        Network::s_userName = "サバイバー";
        Network::s_userInfo_obj_id = "abc123";
        SaveLoad::Save(SaveLoad::SAVE_KEY::PURCHASE_ALL_INFO,
                       std::string("Video=1@Purchase=0@Gem=700@Cat=2@"));
        // Completes one upload while the backend still works, so the client is already signed in
        // when the server goes away.
        if (c.stopAfterSignIn) {
            Network::SendUserData(1.0f, 1, std::nullopt, std::nullopt);
            ASSERT_TRUE(PumpUntilIdle(run));
            stub.Stop();
        }
        // Switched after the set-up, so the sign-in of the stopped case above has met a working
        // backend.
        mode = c.mode;

        PurchaseManager& wallet = *run.hub->m_purchaseManger;
        wallet.StartCoroutine(wallet.GetPurchaseInfoFromSearverCol());
        ASSERT_TRUE(PumpUntil(
            run, [&] { return wallet.IsGettedPurchaseInfo(); }, 10.0))
            << "the wait ends";
        EXPECT_EQ(wallet.GetPurchaseInfo()->gem_num, 700) << "the saved wallet";
        EXPECT_EQ(wallet.GetPurchaseInfo()->cat_num, 2);

        // Starts as true so that the check for false also proves the callback ran.
        bool uploaded = true;
        // The gems are added locally, 700 + 50 = 750, and both the wallet in memory and the saved
        // text must show it although the upload fails.
        ASSERT_TRUE(wallet.UpdatePurchaseInfo(PurchaseManager::PURCHASE_INFO::GEM_NUM, 50, 0));
        Network::SendUserData(12.0f, 99, std::nullopt, std::nullopt, [&](bool _ok) { uploaded = _ok; });
        ASSERT_TRUE(PumpUntilIdle(run, 10.0));
        EXPECT_FALSE(uploaded) << "a failed upload reports failure";
        EXPECT_EQ(wallet.GetPurchaseInfo()->gem_num, 750);
        EXPECT_EQ(SaveLoad::Load<std::string>(SaveLoad::SAVE_KEY::PURCHASE_ALL_INFO),
                  "Video=1@Purchase=0@Gem=750@Cat=2@");
        EXPECT_EQ(Network::s_userInfo_obj_id, "abc123") << "only 'object not found' means the record is gone";
        if (!c.refusedPort) {
            EXPECT_FALSE(SentCreate(stub)) << "no orphan record";
        }
        // Some further frames show that no request is left hanging and that the hub is still the
        // same one.
        run.host.Step(30);
        EXPECT_FALSE(Network::IsWaitingNetwork());
        EXPECT_EQ(GameCommonManager::GetInstance(), run.hub) << "still running";

        // In these two cases no server is listening at the client's address, so there is no
        // recovery to test.
        if (c.stopAfterSignIn || c.refusedPort) continue;
        // The backend is back: the next upload carries what failed before.
        mode = Mode::Ok;
        // This call passes -1 for both values, yet the body checked below must hold 12 days, the
        // value of the failed upload, along with the 750 gems.
        Network::SendUserData(-1.0f, -1, std::nullopt, std::nullopt, [&](bool _ok) { uploaded = _ok; });
        ASSERT_TRUE(PumpUntilIdle(run));
        EXPECT_TRUE(uploaded);
        const testutil::RecordedRequest last = stub.Recorded().back();
        ASSERT_EQ(last.method, "PUT");
        const nlohmann::json body = nlohmann::json::parse(last.body, nullptr, false);
        EXPECT_EQ(body.value("PurchaseInfo", ""), "Video=1@Purchase=0@Gem=750@Cat=2@");
        EXPECT_EQ(body.value("Days", 0.0), 12.0);
        EXPECT_EQ(last.headers.count("x-parse-session-token"), 1u);
        EXPECT_EQ(last.headers.at("x-parse-client-key"), "stub-key");
    }
}

// The backend answers that the stored record does not exist. The client must then create one and
// keep the new id both in memory and in the save.
TEST(BackendFaults, ARecordThatIsGoneIsMadeAnew) {
    testutil::TestHttpServer stub;
    stub.SetHandler([](const testutil::RecordedRequest& _req) { return Answer(Mode::NotFound, _req); });
    MainSceneRun run;
    engine::Settings::Set("backend_url", stub.Url("/parse"));
    Network::s_userName = "サバイバー";
    Network::s_userInfo_obj_id = "gone01";
    // Starts as true, so the false expected below must come from the callback.
    bool written = true;
    Network::SendUserData(3.0f, 5, std::nullopt, std::nullopt, [&](bool _ok) { written = _ok; });
    ASSERT_TRUE(PumpUntilIdle(run));
    EXPECT_TRUE(SentCreate(stub));
    EXPECT_EQ(Network::s_userInfo_obj_id, "new001");
    EXPECT_EQ(SaveLoad::Load<std::string>(SaveLoad::SAVE_KEY::OBJ_ID_USER_DATA), "new001");
    EXPECT_FALSE(written) << "the stand-in record holds no values yet";
}

} // namespace

namespace {
// The title's upload of the bests goes out again at the next call until one succeeds.
TEST(BackendFaults, TheTitleRemembersOnlyUploadsThatSucceeded) {
    testutil::TestHttpServer stub;
    std::atomic<Mode> mode{Mode::Error500};
    stub.SetHandler([&mode](const testutil::RecordedRequest& _req) { return Answer(mode.load(), _req); });
    MainSceneRun run;
    engine::Settings::Set("backend_url", stub.Url("/parse"));
    Network::s_requestTimeout = 0.5;
    Network::s_userName = "サバイバー";
    Network::s_userInfo_obj_id = "abc123";
    // The bests the title is to upload: 12.5 days and a score of 40. The 12.5 is what it must
    // remember after a success.
    SaveLoad::Save(SaveLoad::SAVE_KEY::DAYS, 12.5f);
    SaveLoad::Save(SaveLoad::SAVE_KEY::HIGH_SCORE, 40);
    OpeningScene* title = run.hub->GetOpeningLayer();
    // Counts the uploads of the bests alone: a PUT whose body has a Days field. Other requests do
    // not disturb the numbers.
    auto uploads = [&stub] {
        int n = 0;
        for (const testutil::RecordedRequest& r : stub.Recorded())
            if (r.method == "PUT" && r.body.find("\"Days\"") != std::string::npos) ++n;
        return n;
    };
    // Waits for the title's routine and then for the network as well, so that the counts are read
    // when nothing is under way.
    auto sendAndSettle = [&] {
        engine::RoutineHandle upload = title->StartCoroutine(title->SendRankScoreAndSetScore(run.hub));
        EXPECT_TRUE(PumpUntil(
            run, [&] { return !upload.IsRunning(); }, 15.0));
        EXPECT_TRUE(PumpUntilIdle(run, 15.0));
    };
    sendAndSettle();
    // Makes sure a request did go out; otherwise the zero below would also hold if nothing had
    // been sent.
    EXPECT_EQ(stub.Recorded().empty(), false);
    EXPECT_EQ(title->m_pastSendDaysScore, 0.0f) << "the upload failed: it is not remembered";

    mode = Mode::Ok;
    // The failed attempts are in the record too, so the count is taken here and the next checks
    // look at the difference.
    const int before = uploads();
    sendAndSettle();
    EXPECT_EQ(uploads(), before + 1) << "sent again";
    EXPECT_EQ(title->m_pastSendDaysScore, 12.5f);

    // A third call with the same bests must leave the count where the second one put it.
    sendAndSettle();
    EXPECT_EQ(uploads(), before + 1) << "unchanged bests are not sent twice";
}
} // namespace

namespace {
// Once loaded, the local wallet counts: a backend answer that left before a local change arrives
// after it and rolls nothing back.
TEST(BackendFaults, ALateWalletAnswerNeverRollsTheWalletBack) {
    testutil::TestHttpServer stub;
    // The 9999 gems match no amount the test reaches locally, so a rollback would show at once.
    const std::string stale = "Video=0@Purchase=0@Gem=9999@Cat=0@";
    stub.SetHandler([&stale](const testutil::RecordedRequest& _req) {
        if (_req.method == "GET") {
            // Holds the answer back for 300 ms, so that the local change below is made first.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            // The old wallet stands both inside a results list and at the top level, so a client
            // reading either shape finds it.
            return StubReply{.body = R"({"results":[{"objectId":"abc123","PurchaseInfo":")" + stale +
                                     R"("}],"objectId":"abc123","PurchaseInfo":")" + stale + R"("})"};
        }
        return Answer(Mode::Ok, _req);
    });
    MainSceneRun run;
    engine::Settings::Set("backend_url", stub.Url("/parse"));
    Network::s_userName = "サバイバー";
    Network::s_userInfo_obj_id = "abc123";
    SaveLoad::Save(SaveLoad::SAVE_KEY::PURCHASE_ALL_INFO, std::string("Video=0@Purchase=0@Gem=100@Cat=0@"));
    PurchaseManager& wallet = *run.hub->m_purchaseManger;
    // Only started here: the frames that let the answer in are pumped further down, after the
    // change.
    engine::RoutineHandle load = wallet.StartCoroutine(wallet.GetPurchaseInfoFromSearverCol());
    // A run starts before the answer: the saved wallet, then a change.
    wallet.EnsurePurchaseInfo();
    // The saved 100 gems become 105 before the old answer arrives, and 105 must remain in the
    // wallet and in the save.
    ASSERT_TRUE(wallet.UpdatePurchaseInfo(PurchaseManager::PURCHASE_INFO::GEM_NUM, 5, 0));
    // Waits for the load and all traffic to end, so the old answer has had its chance to do harm.
    ASSERT_TRUE(PumpUntil(run, [&] { return !load.IsRunning() && !Network::IsWaitingNetwork(); }));
    EXPECT_EQ(wallet.GetPurchaseInfo()->gem_num, 105);
    EXPECT_EQ(SaveLoad::Load<std::string>(SaveLoad::SAVE_KEY::PURCHASE_ALL_INFO),
              "Video=0@Purchase=0@Gem=105@Cat=0@");
    // The last request must carry the local wallet to the backend, not send the old one back.
    const testutil::RecordedRequest last = stub.Recorded().back();
    ASSERT_EQ(last.method, "PUT");
    EXPECT_EQ(nlohmann::json::parse(last.body).value("PurchaseInfo", ""),
              "Video=0@Purchase=0@Gem=105@Cat=0@");
}
} // namespace
