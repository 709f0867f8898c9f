/*
 * Copies effect templates into the scene, places them and lets tween sequences end them. m_refCnt
 * counts running effects per kind: Place and PlayEffectNewScale raise it, and Release lowers it
 * when a timed sequence finishes. Unique requests are refused while their kind's count is above
 * zero. The loop and move variants stay outside this count. Separately, flash coroutines tint an
 * object's material and share one stop flag.
 */
#include "game/core/effects/EffectManager.h"

#include "engine/core/Statics.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioManager.h"

std::array<int, EffectManager::PARTICLE_NUM> EffectManager::m_refCnt{};
bool EffectManager::s_stopCol = true;

namespace {
engine::Ref<EffectManager> s_instance;
} // namespace

// Counts, stop flag and cached instance go together; a leftover count would block unique effects
// of that kind.
void EffectManager::ResetStatics() {
    m_refCnt.fill(0);
    s_stopCol = true;
    s_instance.Reset();
}
ENGINE_RESET_STATICS([] { EffectManager::ResetStatics(); });

// Searches the scene when no instance is cached, so effects can be requested before Awake has run.
EffectManager* EffectManager::Instance() {
    if (!s_instance) {
        engine::Scene* scene = engine::Scene::Current();
        if (scene) s_instance = scene->FindObjectOfType<EffectManager>(true);
    }
    return s_instance.Get();
}

void EffectManager::Awake() {
    s_instance = this;
}

int EffectManager::RefCount(PARTICLE _kind) {
    const int i = static_cast<int>(_kind);
    return i >= 0 && i < PARTICLE_NUM ? m_refCnt[static_cast<size_t>(i)] : 0;
}

// Stops at zero, so a sequence finishing after ResetStatics cannot make the count negative. The
// index is not checked here: the sequences pass a kind that Spawn has already accepted.
void EffectManager::Release(PARTICLE _kind) {
    int& cnt = m_refCnt[static_cast<size_t>(_kind)];
    if (cnt > 0) --cnt;
}

engine::GameObject* EffectManager::Spawn(PARTICLE _kind) {
    const int i = static_cast<int>(_kind);
    EffectManager* self = Instance();
    // The order matters: the range and the manager are checked before the template list is read,
    // and its size before the slot, since the list may be shorter than PARTICLE_NUM.
    if (i < 0 || i >= PARTICLE_NUM || !self || static_cast<size_t>(i) >= self->particles.size() ||
        !self->particles[static_cast<size_t>(i)]) {
        engine::Log::Warn("エフェクトのテンプレートがありません " + std::to_string(i));
        return nullptr;
    }
    return engine::Instantiate(*self->particles[static_cast<size_t>(i)]);
}

engine::GameObject* EffectManager::Place(engine::GameObject* _target, PARTICLE _kind,
                                         std::optional<glm::vec3> _margin, std::optional<glm::vec3> _dirVec,
                                         std::optional<glm::vec3> _scaleVec, bool _isUniq) {
    if (!_target) {
        engine::Log::Warn("エフェクトの対象がありません");
        return nullptr;
    }
    // Checked before Spawn, so a refused request creates no copy. The caller gets null, just as
    // for a missing template.
    if (_isUniq && RefCount(_kind) > 0) return nullptr;
    engine::GameObject* effect = Spawn(_kind);
    if (!effect) return nullptr;
    ++m_refCnt[static_cast<size_t>(_kind)];
    engine::Transform* t = effect->transform();
    // Read before the rotation is overwritten, so the template's own angles can be put back when
    // no direction is given.
    const glm::vec3 templateEuler = t->eulerAngles();
    t->SetPosition(_target->transform()->position() + _margin.value_or(glm::vec3(0.0f)));
    t->SetRotation(_target->transform()->rotation());
    t->SetEulerAngles(_dirVec.value_or(templateEuler));
    // Multiplies the template's scale per axis instead of replacing it: 2 with a factor of 1.5
    // becomes 3.
    t->SetLocalScale(t->localScale() * _scaleVec.value_or(glm::vec3(1.0f)));
    return effect;
}

// Places the effect and gives it one of three endings: vanish after the time, shrink over the
// whole time, or shrink at the end. Each ending releases the count that Place took. An empty
// sequence comes back when nothing was placed.
engine::Sequence EffectManager::PlayEffectNew(engine::GameObject* _target, PARTICLE _kind,
                                              std::optional<glm::vec3> _margin,
                                              std::optional<glm::vec3> _dirVec, bool _isSetChild,
                                              std::optional<glm::vec3> _scaleVec, float _destroyTime,
                                              bool _isSmallEnd, bool _realTimeSmall, bool _isUniq) {
    engine::GameObject* effect = Place(_target, _kind, _margin, _dirVec, _scaleVec, _isUniq);
    if (!effect) return {};
    if (_destroyTime <= 0.0f) _destroyTime = 1.0f;
    if (_isSetChild) effect->transform()->SetParent(_target->transform(), true);

    // The callbacks run later and hold a Ref instead of a raw pointer, because the effect may be
    // gone by then, for example together with its parent.
    engine::Ref<engine::GameObject> ref = effect;
    engine::Sequence seq = engine::Tweens::NewSequence();
    if (!_isSmallEnd) {
        seq.AppendInterval(_destroyTime).AppendCallback([ref, _kind] {
            engine::Destroy(ref.Get());
            Release(_kind);
        });
    } else if (_realTimeSmall) {
        seq.Append(engine::DOScale(effect->transform(), 0.0f, _destroyTime)).AppendCallback([ref, _kind] {
            engine::Destroy(ref.Get());
            Release(_kind);
        });
    } else {
        const float destroyTime = _destroyTime;
        // A time of 3 waits 2.8 s and shrinks for 0.2 s, releasing the count at 3 s. Below 0.2 the
        // wait is zero, but the shrink still takes its full 0.2 s.
        seq.AppendInterval(std::max(0.0f, _destroyTime - 0.2f))
            .Append(engine::DOScale(effect->transform(), 0.0f, 0.2f))
            .AppendCallback([ref, _kind, destroyTime] {
                Release(_kind);
                engine::Destroy(ref.Get(), destroyTime);
            });
    }
    return seq;
}

// Sets no timer: the effect stays with its parent, and its kind stays counted until Release is
// called for it. A null result can also mean that the placed effect has no particle system.
engine::ParticleSystem* EffectManager::PlayEffectNoneTime(engine::GameObject* _parent, PARTICLE _kind,
                                                          std::optional<glm::vec3> _margin,
                                                          std::optional<glm::vec3> _dirVec,
                                                          std::optional<glm::vec3> _scaleVec, bool _isUniq) {
    engine::GameObject* effect = Place(_parent, _kind, _margin, _dirVec, _scaleVec, _isUniq);
    if (!effect) return nullptr;
    effect->transform()->SetParent(_parent->transform(), true);
    return effect->GetComponentInChildren<engine::ParticleSystem>(true);
}

void EffectManager::PlayEffectNewScale(const glm::vec3& _startPos, PARTICLE _kind,
                                       const glm::vec3& _startScale, const glm::vec3& _endScale,
                                       float _scaleTime, float _destroyTime) {
    // This variant is unique without being asked: any counted effect of the same kind blocks it.
    if (RefCount(_kind) > 0) return;
    engine::GameObject* effect = Spawn(_kind);
    if (!effect) return;
    ++m_refCnt[static_cast<size_t>(_kind)];
    engine::Transform* t = effect->transform();
    t->SetLocalScale(_startScale);
    t->SetPosition(_startPos);
    // The life includes the scaling: with _scaleTime 0.5 and _destroyTime 2 the effect holds its
    // final size for 1.5 s. If scaling takes longer than the life, the effect ends as soon as
    // scaling does.
    const float life = _destroyTime <= 0.0f ? 1.0f : _destroyTime;
    engine::Ref<engine::GameObject> ref = effect;
    engine::Tweens::NewSequence()
        .Append(engine::DOScale(t, _endScale, _scaleTime))
        .AppendInterval(std::max(0.0f, life - _scaleTime))
        .AppendCallback([ref, _kind] {
            engine::Destroy(ref.Get());
            Release(_kind);
        });
}

// Attaches the effect to the target from 2 units below it, at 1.5 times the template's scale, for
// 3 s with the short shrink at the end. The sound is requested even if no effect could be placed.
void EffectManager::PlayCureEffect(engine::GameObject* _target, PARTICLE _kind) {
    PlayEffectNew(_target, _kind, glm::vec3(0.0f, -2.0f, 0.0f), glm::vec3(270.0f, 0.0f, 0.0f), true,
                  glm::vec3(1.5f), 3.0f, true, false, false);
    AudioManager* audio = AudioManager::Instance();
    engine::Camera* cam = engine::Camera::main();
    if (audio)
        audio->PlaySE(cam ? cam->transform()->position() : glm::vec3(0.0f), AudioManager::ID_SE::CURE, 1.0f,
                      0.5f);
}

// Neither counted nor timed, so ending the effect is up to whoever receives the returned object. A
// null target returns null without the warning that Place logs.
engine::GameObject* EffectManager::PlayEffectNew_loop(engine::GameObject* _target, PARTICLE _kind,
                                                      const glm::vec3& _margin, float _scaleRate,
                                                      bool _isSetChild) {
    if (!_target) return nullptr;
    engine::GameObject* effect = Spawn(_kind);
    if (!effect) return nullptr;
    engine::Transform* t = effect->transform();
    const glm::vec3 euler = t->eulerAngles();
    t->SetPosition(_target->transform()->position() + _margin);
    t->SetEulerAngles(euler);
    t->SetLocalScale(t->localScale() * _scaleRate);
    if (_isSetChild) t->SetParent(_target->transform(), true);
    return effect;
}

// Moves at constant speed, then stays for its life: with _time 1 and _destroyTime 2 it is removed
// about 3 s after the start.
void EffectManager::PlayEffectMove(PARTICLE _kind, const glm::vec3& _from, const glm::vec3& _to, float _time,
                                   engine::GameObject* _target, float _destroyTime) {
    engine::GameObject* effect = Spawn(_kind);
    if (!effect) return;
    effect->transform()->SetPosition(_from);
    engine::Ref<engine::GameObject> ref = effect;
    engine::Ref<engine::GameObject> target = _target;
    const float life = _destroyTime > 0.0f ? _destroyTime : 1.0f;
    engine::Tweens::NewSequence()
        .Append(engine::DOMove(effect->transform(), _to, _time).SetEase(engine::Ease::Linear))
        .AppendCallback([ref, target, life] {
            if (!ref) return;
            // The target may have disappeared during the flight; the effect then stays unparented
            // at the end point.
            if (target) {
                ref->transform()->SetParent(target->transform(), true);
                ref->transform()->SetLocalEulerAngles(glm::vec3(0.0f));
            }
            engine::Destroy(ref.Get(), life);
        });
}

void EffectManager::flashObjct(engine::Component* _behaviour, engine::GameObject* _obj, int _num,
                               float _margine, std::optional<engine::Color> _col) {
    // The flag is shared, so a new flash also withdraws a stop that running flashes have not yet
    // noticed. This happens even when the arguments are null.
    s_stopCol = false;
    if (!_behaviour || !_obj) return;
    _behaviour->StartCoroutine(FlashCol(engine::Ref<engine::GameObject>(_obj), _num, _margine,
                                        _col.value_or(engine::Color(0.8f, 0.5f, 0.5f, 0.7f))));
}

// Stops the flashes of all objects, not just one. Each routine notices at the start of its next
// cycle, after white has been restored, so a stop does not leave the tint behind.
void EffectManager::stopFlashObject(engine::Component* /*_behaviour*/) {
    s_stopCol = true;
}

engine::Routine EffectManager::FlashCol(engine::Ref<engine::GameObject> _obj, int _num, float _margine,
                                        engine::Color _col) {
    if (!_obj) co_return;
    std::shared_ptr<engine::Material> mat;
    for (engine::Transform* child : _obj->transform()->children()) {
        auto* renderer = child->gameObject()->GetComponent<engine::Renderer>();
        if (!renderer || !renderer->sharedMaterial()) continue;
        std::shared_ptr<engine::Material> m = renderer->material();
        // The search ends at the first material without a main texture, and the last textured one
        // before it is used. If the first material found has no texture, nothing flashes.
        if (!m->mainTexture) break;
        mat = m;
    }
    if (!mat) co_return;
    // One cycle is _margine tinted and _margine white, so 3 flashes at 0.1 take about 0.6 s.
    for (int i = 0; i < _num; ++i) {
        if (s_stopCol) co_return;
        mat->SetColor("_Color", _col);
        co_await engine::Wait(_margine);
        mat->SetColor("_Color", engine::colors::white);
        co_await engine::Wait(_margine);
    }
}
