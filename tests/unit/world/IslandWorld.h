/*
 * Builds a small world in which island code can run without real assets. The constructor registers
 * template builders under the paths the island code loads from, then puts an IslandManager on the
 * hub and gives it its spacing, origin and UI nodes. From there a test either calls LayOut to have
 * the manager create islands from those templates, or appends islands of its own to
 * m_createIslandList. Both ways share the one manager, reached through the islands pointer.
 */
#pragma once
// The island service on the hub's small scene, with island templates of its own: a flat ground
// tagged "EARTH", a centre mark, one gate and, on home, the house. Each template sits at a known
// position offset so the rule can be read off the copies.
#include <memory>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Node.h"
#include "game/items/SwordStone.h"
#include "game/world/HomeManager.h"
#include "game/world/IslandManager.h"
#include "game/world/WarpSystem.h"
#include "unit/hub/GameCommonManagerFixture.h"

class IslandWorld : public HubWorld {
public:
    // Public, like kOrigin, so that tests can work out expected positions from the same values the
    // manager is given.
    static constexpr int kPitch = -70;
    static inline const glm::vec2 kOrigin{140.0f, -140.0f};

    // Frames last 0.1 s, so five of them make up half a second.
    IslandWorld() : HubWorld(0.1f) {
        for (int i = 0; i < IslandManager::MODEL_TYPE_NUM; ++i)
            Provide(IslandManager::ISLAND_TEMPLATE_PATHS[static_cast<size_t>(i)], IslandTemplate(i, false));
        // Model -1 stands for home and gives it a position offset of (0, 0).
        Provide(IslandManager::HOME_TEMPLATE_PATH, IslandTemplate(-1, true));
        Provide(Island::SWORD_STONE_PATH, [](engine::Scene& _s, engine::Transform* _parent) {
            engine::GameObject* root = _s.CreateGameObject("SwordStone", _parent);
            engine::GameObject* rest = _s.CreateGameObject("SwordPos", root->transform());
            rest->transform()->SetLocalPosition(glm::vec3(0.0f, 0.5f, 0.0f));
            // The resting place is a child 0.5 above the root, so it follows the pedestal wherever
            // that is put.
            root->AddComponent<SwordStone>()->m_swordObj = rest;
            return root;
        });

        islands = hub->gameObject()->AddComponent<IslandManager>();
        hub->m_islandManager = islands;
        islands->ISLAND_SIZE = kPitch;
        islands->OFFSET_ISLANDPOS = kOrigin;
        using engine::ui::Node;
        // Both panels start hidden.
        islands->m_itemLandUI = Node(world.canvas, "ItemLandUI").Active(false).go();
        islands->m_monsterLandUI = Node(world.canvas, "MonsterLandUI").Active(false).go();
        islands->m_swordImage = Node(world.canvas, "SwordImage").Image().Get<engine::ui::Image>();
        islands->m_holyText = Node(world.canvas, "HolyText").Text("").Get<engine::ui::Text>();
        islands->m_islandSwrodNameText = Node(world.canvas, "NameText").Text("").Get<engine::ui::Text>();
        islands->m_islandInfoTotalScoreText = Node(world.canvas, "ScoreText2").Text("").Get<engine::ui::Text>();
    }

    // The position offset of model type m (-1 home).
    static glm::vec2 PosOffset(int _model) { return {static_cast<float>(_model + 1), -0.5f * static_cast<float>(_model + 1)}; }

    // Runs the layout routine to its end (templates loaded first).
    bool LayOut(int _maxFrames = 400) {
        islands->LoadIslandTemplate();
        islands->ReCreateIslands();
        // At 0.1 s a frame, the default limit of 400 allows 40 s of game time. Check the result
        // before reading the islands.
        return world.host.RunUntil([this] { return islands->IsLoadedAllIsland(); }, _maxFrames);
    }

    std::vector<int> CreatedIDs() const {
        std::vector<int> ids;
        // Ids come in list order. Destroyed islands are skipped, and the others must already have
        // their m_islandInfo.
        for (const auto& ref : islands->m_createIslandList)
            if (ref) ids.push_back(ref->m_islandInfo->m_isLandID);
        return ids;
    }

    void PlacePlayer(const glm::vec3& _pos) { hub->Player->transform()->SetPosition(_pos); }

    // Not owned here: the component belongs to the hub's game object.
    IslandManager* islands = nullptr;

private:
    void Provide(const std::string& _path, engine::TemplateBuilder _build) {
        // Registering a path again replaces its earlier template.
        world.resources->m_objResources[_path] = std::make_shared<engine::Template>(engine::Template{_path, std::move(_build)});
    }

    static engine::TemplateBuilder IslandTemplate(int _model, bool _home) {
        // Captured by value, because the builder runs after this function has returned.
        return [_model, _home](engine::Scene& _s, engine::Transform* _parent) {
            engine::GameObject* root = _s.CreateGameObject(_home ? "Home" : "Island" + std::to_string(_model), _parent);
            Island* island = root->AddComponent<Island>();
            // Differs for each model, so a copy's position tells its template: model 2 gives (3,
            // -1.5).
            island->m_posOffset = PosOffset(_model);
            // Kept squared because IsInLand compares squared distances: 14 units out is 196 and
            // inside, 15 is 225 and already outside.
            island->m_innterDistance = 15.0f * 15.0f;
            island->m_itemFallSize = 20.0f;
            engine::GameObject* ground = _s.CreateGameObject("Ground", root->transform());
            ground->tag = "EARTH";
            ground->transform()->SetLocalPosition(glm::vec3(0.0f, -0.5f, 0.0f));
            ground->AddComponent<engine::BoxCollider>(glm::vec3(40.0f, 1.0f, 40.0f));
            engine::GameObject* mark = _s.CreateGameObject("CenterMark", root->transform());
            island->m_centerMarkObj = mark;
            engine::GameObject* gates = _s.CreateGameObject("Gates", root->transform());
            _s.CreateGameObject("Gate_UP", gates->transform())->AddComponent<WarpSystem>()->m_dir =
                WarpSystem::DIR_WARP_SYSTEM::UP;
            // No direction is set here, so this gate keeps WarpSystem's default.
            _s.CreateGameObject("Gate_LEFT", gates->transform())->AddComponent<WarpSystem>();
            if (_home) _s.CreateGameObject("House_01", root->transform())->AddComponent<HomeManager>();
            return root;
        };
    }
};
