// The island panels on arrival: item and apple islands show the item panel and the notice about
// strengthening at pedestals, beast islands and dens the beast panel, home leaves both.
#include <gtest/gtest.h>

#include "game/core/ui/Popup.h"
#include "unit/hub/MainSceneWorld.h"

namespace {
using Type = IslandInfo::IslandType;

// Every case builds its own world, so a panel or notice left by one kind cannot pass for the
// result of the next.
TEST(IslandPanel, PanelsAndNoticeByKind) {
    struct Case {
        Type type;
        bool itemPanel, beastPanel, notice;
    };
    const Case cases[] = {
        {Type::ITEM_IDLAND, true, false, true},
        {Type::APPLE_LAND, true, false, true},
        {Type::ANIMAL_ISLAND, false, true, false},
        {Type::MONSTER_HOUSE, false, true, false},
    };
    for (const Case& c : cases) {
        MainSceneWorld w{MainSceneWorld::Start::Title};
        engine::GameObject* obj = w.host.scene().CreateGameObject("Island");
        // The island is made by hand with nothing but its kind set, so the panels are shown to
        // depend on the record and not on a finished layout.
        Island* island = obj->AddComponent<Island>();
        island->m_islandInfo = std::make_shared<IslandInfo>();
        island->m_islandInfo->m_islandType = c.type;
        w.islands->UpdateIslandUIInfo(island);
        w.host.Step();
        const int kind = static_cast<int>(c.type);
        EXPECT_EQ(w.islands->m_itemLandUI->activeSelf(), c.itemPanel) << kind;
        EXPECT_EQ(w.islands->m_monsterLandUI->activeSelf(), c.beastPanel) << kind;
        Popup* notice = w.NoticeAt(3);
        // An assert, because a notice that is there or missing against the table makes the rest of
        // the case pointless. The text is read only when there is a notice.
        ASSERT_EQ(notice != nullptr, c.notice) << kind;
        if (notice) {
            EXPECT_EQ(notice->m_text->text, "聖剣は聖剣島の台座でのみ強化できます");
        }
        // Nothing equipped: the sword part is empty.
        EXPECT_FALSE(w.islands->m_swordImage->gameObject()->activeSelf()) << kind;
        EXPECT_FALSE(w.islands->m_holyText->gameObject()->activeSelf()) << kind;
        EXPECT_TRUE(w.islands->m_islandSwrodNameText->text.empty()) << kind;

        // Home afterwards changes neither panel.
        island->m_islandInfo->m_islandType = Type::HOME;
        // The same record is switched to home in place. After a den, for example, the beast panel
        // must stay on and the item panel off.
        w.islands->UpdateIslandUIInfo(island);
        EXPECT_EQ(w.islands->m_itemLandUI->activeSelf(), c.itemPanel) << kind;
        EXPECT_EQ(w.islands->m_monsterLandUI->activeSelf(), c.beastPanel) << kind;
        w.islands->UpdateIslandUIInfo(nullptr); // none: nothing
    }
}

// Slot 7 reads 2C: 7 / 5 = 1 gives the second row and 7 % 5 = 2 the third letter. The spaces
// inside the time and the master's name must come out as no-break spaces too.
TEST(IslandPanel, RobbedWordAndLogCut) {
    IslandInfo info;
    info.m_isLandID = 7;
    info.m_updateTime = "2026/01/02 03:04:05";
    info.m_islandMasterName = "a b";
    EXPECT_EQ(IslandManager::CreateRobbedWord(info),
              "2026/01/02\u00A003:04:05\u00A0[2C]の島が\u00A0a\u00A0b\u00A0に奪われた");
    // Seven lines are cut to the first five, and the line break after the fifth stays. A shorter
    // log comes back unchanged, with no line break added.
    EXPECT_EQ(IslandManager::CutIslandLogStr("1\n2\n3\n4\n5\n6\n7"), "1\n2\n3\n4\n5\n");
    EXPECT_EQ(IslandManager::CutIslandLogStr("1\n2\n3"), "1\n2\n3");
    EXPECT_EQ(IslandManager::CutIslandLogStr(""), "");
}

} // namespace
