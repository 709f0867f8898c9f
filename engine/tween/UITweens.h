#pragma once
// Tween shortcuts on UI components. The target of each tween is the component, so it ends silently
// when the object is destroyed.
#include <string>

#include "engine/render/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace ui {
class CanvasGroup;
class Graphic;
class Image;
class Slider;
class Text;
} // namespace ui

// Alpha of an image's or a text's colour (RGB kept), or of a canvas group.
Tween DOFade(ui::Graphic* graphic, float endAlpha, float duration);
Tween DOFade(ui::CanvasGroup* group, float endAlpha, float duration);
Tween DOColor(ui::Graphic* graphic, const Color& endValue, float duration);
// Types endValue over the current text one character (UTF-8 code point) at a time. With rich text,
// tags appear whole and count as no characters.
Tween DOText(ui::Text* text, const std::string& endValue, float duration, bool richText = true);
Tween DOFillAmount(ui::Image* image, float endValue, float duration);
// Sets the slider's value (with its change event) each step; `snapping` rounds to whole numbers.
Tween DOValue(ui::Slider* slider, float endValue, float duration, bool snapping = false);

} // namespace engine
