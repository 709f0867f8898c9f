/*
 * Places a text in the world, turns it to the camera and starts tweens that run side by side. One
 * sequence fades the text and finally destroys the object; the others move it according to the
 * type. The motions last _time, the fades with their pause twice that. Since a call ends in
 * destruction, an instance serves for one text.
 */
#include "game/core/ui/PopText.h"

#include <memory>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void PopText::Show(const glm::vec3& _pos, float _time, POPTEXT_TYPE _type,
                   std::optional<engine::Color> _color, float _endAlpha, bool _rand) {
    engine::Transform* t = transform();
    glm::vec3 pos = _pos;
    // Shifts the text by up to 1 on x and z, so texts shown at the same spot spread out.
    if (_rand) {
        pos.x += engine::Random::Range(-1.0f, 1.0f);
        pos.z += engine::Random::Range(-1.0f, 1.0f);
    }
    t->SetPosition(pos);
    if (engine::Camera* cam = engine::Camera::main()) {
        t->LookAt(cam->transform()->position());
        // Looking at the camera shows the glyphs' back; half a turn makes them readable.
        t->Rotate(glm::vec3(0.0f, -180.0f, 0.0f));
    }

    // The mesh may sit on the object itself or on a child. Without one the sequence still runs, so
    // the object is still destroyed on time.
    engine::Ref<engine::TextMesh> mesh = GetComponent<engine::TextMesh>();
    if (!mesh) mesh = gameObject()->GetComponentInChildren<engine::TextMesh>(true);
    if (mesh) {
        // Alpha starts at zero whatever colour was given, because the first fade climbs from the
        // current alpha to _endAlpha.
        engine::Color c = _color.value_or(mesh->color);
        c.a = 0.0f;
        mesh->color = c;
    }
    auto getAlpha = [mesh] { return mesh ? mesh->color.a : 0.0f; };
    auto setAlpha = [mesh](float _a) {
        if (mesh) mesh->color.a = _a;
    };
    engine::Ref<engine::GameObject> obj = gameObject();
    // With _time 1.0 the text fades in until 1.0, holds until 1.5, fades out until 2.0 and is then
    // destroyed.
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::To(getAlpha, setAlpha, _endAlpha, _time))
        .AppendInterval(_time * 0.5f)
        .Append(engine::Tweens::To(getAlpha, setAlpha, 0.0f, _time * 0.5f))
        .AppendCallback([obj] { engine::Destroy(obj.Get()); });

    switch (_type) {
    case POPTEXT_TYPE::UP:
        engine::DOLocalMoveZ(t, 1.0f, _time).SetRelative();
        break;
    case POPTEXT_TYPE::PYON:
        engine::DOLocalJump(t, glm::vec3(1.0f, 0.0f, 0.0f), 1.0f, 1, _time)
            .SetRelative()
            .SetEase(engine::Ease::Linear);
        break;
    case POPTEXT_TYPE::PORO:
        engine::DOLocalRotate(t, glm::vec3(0.0f, 45.0f, 0.0f), _time, engine::RotateMode::FastBeyond360)
            .SetRelative()
            .SetEase(engine::Ease::Linear);
        engine::DOLocalJump(t, glm::vec3(0.2f, 0.0f, -0.5f), 0.5f, 1, _time)
            .SetRelative()
            .SetEase(engine::Ease::Linear);
        break;
    // Both types only fade in place.
    case POPTEXT_TYPE::NORMAL:
    case POPTEXT_TYPE::SHAKE:
        break;
    }
}
