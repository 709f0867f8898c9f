/*
 * Starts two tween sequences side by side: a pulse lasting 2.4 seconds and an exit that begins at
 * 2.5, so they never drive the scale at the same time.
 */
#include "game/core/ui/FuwaFuwaShun.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void FuwaFuwaShun::StartFuwafuwa() {
    engine::Transform* t = transform();
    // Read before the slide, which is relative; the last callback puts the object back here, still
    // at scale zero, so a later call starts from the same place.
    const glm::vec3 home = t->localPosition();
    t->SetLocalScale(glm::vec3(1.0f));
    engine::Sequence pulse = engine::Tweens::NewSequence();
    for (int i = 0; i < 3; ++i)
        pulse.Append(engine::DOScale(t, 1.1f, 0.4f).SetEase(engine::Ease::Linear))
            .Append(engine::DOScale(t, 1.0f, 0.4f).SetEase(engine::Ease::Linear));
    engine::Ref<engine::Transform> ref = t;
    engine::Tweens::NewSequence()
        .AppendInterval(2.5f)
        .Append(engine::DOScale(t, 0.0f, 0.4f))
        .Join(engine::DOLocalMove(t, glm::vec3(-25.0f, -40.0f, 0.0f), 0.4f).SetRelative())
        .AppendCallback([ref, home] {
            if (ref) ref->SetLocalPosition(home);
        });
}
