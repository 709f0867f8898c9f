// "StagedDeathScene" for driftblade_testbed: the real main scene, in which a run started from the title
// ends in death four seconds after its first tutorial is answered (past the crafting hint that comes
// three seconds into a run, which the game-over screen then clears), with the name, day, score, best holy
// sword and cause of death given in DRIFTBLADE_TESTBED_RUN, so that a script can shoot the game-over
// screen and what follows it (home, the ranking) without playing a whole life. Each install that
// runs it (a data folder of its own) uploads its own records. The value reads
//   NAME;DAY;CLOCK;SCORE;SWORD NAME;DESIGN;POWER,SPEED,RANGE,DURABILITY,KNOCKBACK;DEATH (0 to 3)
// and any part left out keeps the run's own.
#include "app/desktop/StagedDeathScene.h"

#include <array>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "content/scenes/MainScene.h"
#include "engine/app/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/characters/CharaBase.h"
#include "game/core/records/Item.h"
#include "game/core/save/SaveLoad.h"
#include "game/hub/GameCommonManager.h"
#include "game/screens/Network.h"

namespace app {

namespace {
std::vector<std::string> Split(const std::string& _text, char _by) {
    std::vector<std::string> parts;
    std::stringstream in(_text);
    for (std::string part; std::getline(in, part, _by);)
        parts.push_back(part);
    return parts;
}

int Number(const std::vector<std::string>& _parts, size_t _i, int _default) {
    if (_i >= _parts.size() || _parts[_i].empty()) return _default;
    return std::atoi(_parts[_i].c_str());
}

class StagedDeath : public engine::Component {
protected:
    void Start() override {
        const char* run = std::getenv("DRIFTBLADE_TESTBED_RUN");
        m_parts = Split(run ? run : "", ';');
        if (!m_parts.empty() && !m_parts[0].empty()) {
            Network::s_userName = m_parts[0];
            SaveLoad::Save(SaveLoad::SAVE_KEY::USER_NAME, m_parts[0]);
        }
    }
    void Update() override {
        GameCommonManager* hub = GameCommonManager::GetInstance();
        if (m_done || hub->IsGameOver() || hub->IsGamePause() || hub->m_startStep < 13) {
            m_runFor = 0.0f;
            return;
        }
        m_runFor += engine::Time::deltaTime;
        if (m_runFor < 4.0f) return;
        m_done = true;
        if (m_parts.size() > 6) {
            Item sword;
            sword.Setup(Item::TYPE_ITEM::WEAPON, Item::TYPE_WEAPON::SWORD_HOLY_001);
            sword.m_name = m_parts.size() > 4 && !m_parts[4].empty() ? m_parts[4] : "試しの剣";
            sword.m_holyResID = Number(m_parts, 5, 1);
            sword.m_level = 3;
            const std::vector<std::string> pote = Split(m_parts[6], ',');
            for (size_t i = 0; i < Item::POTENTIAL_KEYS.size(); ++i)
                sword.SetPotential(Item::POTENTIAL_KEYS[i], Number(pote, i, 0));
            hub->UpdateBestWeaponID(SaveLoad::SaveWeaponInfo(sword, 1, ""));
        }
        hub->m_passDay = Number(m_parts, 1, hub->m_passDay);
        hub->m_passTime = static_cast<uint32_t>(Number(m_parts, 2, static_cast<int>(hub->m_passTime)));
        hub->m_score = static_cast<float>(Number(m_parts, 3, static_cast<int>(hub->m_score)));
        hub->m_oneTimeCnt = 0.0f;
        hub->m_deathReason = static_cast<GameCommonManager::DEATH_REASON>(Number(m_parts, 7, 1) & 3);
        hub->GetPlayer()->m_isDeath = true;
        engine::Log::Info("StagedDeath: the run ends here");
    }

private:
    std::vector<std::string> m_parts;
    float m_runFor = 0.0f;
    bool m_done = false;
};
} // namespace

void RegisterStagedDeathScene() {
    engine::SceneManager::Register(
        "StagedDeathScene",
        [](engine::Scene& _scene) {
            content::BuildMainScene(_scene);
            _scene.CreateGameObject("StagedDeath")->AddComponent<StagedDeath>();
        },
        true);
}

} // namespace app
