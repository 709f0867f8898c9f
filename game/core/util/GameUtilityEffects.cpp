// Tween feedback shared by all screens: pop-in, shrink-out, image fades, camera shake, red flash
// and floating 3D texts.
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "game/core/util/GameUtility.h"
#include "game/core/util/ResourceManager.h"

namespace {

// Moves the alpha from its value at the start of the tween to _alpha. Red, green and blue are
// never written, so a colour change made meanwhile survives. Both callbacks test the reference, so
// the graphic may be destroyed while the tween runs, and naming it as target lets the tween be
// killed through it.
engine::Tween GraphicAlphaTo(engine::ui::Graphic* _g, float _alpha, float _time) {
    engine::Ref<engine::ui::Graphic> g = _g;
    return engine::Tweens::To([g] { return g ? g->color.a : 0.0f; },
                              [g](float _a) {
                                  if (g) g->color.a = _a;
                              },
                              _alpha, _time)
        .SetTarget(g.Get());
}

// The canvas-group counterpart of GraphicAlphaTo, with the same tolerance for a group destroyed
// during the tween.
engine::Tween GroupAlphaTo(engine::ui::CanvasGroup* _group, float _alpha, float _time) {
    engine::Ref<engine::ui::CanvasGroup> group = _group;
    return engine::Tweens::To([group] { return group ? group->alpha : 0.0f; },
                              [group](float _a) {
                                  if (group) group->alpha = _a;
                              },
                              _alpha, _time)
        .SetTarget(group.Get());
}

// The callbacks share ownership of the material, so it outlives its renderer if need be until the
// tween is gone. They use it without a test: _mat must not be null.
engine::Tween MaterialAlphaTo(std::shared_ptr<engine::Material> _mat, float _alpha, float _time) {
    return engine::Tweens::To([_mat] { return _mat->color.a; }, [_mat](float _a) { _mat->color.a = _a; },
                              _alpha, _time);
}

} // namespace

engine::Sequence GameUtility::Boyon(engine::GameObject* _obj, float _time, float _bigScaleRate,
                                    float _startScale, float delay, float _defaultScale) {
    if (!_obj) return {};
    engine::Transform* t = _obj->transform();
    // Read before the start scale overwrites it. A _defaultScale of 0 means "the present x scale",
    // which is then used on all three axes. If the object may still be in a scale tween, pass the
    // size explicitly, or the in-between size becomes the final one. With size 1, _time 0.2 and
    // rate 1.2 it grows to 1.2 in 0.2 s and settles at 1 in another 0.1 s.
    const float def = _defaultScale == 0.0f ? t->localScale().x : _defaultScale;
    // Applied at once, while activation waits for the delay: an object that is already active sits
    // at the start scale until then.
    t->SetLocalScale(glm::vec3(_startScale));
    if (_time <= 0.0f && delay <= 0.0f) {
        // Nothing to animate: shown at its size now rather than in the next tween step.
        _obj->SetActive(true);
        t->SetLocalScale(glm::vec3(def));
    }
    engine::Ref<engine::GameObject> obj = _obj;
    return engine::Tweens::NewSequence()
        .AppendInterval(delay)
        .AppendCallback([obj] {
            if (obj) obj->SetActive(true);
        })
        .Append(engine::DOScale(t, glm::vec3(def * _bigScaleRate), _time))
        .Append(engine::DOScale(t, glm::vec3(def), _time * 0.5f));
}

// An object that is kept stays at _endSize after it is deactivated, and nothing here restores its
// scale. To bring it back with Boyon after shrinking to 0, give _defaultScale; otherwise Boyon
// reads 0 as the normal size and the object stays invisible.
engine::Sequence GameUtility::Shun(engine::GameObject* _targetObj, float _time, float _endSize,
                                   bool _dontDestroy) {
    if (!_targetObj) return {};
    engine::Ref<engine::GameObject> obj = _targetObj;
    return engine::Tweens::NewSequence()
        .Append(engine::DOScale(_targetObj->transform(), glm::vec3(_endSize), _time))
        .AppendCallback([obj, _dontDestroy] {
            if (!obj) return;
            if (_dontDestroy)
                obj->SetActive(false);
            else
                engine::Destroy(obj.Get());
        });
}

void GameUtility::SetAlpha(engine::ui::Graphic& _graphic, float _alpha) {
    _graphic.color.a = _alpha;
}

engine::Sequence GameUtility::FadeOutInImage(engine::GameObject* _imageObj, float _time, bool _isIn,
                                             float _startOffset, float _fade) {
    engine::ui::Graphic* g = _imageObj ? _imageObj->GetComponent<engine::ui::Graphic>() : nullptr;
    if (!g) {
        engine::Log::Warn("フェードする画像がありません");
        return {};
    }
    // The starting alpha is set now, not after the offset. With _startOffset 1 and _time 1, a
    // fade-in is active but invisible for the first second and reaches _fade at 2 s; a fade-out
    // stands at _fade for that first second.
    g->color.a = _isIn ? 0.0f : _fade;
    _imageObj->SetActive(true);
    engine::Ref<engine::GameObject> obj = _imageObj;
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.AppendInterval(_startOffset)
        .Append(GraphicAlphaTo(g, _isIn ? _fade : 0.0f, _time).SetEase(engine::Ease::Linear));
    // Only a fade-out switches the object off, and only after its last step, so the whole fade is
    // seen.
    if (!_isIn)
        seq.AppendCallback([obj] {
            if (obj) obj->SetActive(false);
        });
    return seq;
}

void GameUtility::ShakeCamera(float _time, float _shakePower) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::Ref<engine::Camera> camRef = cam;
    // The tween shakes a private offset; each step adds only the offset's change to the camera's
    // shake offset, which drawing adds to the position. The follow that places the camera every
    // late step then never wipes a shake out, and two shakes add up.
    auto offset = std::make_shared<glm::vec3>(0.0f);
    auto applied = std::make_shared<glm::vec3>(0.0f);
    engine::Tweens::Shake([offset] { return *offset; },
                          [offset, applied, camRef](const glm::vec3& _v) {
                              *offset = _v;
                              // Adds the difference from the last step. If the shake goes from 0
                              // to 0.3 and then to -0.1, the steps add 0.3 and -0.4, which leaves
                              // exactly -0.1 from this shake whatever other shakes have added.
                              if (camRef) camRef->shakeOffset += _v - *applied;
                              *applied = _v;
                          },
                          _time, glm::vec3(_shakePower, _shakePower, 0.0f), 20, 90.0f, true)
        .SetTarget(cam->transform())
        // A shake killed half-way takes back what it added, so no offset is left behind.
        .OnKill([applied, camRef] {
            // Whatever this shake has added so far is held in applied, so subtracting it removes
            // this shake's share alone.
            if (camRef) camRef->shakeOffset -= *applied;
            *applied = glm::vec3(0.0f);
        });
}

// Each flash takes four times _oneTime: up to alpha 0.2, hold, down to 0, pause. Three flashes at
// 0.1 s last 1.2 s, after which the object is deactivated. The first rise starts from whatever
// alpha the graphic has.
engine::Sequence GameUtility::ShowRedFlash(engine::GameObject* _redPoly, float _oneTime, int times) {
    engine::ui::Graphic* g = _redPoly ? _redPoly->GetComponent<engine::ui::Graphic>() : nullptr;
    if (!g) return {};
    _redPoly->SetActive(true);
    engine::Ref<engine::GameObject> obj = _redPoly;
    engine::Sequence seq = engine::Tweens::NewSequence();
    for (int i = 0; i < times; ++i)
        seq.Append(GraphicAlphaTo(g, 0.2f, _oneTime))
            .AppendInterval(_oneTime)
            .Append(GraphicAlphaTo(g, 0.0f, _oneTime))
            .AppendInterval(_oneTime);
    seq.AppendCallback([obj] {
        if (obj) obj->SetActive(false);
    });
    return seq;
}

// Null when the template, its copy or one of its two components is missing, so callers must test
// the result. The returned text destroys itself after its show time; keep it in a Ref rather than
// as a bare pointer.
PopText* GameUtility::Show3DText(const std::string& _str, const glm::vec3& _pos, float _time,
                                 PopText::POPTEXT_TYPE _type, std::optional<engine::Color> _color,
                                 float _endAlpha, bool _rand, int _fontSize, engine::GameObject* _parent) {
    ResourceManager* resources = ResourceManager::Instance();
    auto tmpl = resources ? resources->GetResource<engine::Template>("Prefab/UI/FloatText") : nullptr;
    if (!tmpl) return nullptr;
    engine::GameObject* obj = engine::Instantiate(*tmpl);
    if (!obj) return nullptr;
    PopText* pop = obj->GetComponent<PopText>();
    auto* mesh = obj->GetComponentInChildren<engine::TextMesh>(true);
    if (!pop || !mesh) {
        engine::Log::Error("FloatTextのテンプレートにPopTextかTextMeshがありません");
        // The copy already exists in the scene by now, so it has to be removed before giving up.
        engine::Destroy(obj);
        return nullptr;
    }
    // Overwrites the template's size on every call, including with the default of 0.
    mesh->fontSize = _fontSize;
    mesh->text = _str;
    pop->Show(_pos, _time, _type, _color, _endAlpha, _rand);
    // Attached only after Show has placed the text, so _pos is taken as given and not relative to
    // the parent.
    if (_parent) obj->transform()->SetParent(_parent->transform(), true);
    mesh->sortingOrder = 100;
    return pop;
}

// Two pulses of 1.5 s each, 3 s in all. Unlike ShowRedFlash it neither activates nor deactivates
// the object, so the caller must have it active beforehand; it ends active with alpha 0.
void GameUtility::ShowRedAlert(engine::GameObject* _redPoly) {
    engine::ui::Graphic* g = _redPoly ? _redPoly->GetComponent<engine::ui::Graphic>() : nullptr;
    if (!g) return;
    engine::Sequence seq = engine::Tweens::NewSequence();
    for (int i = 0; i < 2; ++i)
        seq.Append(GraphicAlphaTo(g, 0.2f, 0.5f))
            .AppendInterval(0.5f)
            .Append(GraphicAlphaTo(g, 0.0f, 0.5f))
            .AppendCallback([] {});
}

void GameUtility::ShowTalkText(const std::string& _resName, const std::string& /*_text*/, float /*_time*/) {
    // The talk template carries no text widget, so nothing is shown.
    engine::Log::Info("ShowTalkText: テキストがありません " + _resName);
}

void GameUtility::Show3DArrow(engine::GameObject* _arrow, bool _isFall) {
    if (!_arrow) return;
    engine::Transform* t = _arrow->transform();
    // The resting scale and position are taken before either is changed, because the animation
    // ends on them. Call this only while the arrow is at rest, or a half-way value becomes its new
    // resting place or size.
    const glm::vec3 scale = t->localScale();
    const glm::vec3 pos = t->localPosition();
    engine::Sequence seq = engine::Tweens::NewSequence();
    if (_isFall) {
        // Starts 50 units above its place and drops onto it in 0.5 s; the other branch grows the
        // arrow in place over the same time.
        t->SetLocalPosition(pos + glm::vec3(0.0f, 50.0f, 0.0f));
        seq.Append(engine::DOLocalMove(t, pos, 0.5f));
    } else {
        t->SetLocalScale(glm::vec3(0.01f));
        seq.Append(engine::DOScale(t, scale, 0.5f));
    }
    // Joined to the drop or growth, so the arrow makes three full turns (1080 degrees) in that
    // half second; FastBeyond360 keeps the turns from being cut to the shortest angle. It then
    // shrinks to 0 in 0.2 s, and a zero-length step puts the scale back, so the arrow is full size
    // again at about 0.7 s.
    seq.Join(engine::DOLocalRotate(t, glm::vec3(0.0f, 1080.0f, 0.0f), 0.5f, engine::RotateMode::FastBeyond360)
                 .SetRelative())
        .Append(engine::DOScale(t, glm::vec3(0.0f), 0.2f))
        .Append(engine::DOScale(t, scale, 0.0f));
}

void GameUtility::SetButtonActive(engine::GameObject* _buttonObj) {
    if (!_buttonObj) return;
    // Takes effect at once, so the button can be pressed while it is still brightening and
    // bouncing.
    if (auto* s = _buttonObj->GetComponent<engine::ui::Selectable>()) s->interactable = true;
    if (auto* group = _buttonObj->GetComponent<engine::ui::CanvasGroup>()) GroupAlphaTo(group, 1.0f, 0.1f);
    engine::Transform* t = _buttonObj->transform();
    // The bounce returns to the scale found at this moment: a button of scale 1 goes to 1.2 in 0.2
    // s and back to 1 in 0.1 s.
    const glm::vec3 scale = t->localScale();
    engine::Tweens::NewSequence()
        .Append(engine::DOScale(t, scale * 1.2f, 0.2f))
        .Append(engine::DOScale(t, scale, 0.1f));
}

// The button stays in the scene, dimmed to half alpha when it has a canvas group; there is no
// bounce, so its scale is left alone.
void GameUtility::SetButtonDeActive(engine::GameObject* _buttonObj) {
    if (!_buttonObj) return;
    if (auto* s = _buttonObj->GetComponent<engine::ui::Selectable>()) s->interactable = false;
    if (auto* group = _buttonObj->GetComponent<engine::ui::CanvasGroup>()) GroupAlphaTo(group, 0.5f, 0.1f);
}

// Starts from the present alpha and leaves the object's active state alone, so a faded-out object
// remains active and a fade-in needs one that is already active.
void GameUtility::FadeOutInSprite(engine::GameObject* _obj, float _time, bool _isIn) {
    if (auto* g = _obj ? _obj->GetComponent<engine::ui::Graphic>() : nullptr)
        GraphicAlphaTo(g, _isIn ? 1.0f : 0.0f, _time);
}

void GameUtility::FadeOutInObject(engine::GameObject* _obj, float _time, bool _isIn) {
    auto* r = _obj ? _obj->GetComponent<engine::Renderer>() : nullptr;
    // MaterialAlphaTo doesn't test its material, so a renderer without one has to be turned away
    // here.
    if (!r || !r->sharedMaterial()) return;
    MaterialAlphaTo(r->material(), _isIn ? 1.0f : 0.0f, _time);
}
