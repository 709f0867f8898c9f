// The client against the real local backend: the wallet's first load and its two copies, the shop's
// purchases, presents, the player's uploads and ranks, two installs side by side, merged uploads,
// the network-wait mark and an expired session.
#include <random>

#include "BackendFixture.h"
#include "engine/net/Reachability.h"
#include "engine/services/Services.h"
#include "game/core/save/SaveLoad.h"
#include "game/core/ui/Popup.h"
#include "game/screens/GameOverScene.h"
#include "game/screens/PurchaseManager.h"

namespace {
using backendtest::Direct;
using backendtest::PumpUntil;
using backendtest::PumpUntilIdle;
using K = PurchaseManager::PURCHASE_INFO;

// Appends a random number below 100 million, because the backend keeps its records between runs:
// the merge test counts the records that carry one name, and a repeated name would give it a wrong
// count.
std::string Unique(const std::string& _prefix) {
    std::random_device rd;
    return _prefix + std::to_string(rd() % 100000000u);
}

// Used as a difference between two calls, so popups already in the scene do not matter.
int CountPopups(MainSceneRun& _run) {
    return static_cast<int>(_run.host.scene().FindObjectsOfType<Popup>().size());
}

// Sends neither a session nor the operator's key, so it reads a record with the rights every
// player has.
nlohmann::json Fetch(const std::string& _class, const std::string& _id) {
    return Direct("GET", "/classes/" + _class + "/" + _id).body;
}

// UseLocalBackend has to come first, since the load starts here. The result belongs to the current
// scene, so it has to be taken again after a LoadScene. A timeout is an EXPECT because gtest's
// ASSERT macros cannot be used in a function that returns a value.
PurchaseManager& LoadWallet(MainSceneRun& _run) {
    PurchaseManager& wallet = *_run.hub->m_purchaseManger;
    wallet.StartCoroutine(wallet.GetPurchaseInfoFromSearverCol());
    EXPECT_TRUE(PumpUntil(_run, [&] { return wallet.IsGettedPurchaseInfo(); }));
    return wallet;
}

TEST(BackendWallet, FirstLoadPurchasesAndTheTwoCopies) {
    MainSceneRun run;
    ASSERT_TRUE(backendtest::UseLocalBackend());
    // A pointer rather than a reference, because it is aimed at another wallet after the scene is
    // loaded again below.
    PurchaseManager* wallet = &LoadWallet(run);
    EXPECT_EQ(PurchaseManager::CreatePurchaseString(*wallet->GetPurchaseInfo()),
              "Video=0@Purchase=0@Gem=0@Cat=0@");
    EXPECT_EQ(SaveLoad::Load<std::string>(SaveLoad::SAVE_KEY::PURCHASE_ALL_INFO),
              Network::NEW_USER_PURCHASE_STR);

    ASSERT_TRUE(wallet->UpdatePurchaseInfo(K::GEM_NUM, 3500, 0));
    run.host.Step();
    // Checked before any waiting: the change has returned while its upload is still running, and
    // one frame was enough for the mark to appear.
    EXPECT_TRUE(Network::IsWaitingNetwork());
    EXPECT_TRUE(run.host.Find("Canvas/LoadingMark/Mark")->activeSelf()) << "the network-wait mark spins";
    ASSERT_TRUE(PumpUntilIdle(run));
    // PumpUntil tests its predicate before each step, so it returns without running a frame after
    // the network went idle. The mark needs this one to switch itself off.
    run.host.Step();
    EXPECT_FALSE(run.host.Find("Canvas/LoadingMark/Mark")->activeSelf());
    const std::string id = Network::s_userInfo_obj_id;
    ASSERT_TRUE(Network::IsValidObjectId(id));
    EXPECT_EQ(SaveLoad::Load<std::string>(SaveLoad::SAVE_KEY::OBJ_ID_USER_DATA), id);
    nlohmann::json record = Fetch("HighScore", id);
    EXPECT_EQ(record.value("PurchaseInfo", ""), "Video=0@Purchase=0@Gem=3500@Cat=0@");
    EXPECT_EQ(record["ACL"]["*"], nlohmann::json({{"read", true}})) << "everyone reads, nobody else writes";
    // The public read entry and one more: a third entry would mean that somebody else was given
    // rights.
    ASSERT_EQ(record["ACL"].size(), 2u);

    // Purchases go through the same path as the shop's OK button.
    wallet->Purchase_Popup(static_cast<int>(PurchaseManager::ID_PURCHASE_ITEM::STONE_10));
    // Asked for without waiting for the first purchase's upload, so the record must end with the
    // state after both. Together they use up the 3500 gems: Purchase goes from 0 to 10, Cat from 0
    // to 3 and Gem to 0.
    wallet->Purchase_Popup(static_cast<int>(PurchaseManager::ID_PURCHASE_ITEM::CAT_3));
    ASSERT_TRUE(PumpUntilIdle(run));
    const std::string local = PurchaseManager::CreatePurchaseString(*wallet->GetPurchaseInfo());
    EXPECT_EQ(local, "Video=0@Purchase=10@Gem=0@Cat=3@");
    EXPECT_EQ(SaveLoad::Load<std::string>(SaveLoad::SAVE_KEY::PURCHASE_ALL_INFO), local);
    EXPECT_EQ(Fetch("HighScore", id).value("PurchaseInfo", ""), local) << "the last change is the one kept";
    EXPECT_EQ(Network::s_userInfo_obj_id, id) << "updated in place";

    // Next launch, the saved copy damaged: the backend's copy is loaded and the save follows it.
    SaveLoad::Save(SaveLoad::SAVE_KEY::PURCHASE_ALL_INFO, std::string("Gem=1@"));
    run.host.app().LoadScene("MainScene");
    // The hub has to be renewed before LoadWallet, which reaches the wallet through run.hub; the
    // old pointers belong to the scene that was replaced.
    run.hub = GameCommonManager::GetInstance();
    wallet = &LoadWallet(run);
    EXPECT_EQ(PurchaseManager::CreatePurchaseString(*wallet->GetPurchaseInfo()), local);
    EXPECT_EQ(SaveLoad::Load<std::string>(SaveLoad::SAVE_KEY::PURCHASE_ALL_INFO), local);
    EXPECT_EQ(run.hub->m_text_gem->text, "0");
}

TEST(BackendWallet, GemsPaidAtAGameOverCountUp) {
    MainSceneRun run;
    ASSERT_TRUE(backendtest::UseLocalBackend());
    PurchaseManager& wallet = LoadWallet(run);
    ASSERT_TRUE(wallet.UpdatePurchaseInfo(K::GEM_NUM, 100, 0));
    // Puts the starting 100 on the label, so that the first text collected below is the value
    // before the count.
    wallet.WriteGemText();
    run.hub->m_gameOverLayer->GetComponent<GameOverScene>()->AddGems(300, false);
    std::vector<std::string> shown{run.hub->m_text_gem->text};
    for (int i = 0; i < 40; ++i) {
        run.host.Step();
        // Keeps a text only when it differs from the last one kept, so frames between two ticks
        // add nothing and the list does not depend on how many frames a tick takes.
        if (shown.back() != run.hub->m_text_gem->text) shown.push_back(run.hub->m_text_gem->text);
    }
    // 15 ticks of 20 gems every 0.1 s: 100, 120, ... 380, then 400.
    ASSERT_EQ(shown.size(), 15u);
    // Entry i holds 100 + 20 * i up to entry 13, which is 360; entry 14 is the final 400, which
    // makes 15 entries.
    EXPECT_EQ(shown[1], "120");
    EXPECT_EQ(shown[13], "360");
    EXPECT_EQ(shown.back(), "400");
    ASSERT_TRUE(PumpUntilIdle(run));
    EXPECT_EQ(Fetch("HighScore", Network::s_userInfo_obj_id).value("PurchaseInfo", ""),
              "Video=0@Purchase=0@Gem=400@Cat=0@");
}

TEST(BackendWallet, PresentIsAppliedOnceAndCleared) {
    MainSceneRun run;
    ASSERT_TRUE(backendtest::UseLocalBackend());
    PurchaseManager& wallet = LoadWallet(run);
    ASSERT_TRUE(wallet.UpdatePurchaseInfo(K::GEM_NUM, 100, 0));
    // The record's id is known only once the first upload has been answered, and the present below
    // is written to that id.
    ASSERT_TRUE(PumpUntilIdle(run));
    const std::string id = Network::s_userInfo_obj_id;
    // The operator leaves a present in the player's record.
    ASSERT_TRUE(Direct("PUT", "/classes/HighScore/" + id,
                       nlohmann::json{{"PassInfo", "GEM=500@MSG=メンテナンスのお詫びです"}}, "", {}, true)
                    .Ok());
    const int popupsBefore = CountPopups(run);
    bool claimed = false;
    Network::GetMyPresent([&](bool _ok) { claimed = _ok; });
    ASSERT_TRUE(PumpUntilIdle(run));
    EXPECT_TRUE(claimed);
    EXPECT_EQ(wallet.GetPurchaseInfo()->gem_num, 600);
    EXPECT_EQ(run.hub->m_text_gem->text, "600");
    EXPECT_EQ(CountPopups(run) - popupsBefore, 2) << "the gems, then the message";
    // The default "?" tells a missing field from a cleared one: only a PassInfo that is there and
    // empty passes.
    EXPECT_EQ(Fetch("HighScore", id).value("PassInfo", "?"), "");
    ASSERT_TRUE(PumpUntilIdle(run));
    EXPECT_EQ(Fetch("HighScore", id).value("PurchaseInfo", ""), "Video=0@Purchase=0@Gem=600@Cat=0@");

    // claimed is still true from the first claim, so finding it false afterwards proves that this
    // callback ran and reported nothing.
    Network::GetMyPresent([&](bool _ok) { claimed = _ok; });
    ASSERT_TRUE(PumpUntilIdle(run));
    EXPECT_FALSE(claimed) << "a second claim finds nothing";
    EXPECT_EQ(wallet.GetPurchaseInfo()->gem_num, 600);
}

// One install uploading its bests, as the title's upload does.
struct Install {
    MainSceneRun run;
    std::string userId;
    // The scene in run is already built when this body runs. The name, the record ids and the
    // ranks are static in Network, so the tests let one Install go out of scope before they make
    // the next.
    explicit Install(const std::string& _name) {
        EXPECT_TRUE(backendtest::UseLocalBackend());
        Network::s_userName = _name;
    }
    // Sends the bests and, for a positive total, the sword, then waits for both. With no sword no
    // second request is made, so its result starts as true and the return value depends on the
    // user record alone.
    bool Upload(float _days, int _score, int _swordTotal) {
        bool user = false;
        bool sword = _swordTotal <= 0;
        Network::SendUserData(_days, _score, std::string("ResourceID12/@Name炎の剣/@"), std::nullopt,
                              [&](bool _ok) { user = _ok; });
        if (_swordTotal > 0) {
            Item item;
            item.m_name = "炎の剣";
            item.m_level = 4;
            Network::SendWeaponInfo(_swordTotal, item, [&](bool _ok) { sword = _ok; });
        }
        EXPECT_TRUE(PumpUntilIdle(run));
        // The saved session list holds the user id at index 1 and the session token at index 2;
        // at() throws if the sign-in saved no such entry.
        userId = SaveLoad::LoadList<std::string>(SaveLoad::SAVE_KEY::SESSION).at(1);
        return user && sword;
    }
    // The rank arrives in a static field, so it is read only after the network is idle. The day
    // count need not be the install's own: the ranking test also asks for another install's days.
    int DaysRank(float _days) {
        Network::GetMyRank(_days);
        EXPECT_TRUE(PumpUntilIdle(run));
        return Network::s_myRank_score;
    }
};

TEST(BackendRanking, UploadsUpdateInPlaceAndRanksShareTies) {
    std::random_device rd;
    // Steps of 100 keep the offsets 10, 20 and 30 of two runs apart unless both draw the same
    // number. The values are whole and at most about 2.1 million, which a float holds exactly, so
    // the stored days can be compared for equality.
    const float base = 2.0e6f + static_cast<float>(rd() % 1000u) * 100.0f;
    std::string topId;
    {
        Install a(Unique("A"));
        ASSERT_TRUE(a.Upload(base + 10.0f, 40, 300));
        const std::string highId = Network::s_userInfo_obj_id;
        const std::string swordId = Network::s_weaponScore_obj_id;
        ASSERT_TRUE(a.Upload(base + 30.0f, 50, 310));
        EXPECT_EQ(Network::s_userInfo_obj_id, highId) << "the same record, updated";
        EXPECT_EQ(Network::s_weaponScore_obj_id, swordId);
        EXPECT_EQ(Fetch("HighScore", highId).value("Days", 0.0), static_cast<double>(base + 30.0f));
        EXPECT_EQ(Fetch("Weapon", swordId).value("TotalPoint", 0), 310);
        // Kept outside the block, since the next install's upload puts its own id into the static
        // field.
        topId = highId;
        // A wallet-only upload leaves days, score and sword alone.
        Network::SendUserData(-1.0f, -1, std::nullopt, std::string("Video=0@Purchase=0@Gem=5@Cat=0@"));
        ASSERT_TRUE(PumpUntilIdle(a.run));
        const nlohmann::json after = Fetch("HighScore", highId);
        EXPECT_EQ(after.value("Score", 0), 50);
        EXPECT_EQ(after.value("WeaponInfoStr", ""), "ResourceID12/@Name炎の剣/@");
    }
    int rankOf30 = 0;
    std::vector<int> ranksOf20;
    for (const char* who : {"B", "C"}) {
        Install other(Unique(who));
        ASSERT_TRUE(other.Upload(base + 20.0f, 10, 0));
        // Each pass overwrites this, yet it can be compared with B's rank from the first pass: C's
        // 20 lies below 30 and does not move it. If the 30 stands at rank n, B's 20 is n + 1, and
        // C's equal 20 is n + 1 too, because a tie does not push it down.
        rankOf30 = other.DaysRank(base + 30.0f);
        ranksOf20.push_back(other.DaysRank(base + 20.0f));
        Network::GetWeaponRank(0);
        EXPECT_EQ(Network::s_myRank_weapon, 0) << "no sword, no request";
        Network::GetWeaponRank(310);
        ASSERT_TRUE(PumpUntilIdle(other.run));
        // Only a lower bound, because swords left by other tests and runs share the table.
        EXPECT_GE(Network::s_myRank_weapon, 1);
        EXPECT_EQ(SaveLoad::Load<int>(SaveLoad::SAVE_KEY::RANK), Network::s_myRank_weapon);
        Network::SetScoreList(100, 0);
        // Must follow SetScoreList with no step between, while the request is still on its way.
        EXPECT_EQ(Network::GetHighScoreList(), nullptr) << "not while its own request runs";
        ASSERT_TRUE(PumpUntilIdle(other.run));
        ASSERT_NE(Network::GetHighScoreList(), nullptr);
        const auto& page = *Network::GetHighScoreList();
        EXPECT_FALSE(page.front().Has("PurchaseInfo")) << "only the shown keys are asked for";
        EXPECT_TRUE(std::any_of(page.begin(), page.end(), [&](const BackendRecord& r) {
            return r.objectId == topId;
        })) << "each install sees the others' records";
    }
    EXPECT_EQ(ranksOf20[0], rankOf30 + 1);
    EXPECT_EQ(ranksOf20[1], rankOf30 + 1) << "equal days share a rank";
}

TEST(BackendRanking, NeitherInstallCanChangeTheOthersRecords) {
    std::string aId;
    {
        Install a(Unique("A"));
        ASSERT_TRUE(a.Upload(3.0f, 1, 0));
        aId = Network::s_userInfo_obj_id;
    }
    Install b(Unique("B"));
    ASSERT_TRUE(b.Upload(4.0f, 2, 0));
    // B's own valid token, so the refusals below come from the rights on A's record and not from a
    // missing sign-in.
    const std::string token = SaveLoad::LoadList<std::string>(SaveLoad::SAVE_KEY::SESSION).at(2);
    const std::string aName = Fetch("HighScore", aId).value("Name", "");
    ASSERT_FALSE(aName.empty()) << "B reads A's record";
    const engine::RestReply refused =
        Direct("PUT", "/classes/HighScore/" + aId, nlohmann::json{{"Name", "乗っ取り"}}, token);
    // Parse answers a write that the ACL forbids as if the object did not exist. The name read
    // just above shows that it does.
    EXPECT_EQ(refused.kind, engine::RestReply::Kind::NotFound);
    // The game itself pointed at A's record: the write is refused and B gets a record of its own.
    const std::string bId = Network::s_userInfo_obj_id;
    Network::s_userInfo_obj_id = aId;
    Network::SendUserData(5.0f, 3, std::nullopt, std::nullopt);
    ASSERT_TRUE(PumpUntilIdle(b.run));
    EXPECT_NE(Network::s_userInfo_obj_id, aId);
    // B's former id was overwritten in the static field, so the game cannot fall back to it and
    // has to create a third record.
    EXPECT_NE(Network::s_userInfo_obj_id, bId);
    EXPECT_EQ(Fetch("HighScore", aId).value("Name", ""), aName);
    EXPECT_FALSE(Direct("DELETE", "/classes/HighScore/" + aId, std::nullopt, token).Ok());
}

TEST(BackendRanking, UploadsMadeMeanwhileMergeIntoOneRecord) {
    Install a(Unique("M"));
    const std::string name = Network::s_userName;
    int done = 0;
    // No frame runs between the three calls, so the later two are made while the first is pending.
    // Each callback must still report success, which is why done reaches 3 although the data ends
    // in one record.
    for (float days : {1.0f, 2.0f, 3.0f})
        Network::SendUserData(days, 7, std::nullopt, std::nullopt, [&](bool _ok) { done += _ok ? 1 : 0; });
    EXPECT_TRUE(Network::IsWaitingNetwork());
    ASSERT_TRUE(PumpUntilIdle(a.run));
    EXPECT_EQ(done, 3);
    const nlohmann::json where = {{"Name", name}};
    const engine::RestReply found =
        Direct("GET", "/classes/HighScore", std::nullopt, "", {{"where", where.dump()}, {"keys", "Days"}});
    ASSERT_TRUE(found.Ok());
    ASSERT_EQ(found.body["results"].size(), 1u) << "one creation, the rest as updates";
    // The last call's days win over the 1 and 2 sent before it.
    EXPECT_EQ(found.body["results"][0].value("Days", 0.0), 3.0);
}

TEST(BackendSession, OnlineTestAndAnExpiredSession) {
    MainSceneRun run;
    ASSERT_TRUE(backendtest::UseLocalBackend());
    // Takes the place of the test double for this test; ResetToDoubles at the end puts the doubles
    // back for the tests that follow.
    engine::Services::Get().reachability =
        std::make_shared<engine::BackendReachability>(std::string(), 1.5, 0.0);
    // Starts from false, so that true can only come from the check itself.
    Network::s_isOnline = false;
    Network::SetOnLineMode();
    ASSERT_TRUE(PumpUntil(run, [] { return !Network::IsCheckingOnline(); }));
    EXPECT_TRUE(Network::s_isOnline);

    Network::SendUserData(1.0f, 1, std::nullopt, std::nullopt);
    ASSERT_TRUE(PumpUntilIdle(run));
    std::vector<std::string> session = SaveLoad::LoadList<std::string>(SaveLoad::SAVE_KEY::SESSION);
    ASSERT_EQ(session.size(), 3u);
    const std::string user = session[1];
    const std::string id = Network::s_userInfo_obj_id;
    // Only the token is spoiled; the other two entries stay, so the game can sign in as the same
    // user again.
    session[2] = "r:revoked";
    SaveLoad::SaveList(SaveLoad::SAVE_KEY::SESSION, session);
    run.host.app().LoadScene("MainScene");
    bool ok = false;
    Network::SendUserData(2.0f, 1, std::nullopt, std::nullopt, [&](bool _ok) { ok = _ok; });
    ASSERT_TRUE(PumpUntilIdle(run));
    EXPECT_TRUE(ok) << "signed in again with the same install id";
    EXPECT_EQ(SaveLoad::LoadList<std::string>(SaveLoad::SAVE_KEY::SESSION).at(1), user);
    // The same user still owns the record, so the retried upload updates it and its days go from 1
    // to 2; a new anonymous user would have been refused and given another record.
    EXPECT_EQ(Network::s_userInfo_obj_id, id);
    EXPECT_EQ(Fetch("HighScore", id).value("Days", 0.0), 2.0);
    engine::Services::ResetToDoubles();
}

} // namespace
