/*
 * Turns properties of UI components into tweens by wrapping each component in a getter and a
 * setter lambda for Tweens. The lambdas hold a raw pointer, so each shortcut also sets the
 * component as the target: the system checks that the target is alive before it advances the
 * tween. The start value is read when the tween starts, not when the shortcut is called.
 */
#include "engine/tween/UITweens.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
Tween Missing(const char* what) {
    Log::Warn(std::string(what) + ": no component; nothing tweens");
    return Tween();
}
} // namespace

Tween DOFade(ui::Graphic* g, float endAlpha, float duration) {
    if (!g) return Missing("DOFade");
    return Tweens::To([g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, endAlpha, duration)
        .SetTarget(g);
}

Tween DOFade(ui::CanvasGroup* group, float endAlpha, float duration) {
    if (!group) return Missing("DOFade");
    // Eases that overshoot can push alpha outside 0..1 on the way; EffectiveAlpha clamps it on
    // reading.
    return Tweens::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, endAlpha,
                      duration)
        .SetTarget(group);
}

Tween DOColor(ui::Graphic* g, const Color& endValue, float duration) {
    if (!g) return Missing("DOColor");
    // Writes the whole colour, so a DOFade running on the same graphic competes for alpha and the
    // later write wins.
    return Tweens::To([g] { return g->color; }, [g](const Color& c) { g->color = c; }, endValue, duration)
        .SetTarget(g);
}

Tween DOText(ui::Text* text, const std::string& endValue, float duration, bool richText) {
    if (!text) return Missing("DOText");
    auto getter = [text] { return text->text; };
    auto setter = [text](const std::string& s) { text->text = s; };
    Tween t = richText ? Tweens::To(getter, setter, endValue, duration)
                       : Tweens::ToPlainText(getter, setter, endValue, duration);
    return t.SetTarget(text);
}

Tween DOFillAmount(ui::Image* image, float endValue, float duration) {
    if (!image) return Missing("DOFillAmount");
    return Tweens::To([image] { return image->fillAmount(); }, [image](float v) { image->SetFillAmount(v); },
                      endValue, duration)
        .SetTarget(image);
}

Tween DOValue(ui::Slider* slider, float endValue, float duration, bool snapping) {
    if (!slider) return Missing("DOValue");
    // Only the written value is rounded; the tween interpolates from its own floats. 2.4 sets 2,
    // 2.6 sets 3, and an end value of 7.4 finishes on 7.
    return Tweens::To([slider] { return slider->value(); },
                      [slider, snapping](float v) { slider->SetValue(snapping ? std::round(v) : v); },
                      endValue, duration)
        .SetTarget(slider);
}

} // namespace engine
