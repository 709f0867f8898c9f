#pragma once
// A sword's colour mark and its colour count, on every item card.
#include <array>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

class ColorMarkInfo : public engine::Component {
public:
    static constexpr int COLOR_NUM = 8;

    // Hides every mark, then shows the mark of _color with _num in that colour's text colour; a colour
    // without a mark hides the count.
    void ShowColorMark(int _color, int _num);

    // Indexed by Weapon::COLOR, NONE 0 to YELLOW 7; a missing entry has no mark.
    std::array<engine::Ref<engine::GameObject>, COLOR_NUM> m_colorMarkImg{};
    engine::Ref<engine::ui::Text> m_colorText;
};
