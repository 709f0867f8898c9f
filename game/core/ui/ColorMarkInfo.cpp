/*
 * Shows one colour mark on a card with its count, using the same colour number for the mark list
 * and the text colour table.
 */
#include "game/core/ui/ColorMarkInfo.h"

#include <string>

#include "game/core/records/WeaponCatalogue.h"

void ColorMarkInfo::ShowColorMark(int _color, int _num) {
    for (const auto& mark : m_colorMarkImg)
        if (mark) mark->SetActive(false);
    engine::GameObject* mark =
        WeaponCatalogue::IsValidColor(_color) ? m_colorMarkImg[static_cast<size_t>(_color)].Get() : nullptr;
    // An invalid colour and an empty entry both arrive as null, so neither reaches the colour
    // table.
    if (!mark) {
        if (m_colorText) m_colorText->gameObject()->SetActive(false);
        return;
    }
    mark->SetActive(true);
    if (!m_colorText) return;
    m_colorText->gameObject()->SetActive(true);
    m_colorText->text = std::to_string(_num);
    m_colorText->color = engine::Color(WeaponCatalogue::COLOR_TEXT[static_cast<size_t>(_color)], 1.0f);
}
