#pragma once
// The house on the home island: entering pauses the game behind the house buttons, the meat
// rations are kept here, and sleeping (allowed once the player has eaten) starts the night.
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

class HomeManager : public engine::Component {
public:
    static constexpr const char* TUTORIAL_HOME = "Prefab/UI/Tutorial_home";
    static constexpr float ENTER_MOVE_TIME = 0.2f;
    static constexpr float ENTER_WAIT = 0.5f;

    // Run start: outside the house, no rations, the game resumed.
    void Init();
    void ExitHome();
    void IncHomeMeats(int _num);
    void DecHomeMeats(int _num);
    void UpdateHomeMeatusNumText();
    // The pick-up of a home meat counts it directly; this refreshes the texts.
    void UpdateHomeMeatsText() { UpdateHomeMeatusNumText(); }
    bool IsEntering() const { return m_enterRoutine.IsRunning(); }

    void OnTriggerEnter(engine::Collider* _other) override;

    bool m_isInHouse = false;
    int m_remainHomeMeats = 0;
    engine::Ref<engine::ui::Text> m_remainHomeMeatsText;
    engine::Ref<engine::GameObject> m_helpObject;
    bool m_canSleep = false;

protected:
    void Start() override;

private:
    engine::Routine EnterHomeCol();

    engine::RoutineHandle m_enterRoutine;
    engine::Sequence m_exitSequence;
};
