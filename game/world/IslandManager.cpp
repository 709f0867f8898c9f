// The island grid: templates, records of a day, island copies, the layout routine and clearing.
#include "game/world/IslandManager.h"

#include <string>

#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/characters/CharaBase.h"
#include "game/characters/CharaStatus.h"
#include "game/characters/EnemyManager.h"
#include "game/core/records/Item.h"
#include "game/core/save/SaveLoad.h"
#include "game/core/util/ResourceManager.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/ItemPopManager.h"
#include "game/world/HomeManager.h"
#include "game/world/WarpSystem.h"

int IslandManager::NUM_DEFAULT_ENEMY = 3;

// Must repeat the initial value above, since the number can be changed from outside the class.
ENGINE_RESET_STATICS([] { IslandManager::NUM_DEFAULT_ENEMY = 3; });

// Each row has to start with 12, because CreateIslandInfo makes index 0 the home. Ids must not
// repeat within a row, as CreateIsland skips a slot that is already taken.
const std::array<std::array<int, IslandManager::LAYOUT_ISLAND_NUM>, IslandManager::LAYOUT_NUM>
    IslandManager::ISLAND_LAYOUTS = {{
        {12, 6, 7, 8, 11, 16},
        {12, 2, 7, 10, 11, 16},
        {12, 6, 7, 11, 16, 17},
        {12, 5, 6, 7, 10, 11},
        {12, 2, 7, 8, 11, 17},
    }};

const std::array<const char*, IslandManager::MODEL_TYPE_NUM> IslandManager::ISLAND_TEMPLATE_PATHS = {
    "Prefab/Island/IslandNew004_s",
    "Prefab/Island/IslandNew006_s",
    "Prefab/Island/IslandNew002_s",
    "Prefab/Island/IslandNew005_s",
};

namespace {
const char* const TEST_MASTER_NAME = "テストマスター名";

// Counts one layout routine from its first step to its end, also when it is stopped on the way, so
// IsLoadedAllIsland can never stay false for a routine that no longer runs.
struct LayoutRun {
    explicit LayoutRun(IslandManager* _manager, int& _runs) : manager(_manager), runs(&_runs) { ++*runs; }
    ~LayoutRun() {
        // The counter is a member of the manager, so it must not be touched once the manager is
        // gone.
        if (!manager) return;
        --*runs;
        // A routine stopped while still queueing never owned the flag; clearing it here would let
        // another layout start beside the one at work.
        if (ownsCreating) manager->creating = false;
    }
    LayoutRun(const LayoutRun&) = delete;
    LayoutRun& operator=(const LayoutRun&) = delete;
    engine::Ref<IslandManager> manager;
    int* runs;
    bool ownsCreating = false;
};

// An island copy made but not yet listed goes again when its routine is stopped before listing it.
struct UnlistedIsland {
    ~UnlistedIsland() {
        engine::GameObject* o = obj.Get();
        // During a teardown the copy is left to the scene.
        if (o && !o->scene()->isTearingDown()) engine::Destroy(o);
    }
    engine::Ref<engine::GameObject> obj;
};
} // namespace

void IslandManager::LoadIslandTemplate() {
    ResourceManager* resources = GameCommonManager::GetInstance()->m_resManager.Get();
    for (int i = 0; i < MODEL_TYPE_NUM; ++i)
        m_islandTemplate[static_cast<size_t>(i)] =
            resources->GetResource<engine::Template>(ISLAND_TEMPLATE_PATHS[static_cast<size_t>(i)]);
    m_homeIsland = resources->GetResource<engine::Template>(HOME_TEMPLATE_PATH);
    // Says that the loading step has run; a template that came back null is reported by
    // CreateIsland when a record asks for it.
    m_isTemplateLoaded = true;
}

void IslandManager::ReCreateIslands() {
    // A layout left running by a run start that was abandoned would go on adding the old day's
    // islands after the clearing below.
    StopCoroutine(m_reCreateRoutine);
    // Has to come before the new routine, which draws the swords for its records from this data.
    SaveLoad::LoadDictionaryData();
    DestroyAllIslandWithout(HOME_ISLAND_ID);
    m_reCreateRoutine = StartCoroutine(CreateIslandByRand());
}

void IslandManager::DestroyAllIsland() { DestroyAllIslandWithout(HOME_ISLAND_ID); }

// Home survives whatever _keepID is. With 12, the list becomes home alone and home stays visible;
// with 7, home is hidden, 7 stays as it is and the list becomes home, 7. The hidden home remains
// listed so that the next layout finds it and shows it again instead of making a second one.
void IslandManager::DestroyAllIslandWithout(int _keepID) {
    GameCommonManager::GetInstance()->m_enemyManager->DeleteAnotherIslandEnemy({_keepID});

    Island* home = nullptr;
    Island* kept = nullptr;
    for (const auto& ref : m_createIslandList) {
        Island* island = ref.Get();
        if (!island) continue;
        const int id = island->m_islandInfo->m_isLandID;
        if (id == HOME_ISLAND_ID && !home) home = island;
        if (id == _keepID) {
            if (!kept) kept = island;
            continue;
        }
        // The home copy is made once per process and only hidden.
        if (id == HOME_ISLAND_ID)
            island->gameObject()->SetActive(false);
        else
            engine::Destroy(island->gameObject());
    }
    std::vector<engine::Ref<Island>> islands;
    if (home) {
        islands.emplace_back(home);
        if (_keepID != HOME_ISLAND_ID && kept) islands.emplace_back(kept);
    }
    // Replaced after the loop, which is still walking the old list until then.
    m_createIslandList = std::move(islands);

    // Records are matched by slot id, not by their place beside the copies: a layout stopped
    // halfway leaves records whose islands were never made.
    if (!m_createIslandInfoList.empty()) {
        std::shared_ptr<IslandInfo> homeInfo;
        std::shared_ptr<IslandInfo> keptInfo;
        for (const auto& info : m_createIslandInfoList) {
            if (info->m_isLandID == HOME_ISLAND_ID && !homeInfo) homeInfo = info;
            if (info->m_isLandID == _keepID && !keptInfo) keptInfo = info;
        }
        std::vector<std::shared_ptr<IslandInfo>> infos;
        if (homeInfo) infos.push_back(homeInfo);
        if (_keepID != HOME_ISLAND_ID && keptInfo) infos.push_back(keptInfo);
        m_createIslandInfoList = std::move(infos);
    }
}

// The place in _ids decides the kind, not the id itself. Index 0 is home, and index 1 is an animal
// island, or an item island on the last day, so the rare kinds cannot take that slot. The rest are
// rolled.
std::vector<std::shared_ptr<IslandInfo>> IslandManager::CreateIslandInfo(const std::vector<int>& _ids,
                                                                         int /*_level*/, bool _isLastDay) {
    std::vector<std::shared_ptr<IslandInfo>> infos;
    infos.reserve(_ids.size());
    for (size_t i = 0; i < _ids.size(); ++i) {
        auto info = std::make_shared<IslandInfo>();
        info->m_isLandID = _ids[i];
        info->m_level = 1;
        // The upper bound of Range is exclusive: with the default of 3 this gives 3 to 6 beasts.
        info->m_maxEnemyNum = NUM_DEFAULT_ENEMY + engine::Random::Range(0, 4);
        info->m_itemMaxNum = ItemPopManager::MAX_NUM_ITEM + engine::Random::Range(0, 5);
        if (i == 0) {
            info->m_modelType = MODEL_TYPE_HOME;
            info->m_islandType = IslandInfo::IslandType::HOME;
        } else if (i == 1) {
            info->m_modelType = engine::Random::Range(0, MODEL_TYPE_NUM);
            info->m_islandType =
                _isLastDay ? IslandInfo::IslandType::ITEM_IDLAND : IslandInfo::IslandType::ANIMAL_ISLAND;
        } else {
            info->m_modelType = engine::Random::Range(0, MODEL_TYPE_NUM);
            info->m_islandType = engine::Random::Range(0, 100) < 50 ? IslandInfo::IslandType::ITEM_IDLAND
                                                                    : IslandInfo::IslandType::ANIMAL_ISLAND;
            // A second roll overrides the first: 0 to 3 gives a monster house and 4 to 7 an apple
            // island, 4 % each. The other 92 % keep the even split, about 46 % for each common
            // kind.
            const int r = engine::Random::Range(0, 100);
            if (r <= 3)
                info->m_islandType = IslandInfo::IslandType::MONSTER_HOUSE;
            else if (r <= 7)
                info->m_islandType = IslandInfo::IslandType::APPLE_LAND;
        }
        info->m_islandMasterName = TEST_MASTER_NAME;
        if (const std::optional<std::string> saved = SaveLoad::GetWeaponByRand()) {
            info->m_holySword = std::make_shared<Item>(SaveLoad::CreateItemInfo(*saved));
        } else {
            // With no saved sword the record still gets an item, so m_holySword is not null here;
            // resource id 0 is what marks it as nothing to show.
            auto sword = std::make_shared<Item>();
            sword->Setup(Item::TYPE_ITEM::WEAPON, Item::TYPE_WEAPON::SWORD_HOLY_001);
            sword->m_name.clear();
            sword->m_holyResID = 0;
            sword->m_dummyTotalScore = 0;
            info->m_holySword = std::move(sword);
        }
        infos.push_back(std::move(info));
    }
    return infos;
}

// Rows run toward negative z while the pitch is positive. With a size of 100 and zero offsets,
// slot 7 (column 2, row 1) lands at (200, 0, -100) and home at (200, 0, -200). The size offset is
// multiplied by column and row, so its effect grows with the slot, whereas the position offset is
// a fixed shift.
glm::vec3 IslandManager::CalcIslandPos(int _id, const glm::vec2& _posOffset, const glm::vec2& _sizeOffset) const {
    const int column = _id % GRID_SIDE;
    const int row = _id / GRID_SIDE;
    const float size = static_cast<float>(ISLAND_SIZE);
    const float x = (size + _sizeOffset.x) * static_cast<float>(column) + OFFSET_ISLANDPOS.x + _posOffset.x;
    const float z = (size + _sizeOffset.y) * static_cast<float>(-row) + OFFSET_ISLANDPOS.y + _posOffset.y;
    return glm::vec3(x, static_cast<float>(ISLAND_POS_Y), z);
}

// Lists the copy only once it is complete, so GetIsland does not find an island whose pedestal is
// still being built. The record is taken by value to keep it alive across the waits, even if the
// manager's list is replaced meanwhile.
engine::Routine IslandManager::CreateIsland(std::shared_ptr<IslandInfo> _info) {
    const int id = _info->m_isLandID;
    if (GetIsland(id)) {
        engine::Log::Info("既に作られている島" + std::to_string(id));
        co_return;
    }
    const bool home = _info->m_modelType == MODEL_TYPE_HOME;
    // Guards the array index below: a model type such as 4 yields no template and ends in the
    // logged error.
    const bool knownModel = home || (_info->m_modelType >= 0 && _info->m_modelType < MODEL_TYPE_NUM);
    engine::AssetPtr<engine::Template> tmpl =
        home ? m_homeIsland : knownModel ? m_islandTemplate[static_cast<size_t>(_info->m_modelType)] : nullptr;
    if (!tmpl) {
        engine::Log::Error("島のテンプレートがありません " + std::to_string(_info->m_modelType));
        co_return;
    }
    // The builder gives the copy the template's own rotation and scale; only the place is ours.
    engine::GameObject* obj = engine::Instantiate(*tmpl);
    Island* island = obj ? obj->GetComponent<Island>() : nullptr;
    if (!island) {
        engine::Log::Error("島のテンプレートに Island がありません " + tmpl->path);
        if (obj) engine::Destroy(obj);
        co_return;
    }
    // From here to the reset after the listing, any early end of the routine destroys the copy.
    UnlistedIsland unlisted{obj};
    obj->transform()->SetPosition(CalcIslandPos(id, island->m_posOffset, island->m_sizeOffset));
    obj->SetActive(true);
    // Must be set before the copy is listed, since GetIsland and the clearing read the record of
    // each listed island without a check.
    island->m_islandInfo = _info;
    engine::Ref<Island> islandRef = island;

    if (id != HOME_ISLAND_ID && _info->m_islandType == IslandInfo::IslandType::ITEM_IDLAND) {
        co_await engine::NextFrame();
        if (!islandRef) co_return;
        // Awaited rather than started on its own, so the island is listed after the pedestal work
        // has ended. The reference is tested after each wait because the island may have been
        // destroyed in between.
        co_await islandRef->CreateSwordStoneCol();
        if (!islandRef) co_return;
    }
    m_createIslandList.emplace_back(islandRef);
    // No wait lies between the listing and this release, so the copy always has one owner.
    unlisted.obj.Reset();

    if (id == HOME_ISLAND_ID) {
        engine::GameObject* house = islandRef->gameObject()->Find(HOUSE_NAME);
        HomeManager* homeManager = house ? house->GetComponent<HomeManager>() : nullptr;
        if (!homeManager) engine::Log::Error("家島に " + std::string(HOUSE_NAME) + " の HomeManager がありません");
        GameCommonManager::GetInstance()->m_homeManager = homeManager;
    }
    // One template serves several slots, so its gates learn their slot here.
    for (WarpSystem* gate : islandRef->gameObject()->GetComponentsInChildren<WarpSystem>(true))
        gate->m_islandID = id;
    engine::Log::Info("島完成" + std::to_string(id));
}

// Layouts run one at a time. A second call waits for the creating flag but is counted from its
// first step, which keeps IsLoadedAllIsland false while it queues. The flag is taken without a
// wait after the test, so two waiting routines cannot both get it.
engine::Routine IslandManager::CreateIslandByRand() {
    LayoutRun run(this, m_layoutRuns);
    while (creating)
        co_await engine::NextFrame();
    creating = true;
    run.ownsCreating = true;

    const auto& layout = ISLAND_LAYOUTS[static_cast<size_t>(engine::Random::Range(0, LAYOUT_NUM))];
    m_createIslandInfoList = CreateIslandInfo(std::vector<int>(layout.begin(), layout.end()), 0, false);
    // The routine may outlive a later replacement of the list.
    const std::vector<std::shared_ptr<IslandInfo>> infos = m_createIslandInfoList;
    for (size_t i = 0; i < infos.size(); ++i) {
        // From the second day on this is the case for home, which is shown again and keeps the
        // record it was made with.
        if (Island* existing = GetIsland(infos[i]->m_isLandID)) {
            existing->gameObject()->SetActive(true);
            engine::Log::Info("既にできてたから何もしない" + std::to_string(i));
            continue;
        }
        co_await CreateIsland(infos[i]);
        // Spreads the work over time: six new islands take at least 1.8 s, and five beside an
        // existing home at least 1.5 s.
        co_await engine::Wait(CREATE_WAIT);
    }
}

// Tells that nothing is in progress, not that islands exist: it is also true after the templates
// load and before the first layout begins.
bool IslandManager::IsLoadedAllIsland() const { return m_isTemplateLoaded && m_layoutRuns == 0; }

// Destroyed copies are passed over, but a hidden home is still returned. Null means that the slot
// has no finished copy.
Island* IslandManager::GetIsland(int _id) const {
    for (const auto& ref : m_createIslandList)
        if (Island* island = ref.Get(); island && island->m_islandInfo->m_isLandID == _id) return island;
    return nullptr;
}

Island* IslandManager::GetPlayerIsland() const {
    return GetIsland(GameCommonManager::GetInstance()->GetPlayer()->GetCharaStatus()->IslandID);
}

// May pick home, even while it is hidden, and returns null when the drawn entry's island has been
// destroyed, so callers must check the result.
Island* IslandManager::GetIslandRandom() const {
    if (m_createIslandList.empty()) return nullptr;
    return m_createIslandList[static_cast<size_t>(
                                  engine::Random::Range(0, static_cast<int>(m_createIslandList.size())))]
        .Get();
}

// Nearest does not mean inside: a point far from land still gets an id. Use IsInIsland to test the
// bounds.
int IslandManager::SearchInIslandID(const glm::vec3& _pos) const {
    int best = -1;
    float bestDist = 0.0f;
    for (const auto& ref : m_createIslandList) {
        const Island* island = ref.Get();
        if (!island) continue;
        const glm::vec3 d = island->GetPosition() - _pos;
        const float dist = d.x * d.x + d.y * d.y + d.z * d.z;
        if (best < 0 || dist < bestDist) {
            best = island->m_islandInfo->m_isLandID;
            bestDist = dist;
        }
    }
    return best;
}

// Goes through the copies, so a record whose island is not made yet is left alone; it starts at 0
// anyway.
void IslandManager::ResetAllIslandEnemyNum() {
    for (const auto& ref : m_createIslandList)
        if (Island* island = ref.Get()) island->m_islandInfo->m_nowEnemyNum = 0;
}

std::string IslandManager::CreatePosWord(int _id) {
    // The cast is needed because 'A' plus an int is an int, which cannot be appended to a string.
    // Slot 0 gives "1A" and slot 24 gives "5E".
    return std::to_string(_id / GRID_SIDE + 1) + static_cast<char>('A' + _id % GRID_SIDE);
}

// False also when the slot has no island, so it cannot tell a missing island from a point outside.
bool IslandManager::IsInIsland(int _id, const glm::vec3& _pos) const {
    const Island* island = GetIsland(_id);
    return island && island->IsInLand(_pos);
}
