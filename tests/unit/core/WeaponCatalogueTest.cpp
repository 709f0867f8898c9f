// Sword catalogue: colours and forms of the 223 designs, the colour tables and the design draw.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "content/resources/ResourceStandIns.h"
#include "engine/app/SceneManager.h"
#include "engine/core/Random.h"
#include "engine/headless/HeadlessHost.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Templates.h"
#include "game/core/records/GameCommonTables.h"
#include "game/core/util/GameUtility.h"
#include "game/core/records/Weapon.h"

namespace {
using C = Weapon::COLOR;
using F = Weapon::FORM;

// Checks the totals of the table first, then single designs at its edges. Ids run from 0 to 222,
// and design 0 is an entry with neither colour nor form.
TEST(WeaponCatalogue, CountsPerColourAndForm) {
    ASSERT_EQ(Weapon::m_swordInfoDic.size(), 223u);
    EXPECT_EQ(Weapon::m_swordInfoDic.begin()->first, 0);
    EXPECT_EQ(Weapon::m_swordInfoDic.rbegin()->first, 222);
    EXPECT_EQ(Weapon::GetSwordInfo(0), Weapon::SwordInfo(C::NONE, F::NONE));

    // The counts add up to 223. Design 0 is among the 87 without a colour, which leaves 86 real
    // ones.
    const std::map<C, size_t> expected = {{C::NONE, 87},      {C::BLACK, 7},  {C::BLUE, 15}, {C::GREEN, 37},
                                          {C::LIGHTBLUE, 14}, {C::PURPLE, 6}, {C::RED, 21},  {C::YELLOW, 36}};
    for (const auto& [color, count] : expected)
        EXPECT_EQ(Weapon::DesignsOfColor(color).size(), count) << static_cast<int>(color);
    EXPECT_EQ(Weapon::DesignsOfColor(C::BLACK), (std::vector<int>{56, 76, 88, 174, 187, 204, 214}));
    EXPECT_EQ(Weapon::DesignsOfColor(C::NONE).front(), 0);

    // Design 0 is skipped, since its NONE form would count as a design.
    std::map<F, int> forms;
    for (const auto& [id, info] : Weapon::m_swordInfoDic)
        if (id > 0) ++forms[info.form];
    // Reading a key that is not in the map creates it with 0, so an unused form passes here
    // without a special case.
    EXPECT_EQ(forms[F::THIN], 0);
    EXPECT_EQ(forms[F::SPECIAL], 7);
    EXPECT_EQ(forms[F::BIG], 5);
    EXPECT_EQ(Weapon::GetSwordInfo(222), Weapon::SwordInfo(C::RED, F::SPECIAL));
    EXPECT_EQ(Weapon::GetSwordInfo(216), Weapon::SwordInfo(C::NONE, F::SPECIAL));
    EXPECT_EQ(Weapon::GetSwordInfo(1), Weapon::SwordInfo(C::BLUE, F::BIG));
    EXPECT_EQ(Weapon::GetSwordInfo(95), Weapon::SwordInfo(C::PURPLE, F::TOGETOGE));
    // An id above the catalogue reads like design 0 instead of failing, so callers cannot tell the
    // two apart by the result.
    EXPECT_EQ(Weapon::GetSwordInfo(223), Weapon::SwordInfo(C::NONE, F::NONE));
}

TEST(WeaponCatalogue, ColourTables) {
    EXPECT_FLOAT_EQ(Weapon::COLOR_TEXT[static_cast<int>(C::BLUE)].y, 0.13f);
    EXPECT_FLOAT_EQ(Weapon::COLOR_TEXT[static_cast<int>(C::YELLOW)].y, 0.8f);
    EXPECT_EQ(Weapon::COLOR_TEXTURE[0], "");
    EXPECT_EQ(Weapon::COLOR_TEXTURE[static_cast<int>(C::LIGHTBLUE)], "Texture/ore/ore_lightblue01");
}

// For each colour the draw must stay inside the allowed designs and also reach every one of them.
TEST(WeaponCatalogue, DrawNeverGivesAColoursLowestDesign) {
    // A fixed seed makes the draws repeatable, so a failure can be reproduced.
    engine::Random::Seed(3);
    for (int c = 0; c < Weapon::NUM_COLOR; ++c) {
        const auto color = static_cast<C>(c);
        const std::vector<int> ids = Weapon::DesignsOfColor(color);
        // The ids come in ascending order, so skipping the first element leaves out the lowest
        // design. PURPLE has 6 designs and can give 5 of them; the colourless group loses design
        // 0.
        const std::set<int> allowed(ids.begin() + 1, ids.end());
        std::set<int> seen;
        // The largest group allows 86 designs, so 4000 draws give about 46 per design if they are
        // even, enough for each to turn up.
        for (int i = 0; i < 4000; ++i) {
            const int id = GameUtility::GetWeaponRandIDByColor(GameCommonTables::NUM_HOLY_SWORD, color);
            ASSERT_TRUE(allowed.count(id)) << "colour " << c << " drew " << id;
            seen.insert(id);
        }
        // Every other design of the colour can come up.
        EXPECT_EQ(seen, allowed) << "colour " << c;
    }
    // A colour with fewer than two designs gives -1; a small max narrows the draw to the first designs.
    EXPECT_EQ(GameUtility::GetWeaponRandIDByColor(222, C::NUM), -1);
    // A max of 2 leaves the first two purple designs, and the lowest is never drawn, so 54 is the
    // only possible result.
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(GameUtility::GetWeaponRandIDByColor(2, C::PURPLE), 54);
}

// Covers the name list, the draw from it and the lookup of size data by weapon type.
TEST(WeaponCatalogue, RandomNamesAndWeaponSizeMap) {
    const auto& names = GameCommonTables::NAME_RANDOM_SWORD_NEW;
    ASSERT_EQ(names.size(), 134u);
    EXPECT_EQ(names.front(), "エクスカリバー");
    // Written as an escape because U+2015 is easily confused with the Japanese long-vowel mark,
    // and the name must match exactly.
    EXPECT_EQ(names[7], "ティア\u2015ドロップ");
    EXPECT_EQ(names[13], "３６１カワセミZERO");
    EXPECT_EQ(names.back(), "覇王咆哮剣");
    engine::Random::Seed(5);
    for (int i = 0; i < 100; ++i) {
        const std::string name = GameUtility::GetRandomName();
        ASSERT_NE(std::find(names.begin(), names.end(), name), names.end());
    }

    const CWeaponSizeMap* holy = GameCommonTables::FindWeaponSizeMap(Item::TYPE_WEAPON::SWORD_HOLY_001);
    ASSERT_NE(holy, nullptr);
    EXPECT_FLOAT_EQ(holy->defaultScale, 0.5f);
    EXPECT_FLOAT_EQ(holy->atkSpeedUp, 0.05f);
    EXPECT_EQ(holy->anim, GameCommonTables::ANIM_ATTACK_SWORD);
    const CWeaponSizeMap* spear = GameCommonTables::FindWeaponSizeMap(Item::TYPE_WEAPON::SPEAR_001);
    ASSERT_NE(spear, nullptr);
    EXPECT_FLOAT_EQ(spear->defaultAnimTimeAtk, 0.6f);
    // A type without an entry gives a null pointer, so callers have to check before reading a
    // field.
    EXPECT_EQ(GameCommonTables::FindWeaponSizeMap(Item::TYPE_WEAPON::NONE), nullptr);
}

// The model of a design: collider off from creation, switched on with its trail for an attack.
TEST(WeaponCatalogue, ColliderAndTrailSwitching) {
    content::RegisterResourceStandIns();
    engine::SceneManager::Register(
        "WeaponScene", [](engine::Scene&) {}, true);
    // The scene is empty, but instantiating the model and letting the delays run both need a live
    // host.
    engine::HeadlessHost host("WeaponScene");
    auto tmpl = engine::Templates::Find("Prefab/Weapon/Series000/Sword_016 (56)");
    ASSERT_NE(tmpl, nullptr);
    engine::GameObject* sword = engine::Instantiate(*tmpl);
    ASSERT_NE(sword, nullptr);
    Weapon* weapon = sword->GetComponent<Weapon>();
    ASSERT_NE(weapon, nullptr);
    // ASSERTs, because the checks below go straight through both references.
    ASSERT_TRUE(weapon->m_weaponCollider);
    ASSERT_TRUE(weapon->m_trailObj);
    EXPECT_FALSE(weapon->m_weaponCollider->enabled());
    EXPECT_FALSE(weapon->m_trailObj->activeSelf());

    weapon->SetColliderActive();
    // The second call must leave collider and trail on; it is no toggle.
    weapon->SetColliderActive(); // only a developer warning
    EXPECT_TRUE(weapon->m_weaponCollider->enabled());
    EXPECT_TRUE(weapon->m_trailObj->activeSelf());
    weapon->SetColliderDeactive();
    EXPECT_FALSE(weapon->m_weaponCollider->enabled());
    EXPECT_FALSE(weapon->m_trailObj->activeSelf());

    // The delayed switch waits its time; killing the sequence (a hit) cancels it.
    weapon->SetColliderActiveDelay(0.5f);
    // 0.3 s is short of the 0.5 s delay. The next 0.4 s bring the total to 0.7 s, past it.
    host.StepSeconds(0.3f);
    EXPECT_FALSE(weapon->m_weaponCollider->enabled());
    host.StepSeconds(0.4f);
    EXPECT_TRUE(weapon->m_weaponCollider->enabled());
    weapon->SetColliderDeactive();
    weapon->SetColliderActiveDelay(0.5f);
    // The collider was switched off just before, so if it were on after 1.0 s only the killed
    // delay could have done it.
    weapon->m_weaponSequence.Kill();
    host.StepSeconds(1.0f);
    EXPECT_FALSE(weapon->m_weaponCollider->enabled());

    // A weapon without a trail switches its collider all the same; one without a collider is harmless.
    engine::GameObject* bare = host.scene().CreateGameObject("Bare");
    // The collider is added before the weapon, which then has it in m_weaponCollider without being
    // told. No trail object exists here.
    bare->AddComponent<engine::BoxCollider>(glm::vec3(1.0f));
    Weapon* plain = bare->AddComponent<Weapon>();
    plain->SetColliderActive();
    EXPECT_TRUE(plain->m_weaponCollider->enabled());
    plain->SetColliderDeactive();
    EXPECT_FALSE(plain->m_weaponCollider->enabled());
    // With neither part present both switches do nothing, and the reference stays empty.
    Weapon* empty = host.scene().CreateGameObject("Empty")->AddComponent<Weapon>();
    empty->SetColliderActive();
    empty->SetColliderDeactive();
    EXPECT_FALSE(empty->m_weaponCollider);
}

} // namespace
