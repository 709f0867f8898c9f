#pragma once
// The player's survival loop and movement: follows the island under the player, drains hunger
// from the food stock or the meter, raises tiredness at night and lowers it by day, drives the heart
// and drain figure over the head, raises and ends the hunger alarm, starves the player at an empty
// meter, moves and turns from the arrow keys or the stick, attacks by itself near an enemy and
// cancels an attack into a roll when steered inside the hit window.
#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "game/core/base/ObjectBase.h"
#include "game/core/ui/FollowUI.h"

class CharaBase;
class CharaStatus;
class EnemyAI;
class GageManager;
class IslandManager;
class Joystick;
class Item;

class PlayerController : public ObjectBase {
public:
    static constexpr const char* TEXT_HUNGRY = "お腹が減って死にそうだ！\n急いで何か食べなくては";
    // Squared distance under which a standing player attacks the nearest enemy by itself.
    static constexpr float AUTO_ATTACK_SQR = 25.0f;

    // Run start: the same resets as the start step, without taking references.
    void Init();
    // Pays hunger: a share of the meter, negative to drain; the food stock pays first.
    void SubSTA(float _per);
    // Tiredness step; every half second also refreshes the drain figure and returns it.
    float SubTRD(float _per);
    // Turning and movement from input; true while the player moves or tries to.
    bool CheckMove(bool _notStateCheck);
    void Attack();
    void CheckRolling();
    void SetFollowUI();
    void ShowFollowUI();
    void HideFollowUI();
    // The automatic attack's squared reach with that item equipped (none: the bare reach).
    static float AutoAttackLimit(const Item* _equip);
    // The nearest enemy on the player's island within that reach and not caught in a pitfall.
    const EnemyAI* FindAutoAttackTarget() const;

    engine::Ref<Joystick> _joystick;    // scene
    engine::Ref<FollowUI> m_followGage; // scene
    engine::Ref<CharaBase> m_charaBase;
    engine::Ref<CharaStatus> m_charaStatusRef;
    float minMove = 0.0f; // scene
    engine::Ref<GageManager> m_gageManager;
    bool m_isStaZero = false;
    bool m_isStaUnder80per = false;
    int islandID_old = -1;
    int islandID_now = 0;
    engine::Ref<IslandManager> m_islandManager;
    float subTRDrate = 0.0f;
    float heartSize = 1.0f;
    float subRateCnt = 0.0f;
    int colorIdx = 0;
    float oneTime = 0.5f;
    bool isPlus = true;

protected:
    void Start() override;
    void Update() override;

private:
    glm::vec2 ReadInput() const;
    void TrackIsland();
    void UpdateHeart(float _subTRD, float _dt);
    void UpdateHungerAlarm();
    void AutoAttack();
    void RefreshMeterFlags();
};
