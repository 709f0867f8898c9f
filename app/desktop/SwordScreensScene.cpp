#include "app/desktop/SwordScreensScene.h"

#include "content/scenes/MainScene.h"
#include "engine/app/SceneManager.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/core/base/HubLinks.h"
#include "game/hub/GameCommonManager.h"
#include "game/items/WordCreateLayer.h"
#include "game/items/WordObj.h"

namespace app {

namespace {

// Plays a run start the way a player does, then shows one of the screens.
class SwordScreensDriver : public engine::Component {
public:
    enum class Show { WORDS, LIST, PEDESTAL };
    Show m_show = Show::WORDS;

protected:
    void Update() override {
        GameCommonManager* hub = GameCommonManager::GetInstance();
        if (!hub) return;
        switch (m_step) {
        case 0:
            if (engine::Time::frameCount < 3) return;
            hub->StartGame();
            m_step = 1;
            return;
        case 1:
            if (hub->m_startStep < 13 || !Press("Canvas/Tutorial_HP/OK")) return;
            m_at = engine::Time::time;
            m_step = 2;
            return;
        case 2:
            if (engine::Time::time - m_at < 0.5f) return;
            hub->Pause();
            HubLinks::OpenWordCreateLayer(nullptr);
            m_step = 3;
            return;
        case 3:
            if (!Press("Canvas/GeneralPopup/OK")) return;
            m_at = engine::Time::time;
            m_step = 4;
            return;
        case 4:
            if (engine::Time::time - m_at < 0.5f) return;
            PlaceWords(*hub->m_wordCreateLayer);
            m_step = 5;
            return;
        default:
            return;
        }
    }

private:
    bool Press(const char* _path) const {
        engine::GameObject* obj = scene()->Find(_path);
        auto* button = obj ? obj->GetComponent<engine::ui::Button>() : nullptr;
        if (!button || !obj->activeInHierarchy()) return false;
        button->Press();
        return true;
    }

    // What a drag onto a slot leaves: the tile picked up, over the anchor, let go.
    static void PlaceWords(WordCreateLayer& _game) {
        const int slots[] = {0, 1, 3};
        for (int slot : slots) {
            if (_game.m_wordObjList.empty()) return;
            WordObj* tile = _game.m_wordObjList.back().Get();
            _game.OnClick_WordObj(tile);
            tile->transform()->SetLocalPosition(
                _game.m_setPos[static_cast<size_t>(slot)]->transform()->localPosition());
            _game.OnRelease_WordObj();
        }
    }

    int m_step = 0;
    float m_at = 0.0f;
};

void Build(engine::Scene& _scene, SwordScreensDriver::Show _show) {
    content::BuildMainScene(_scene);
    _scene.CreateGameObject("SwordScreensDriver")->AddComponent<SwordScreensDriver>()->m_show = _show;
}

} // namespace

void RegisterSwordScreensScenes() {
    using Show = SwordScreensDriver::Show;
    engine::SceneManager::Register(
        kWordGameSceneName, [](engine::Scene& _s) { Build(_s, Show::WORDS); }, true);
    engine::SceneManager::Register(
        kSwordListSceneName, [](engine::Scene& _s) { Build(_s, Show::LIST); }, true);
    engine::SceneManager::Register(
        kPedestalSceneName, [](engine::Scene& _s) { Build(_s, Show::PEDESTAL); }, true);
}

} // namespace app
