#include "game/items/WordObj.h"

void WordObj::OnPointerDown(engine::ui::PointerEventData&) {
    if (m_onDown) m_onDown(this);
}

void WordObj::OnDrag(engine::ui::PointerEventData& _e) {
    if (m_onDrag) m_onDrag(_e);
}

void WordObj::OnPointerUp(engine::ui::PointerEventData&) {
    if (m_onUp) m_onUp();
}

const std::string& WordObj::Word() const {
    return m_wordText->text;
}

void WordObj::SetWord(const std::string& _word) {
    // Table words only, but shown as written whatever they hold.
    m_wordText->richText = false;
    m_wordText->text = _word;
}
