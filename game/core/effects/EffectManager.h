#pragma once
// Particle effects from a fixed set of templates, placed relative to a target and removed after a
// lifetime, with a live count per kind so callers can refuse a second copy. Also blinks an
// object's material colour as hit feedback.
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"
#include "engine/tween/Tween.h"

class EffectManager : public engine::Component {
public:
    enum class PARTICLE {
        LEFT_SLASH,
        CLAW_ATTACK,
        BLUE_GURUGURU,
        GREEN_GROW,
        ORANGE_HIT,
        ENEMY_DEATH,
        MUSHROOM_MISC,
        HOLY_LIGHT,
        FIRE_WAVE,
        FIRE_ROTATE,
        KAN_HIT,
        HOLY_LIGHT_SIMPLE,
        LEFT_BLUE_SLASH,
        WHITE_HIT,
        HOLY_LIGHT_UPDOWN,
        HOLY_LIGHT_UPDOWN_GREEN_FAST,
        TORNADO,
        FIRE_BIRD,
        STAMP_EFFECT,
        ITEM_EFFECT_NORMAL,
        ITEM_EFFECT_RARE,
        NUM
    };
    static constexpr int PARTICLE_NUM = static_cast<int>(PARTICLE::NUM);

    // The scene's effect service (the one that woke last), or none.
    static EffectManager* Instance();

    // The removal sequence, or an empty handle when refused.
    static engine::Sequence PlayEffectNew(engine::GameObject* _target, PARTICLE _kind,
                                          std::optional<glm::vec3> _margin = std::nullopt,
                                          std::optional<glm::vec3> _dirVec = std::nullopt,
                                          bool _isSetChild = false,
                                          std::optional<glm::vec3> _scaleVec = std::nullopt,
                                          float _destroyTime = 1.0f, bool _isSmallEnd = false,
                                          bool _realTimeSmall = false, bool _isUniq = false);
    static engine::ParticleSystem* PlayEffectNoneTime(engine::GameObject* _parent, PARTICLE _kind,
                                                      std::optional<glm::vec3> _margin = std::nullopt,
                                                      std::optional<glm::vec3> _dirVec = std::nullopt,
                                                      std::optional<glm::vec3> _scaleVec = std::nullopt,
                                                      bool _isUniq = false);
    static void PlayEffectNewScale(const glm::vec3& _startPos, PARTICLE _kind, const glm::vec3& _startScale,
                                   const glm::vec3& _endScale, float _scaleTime, float _destroyTime);
    static void PlayCureEffect(engine::GameObject* _target, PARTICLE _kind);
    // Never removed and not counted.
    static engine::GameObject* PlayEffectNew_loop(engine::GameObject* _target, PARTICLE _kind,
                                                  const glm::vec3& _margin, float _scaleRate,
                                                  bool _isSetChild);
    // Moved from _from to _to over _time, then optionally parented to _target; not counted.
    static void PlayEffectMove(PARTICLE _kind, const glm::vec3& _from, const glm::vec3& _to, float _time,
                               engine::GameObject* _target, float _destroyTime);

    static void flashObjct(engine::Component* _behaviour, engine::GameObject* _obj, int _num, float _margine,
                           std::optional<engine::Color> _col = std::nullopt);
    static void stopFlashObject(engine::Component* _behaviour);

    static int RefCount(PARTICLE _kind);

    // One template per PARTICLE, set when the scene is assembled; an empty slot shows nothing.
    std::vector<std::shared_ptr<const engine::Template>> particles;

    static std::array<int, PARTICLE_NUM> m_refCnt;
    static bool s_stopCol;
    static void ResetStatics();

protected:
    void Awake() override;

private:
    static engine::GameObject* Place(engine::GameObject* _target, PARTICLE _kind,
                                     std::optional<glm::vec3> _margin, std::optional<glm::vec3> _dirVec,
                                     std::optional<glm::vec3> _scaleVec, bool _isUniq);
    static engine::GameObject* Spawn(PARTICLE _kind);
    static void Release(PARTICLE _kind);
    static engine::Routine FlashCol(engine::Ref<engine::GameObject> _obj, int _num, float _margine,
                                    engine::Color _col);
};
