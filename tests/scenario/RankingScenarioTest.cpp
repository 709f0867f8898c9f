// The ranking screen on the real main scene against a loopback stand-in that answers the backend's
// ranking queries from fixed tables: pages of 100, competition ranks with medals for 1 to 3, a row's
// detail, each tab fetched once per opening, and the jump to the player's own row, inside the page
// and on a page of its own that starts inside a tie.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <nlohmann/json.hpp>

#include "ScreenHelpers.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/save/SaveLoad.h"
#include "game/screens/Network.h"
#include "game/screens/OpeningScene.h"
#include "game/screens/RankingLayer.h"
#include "unit/core/SwordTestUtil.h"
#include "unit/net/TestHttpServer.h"

namespace {
using screens::Shown;
using screens::TextAt;
const std::string kRanking = "Canvas/OpeningLayer/RankingLayer/";
const std::string kScoreRows = kRanking + "Scroll/ScoreContent/";
const std::string kWeaponRows = kRanking + "Scroll/WeaponContent/";

constexpr int kRecords = 250;
// Days: 300 down by one, but records 97 to 101 share 203 days, across the end of the first page.
double DaysOf(int _i) {
    return _i >= 97 && _i <= 101 ? 203.0 : 300.0 - _i;
}
// Sword totals: 10000 down by 10, but records 124 to 128 share one total.
int TotalOf(int _i) {
    return _i >= 124 && _i <= 128 ? 8760 : 10000 - 10 * _i;
}
constexpr int kMine = 20;       // the player's days record, rank 21
constexpr int kMineSword = 129; // the player's sword, rank 130
constexpr int kNameless = 5;    // a record without a name: no row, but counted

std::string UrlDecode(const std::string& _s) {
    std::string out;
    for (size_t i = 0; i < _s.size(); ++i) {
        if (_s[i] == '%' && i + 2 < _s.size()) {
            out += static_cast<char>(std::stoi(_s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += _s[i] == '+' ? ' ' : _s[i];
        }
    }
    return out;
}

std::map<std::string, std::string> Query(const std::string& _path) {
    std::map<std::string, std::string> q;
    const size_t at = _path.find('?');
    if (at == std::string::npos) return q;
    std::string rest = _path.substr(at + 1);
    size_t start = 0;
    while (start <= rest.size()) {
        const size_t end = std::min(rest.find('&', start), rest.size());
        const std::string part = rest.substr(start, end - start);
        const size_t eq = part.find('=');
        if (eq != std::string::npos) q[UrlDecode(part.substr(0, eq))] = UrlDecode(part.substr(eq + 1));
        start = end + 1;
    }
    return q;
}

nlohmann::json HighScore(int _i) {
    nlohmann::json r = {{"objectId", _i == kMine ? std::string("mine00") : "hs" + std::to_string(_i)},
                        {"Days", DaysOf(_i)},
                        {"Score", 10 * _i},
                        {"WeaponInfoStr", "ResourceID" + std::to_string(1 + _i % 200) + "/@Name剣" +
                                              std::to_string(_i) + "/@PotentialStr攻撃力:5/@Level3/@"}};
    if (_i != kNameless) r["Name"] = "Player" + std::to_string(_i);
    return r;
}

nlohmann::json Weapon(int _i) {
    return {{"objectId", _i == kMineSword ? std::string("wmine0") : "w" + std::to_string(_i)},
            {"TotalPoint", TotalOf(_i)},
            {"WeaponName", "聖剣" + std::to_string(_i)},
            {"CreatorName", "Smith" + std::to_string(_i)},
            {"WeaponInfoStr",
             "ResourceID" + std::to_string(1 + _i % 200) + "/@Name聖剣" + std::to_string(_i) + "/@"}};
}

// Enough of the backend's protocol for the ranking: sign-in, the player's own two records, pages and
// counts.
testutil::StubReply Answer(const testutil::RecordedRequest& _req) {
    using testutil::StubReply;
    if (_req.path.rfind("/parse/users", 0) == 0)
        return {.status = 201, .body = R"({"objectId":"user01","sessionToken":"r:stub"})"};
    if (_req.method == "PUT") return {.body = R"({"updatedAt":"2027-01-01T00:00:00.000Z"})"};
    if (_req.method == "POST") return {.status = 201, .body = R"({"objectId":"new001"})"};
    const bool weapon = _req.path.rfind("/parse/classes/Weapon", 0) == 0;
    if (_req.path.rfind("/parse/classes/HighScore/mine00", 0) == 0) return {.body = HighScore(kMine).dump()};
    const auto q = Query(_req.path);
    if (q.count("count")) {
        const nlohmann::json where = nlohmann::json::parse(q.at("where"));
        const double above = where.at(weapon ? "TotalPoint" : "Days").at("$gt").get<double>();
        int n = 0;
        for (int i = 0; i < kRecords; ++i)
            n += (weapon ? TotalOf(i) : DaysOf(i)) > above ? 1 : 0;
        return {.body = nlohmann::json{{"results", nlohmann::json::array()}, {"count", n}}.dump()};
    }
    const int skip = q.count("skip") ? std::stoi(q.at("skip")) : 0;
    const int limit = q.count("limit") ? std::stoi(q.at("limit")) : 100;
    nlohmann::json results = nlohmann::json::array();
    for (int i = skip; i < std::min(kRecords, skip + limit); ++i)
        results.push_back(weapon ? Weapon(i) : HighScore(i));
    return {.body = nlohmann::json{{"results", results}}.dump()};
}

int PageRequests(testutil::TestHttpServer& _stub, const std::string& _class, const std::string& _skip) {
    int n = 0;
    for (const testutil::RecordedRequest& r : _stub.Recorded()) {
        if (r.method != "GET" || r.path.rfind("/parse/classes/" + _class + "?", 0) != 0) continue;
        const auto q = Query(r.path);
        if (q.count("count") || !q.count("skip") || q.at("skip") != _skip || q.at("limit") != "100") continue;
        // Ranked by the field, descending, and only records that hold it.
        const std::string field = _class == "HighScore" ? "Days" : "TotalPoint";
        EXPECT_EQ(q.at("order"), "-" + field);
        EXPECT_EQ(nlohmann::json::parse(q.at("where")).at(field).at("$gt"), -1);
        ++n;
    }
    return n;
}

class RankingScenario : public ::testing::Test {
protected:
    void SetUp() override {
        stub.SetHandler(Answer);
        engine::Settings::Set("backend_url", stub.Url("/parse"));
        engine::Settings::Set("application_id", "driftblade-dev");
        engine::Settings::Set("client_key", "stub-key");
        Network::s_userInfo_obj_id = "mine00";
        Network::s_weaponScore_obj_id = "wmine0";
        // The player's bests, as the backend holds them.
        SaveLoad::Save(SaveLoad::SAVE_KEY::DAYS, static_cast<float>(DaysOf(kMine)));
        const int sword = SaveLoad::SaveWeaponInfo(
            MakeHolySword(9, "わたしの剣", {TotalOf(kMineSword), 0, 0, 0, 0}), 1, "");
        SaveLoad::Save(SaveLoad::SAVE_KEY::MY_BEST_WEAPON_ID, sword);
        run.host.Step(2);
        ranking = run.hub->GetOpeningLayer()->m_rankingLayer.Get();
    }
    // Taps, then steps with real time for the stand-in until the list routine has filled the tab.
    bool TapAndFetch(const std::string& _path, const std::string& _rows) {
        if (!run.host.Tap(_path)) return false;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!(Shown(run, _rows + "Row0") && !Network::IsWaitingNetwork())) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            run.host.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        run.host.StepSeconds(0.5f);
        return true;
    }
    std::string Row(const std::string& _rows, int _row, const char* _part) {
        return TextAt(run, _rows + "Row" + std::to_string(_row) + "/" + _part);
    }

    testutil::TestHttpServer stub;
    MainSceneRun run;
    RankingLayer* ranking = nullptr;
};

TEST_F(RankingScenario, APageOfCompetitionRanksWithMedalsAndTheDetailPane) {
    ASSERT_TRUE(TapAndFetch("Canvas/OpeningLayer/TitleUI/Menu/RankingButton", kScoreRows));
    EXPECT_EQ(PageRequests(stub, "HighScore", "0"), 1) << "one page of 100 from the top";
    EXPECT_EQ(TextAt(run, kRanking + "MyRank/MyRankText"), "21");
    EXPECT_EQ(TextAt(run, "Canvas/OpeningLayer/TitleUI/Records/Rank/Value"), "21");

    // The nameless record makes no row: row r is record r, then record r + 1 from the nameless on.
    EXPECT_EQ(ranking->m_addScoreNodeList->size(), 99u);
    struct RowCase {
        int row;
        int rank; // 1 to 3 show their medal instead of the number
        const char* days;
    };
    for (const RowCase& c :
         {RowCase{0, 1, "300 days"}, RowCase{1, 2, "299 days"}, RowCase{2, 3, "298 days"},
          RowCase{3, 4, "297 days"}, RowCase{5, 7, "294 days"}, RowCase{95, 97, "204 days"},
          RowCase{96, 98, "203 days"}, RowCase{98, 98, "203 days"}}) {
        SCOPED_TRACE(c.row);
        const std::string row = kScoreRows + "Row" + std::to_string(c.row) + "/";
        EXPECT_EQ(Row(kScoreRows, c.row, "ValueText"), c.days);
        for (int medal = 1; medal <= 3; ++medal)
            EXPECT_EQ(Shown(run, row + "Medal" + std::to_string(medal)), medal == c.rank);
        EXPECT_EQ(Shown(run, row + "RankText"), c.rank > 3);
        EXPECT_EQ(Shown(run, row + "RankPlate"), c.rank > 3);
        if (c.rank > 3) {
            EXPECT_EQ(Row(kScoreRows, c.row, "RankText"), std::to_string(c.rank));
        }
        EXPECT_TRUE(Shown(run, row + "Image")) << "the sword's picture";
    }
    EXPECT_EQ(Row(kScoreRows, 5, "NameText"), "Player6");
    EXPECT_FLOAT_EQ(ranking->m_itemNodeParent_score->rectTransform()->sizeDelta.y,
                    101 * RankingLayer::NODE_HEIGHT);

    // The first rank's sword is in the detail pane; a row's tap shows its own.
    EXPECT_EQ(TextAt(run, kRanking + "Detail/NameText"), "剣0");
    EXPECT_EQ(TextAt(run, kRanking + "Detail/CreatorPlate/Name"), "Player0");
    EXPECT_TRUE(Shown(run, kRanking + "Detail/CreatorPlate"));
    ASSERT_TRUE(screens::TapAndSettle(run, kScoreRows + "Row3/Button"));
    EXPECT_EQ(TextAt(run, kRanking + "Detail/NameText"), "剣3");
    EXPECT_EQ(TextAt(run, kRanking + "Detail/CreatorPlate/Name"), "Player3");
    EXPECT_EQ(TextAt(run, kRanking + "Detail/LevelText"), "Lv.3");

    // The sword tab fetches its own page; back on the days tab nothing is fetched again.
    ASSERT_TRUE(TapAndFetch(kRanking + "WeaponTab", kWeaponRows));
    EXPECT_FALSE(Shown(run, kScoreRows + "Row0"));
    EXPECT_EQ(Row(kWeaponRows, 3, "ValueText"), "9970");
    EXPECT_EQ(Row(kWeaponRows, 3, "NameText"), "聖剣3");
    EXPECT_EQ(TextAt(run, kRanking + "MyRank/MyRankText"), "130");
    EXPECT_EQ(TextAt(run, kRanking + "Detail/CreatorPlate/Name"), "Smith0");
    EXPECT_NEAR(run.host.Find(kRanking + "WeaponTab")->GetComponent<engine::ui::CanvasGroup>()->alpha, 0.5f,
                1e-3f);
    ASSERT_TRUE(screens::TapAndSettle(run, kRanking + "ScoreTab"));
    EXPECT_TRUE(Shown(run, kScoreRows + "Row0"));
    EXPECT_EQ(TextAt(run, kRanking + "Detail/NameText"), "剣3") << "each tab keeps its own choice";
    EXPECT_EQ(PageRequests(stub, "HighScore", "0"), 1);
    EXPECT_EQ(PageRequests(stub, "Weapon", "0"), 1);

    // Closed and opened again, the page is fetched anew.
    ASSERT_TRUE(screens::TapAndSettle(run, kRanking + "CloseButton"));
    EXPECT_FALSE(run.host.Find(kScoreRows + "Row0"));
    ASSERT_TRUE(TapAndFetch("Canvas/OpeningLayer/TitleUI/Menu/RankingButton", kScoreRows));
    EXPECT_EQ(PageRequests(stub, "HighScore", "0"), 2);
}

TEST_F(RankingScenario, TheJumpToTheOwnRow) {
    ASSERT_TRUE(TapAndFetch("Canvas/OpeningLayer/TitleUI/Menu/RankingButton", kScoreRows));
    // In the page: its detail, and the list scrolls to its row (record 20 is row 19).
    ASSERT_TRUE(screens::TapAndSettle(run, kRanking + "MyRank/ToMyRankButton"));
    EXPECT_EQ(TextAt(run, kRanking + "Detail/NameText"), "剣20");
    EXPECT_EQ(TextAt(run, kRanking + "Detail/CreatorPlate/Name"), Network::s_userName);
    EXPECT_NEAR(ranking->m_itemNodeParent_score->rectTransform()->anchoredPosition().y,
                19 * RankingLayer::NODE_HEIGHT, 0.5f);

    // Beyond the page: the page is fetched again from three rows above the player. It starts in
    // the middle of a tie (records 124 to 128), so its first rows keep the tie's rank, 125.
    ASSERT_TRUE(TapAndFetch(kRanking + "WeaponTab", kWeaponRows));
    ASSERT_TRUE(run.host.Tap(kRanking + "MyRank/ToMyRankButton"));
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (PageRequests(stub, "Weapon", "126") == 0 || Network::IsWaitingNetwork() ||
           !Shown(run, kWeaponRows + "Row0")) {
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp);
        run.host.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    run.host.StepSeconds(0.5f);
    struct RowCase {
        int row;
        const char* rank;
    };
    for (const RowCase& c : {RowCase{0, "125"}, RowCase{2, "125"}, RowCase{3, "130"}, RowCase{4, "131"}}) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(Row(kWeaponRows, c.row, "RankText"), c.rank);
    }
    EXPECT_EQ(Row(kWeaponRows, 3, "NameText"), "聖剣129") << "the player's row, three rows down";
    EXPECT_EQ(TextAt(run, kRanking + "Detail/NameText"), "聖剣128")
        << "the page's first rank, its last tied row";
}

} // namespace
