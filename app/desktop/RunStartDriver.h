#pragma once
// A testbed scene's driver: plays a run start the way a player does (the start, then the first
// tutorial's OK), then hands every later frame to AfterRunStart, from step 2 on.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/hub/GameCommonManager.h"

namespace app {

class RunStartDriver : public engine::Component {
protected:
    void Update() override {
        GameCommonManager* hub = GameCommonManager::GetInstance();
        if (!hub) return;
        if (m_step == 0) {
            if (engine::Time::frameCount < 3) return;
            hub->StartGame();
            m_step = 1;
        } else if (m_step == 1) {
            if (hub->m_startStep < 13 || !Press("Canvas/Tutorial_HP/OK")) return;
            m_at = engine::Time::time;
            m_step = 2;
        } else {
            AfterRunStart(hub);
        }
    }
    virtual void AfterRunStart(GameCommonManager* hub) = 0;

    // Presses the button at that path as a tap would; false while it is missing.
    bool Press(const char* _path) const {
        engine::GameObject* obj = scene()->Find(_path);
        auto* button = obj ? obj->GetComponent<engine::ui::Button>() : nullptr;
        if (!button) return false;
        button->Press();
        return true;
    }

    int m_step = 0;
    float m_at = 0.0f;
};

} // namespace app
