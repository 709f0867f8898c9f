/*
 * Rolls a number through two stacked text rows that take turns being in view. Init must run first,
 * because it finds the text widgets, records the row heights and puts both rows in place.
 * StartRoll swaps which row counts as shown and slides both down, then lifts the row that left
 * back on top and has SetNumText write the numbers.
 */
#include "game/core/ui/TextRoll.h"

#include <string>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {
void SetLocalY(engine::GameObject* _obj, float _y) {
    glm::vec3 p = _obj->transform()->localPosition();
    p.y = _y;
    _obj->transform()->SetLocalPosition(p);
}
} // namespace

void TextRoll::Init() {
    // Heights are read on the first call only, since a later Init may find the rows displaced by a
    // roll.
    if (!m_recorded) {
        defaultPosY0 = m_textObj0->transform()->localPosition().y;
        defaultPosY1 = m_textObj1->transform()->localPosition().y;
        // Heights of 40 and 0 give 40: a roll takes row 0 from 40 to 0 and row 1 from 0 to -40,
        // then row 1 returns to 40.
        m_size = defaultPosY0 - defaultPosY1;
        m_text0 = m_textObj0->GetComponentInChildren<engine::ui::Text>(true);
        m_text1 = m_textObj1->GetComponentInChildren<engine::ui::Text>(true);
        m_recorded = true;
    }
    engine::Tweens::KillByTarget(m_textObj0->transform());
    engine::Tweens::KillByTarget(m_textObj1->transform());
    m_pos0 = defaultPosY0;
    m_pos1 = defaultPosY1;
    SetLocalY(m_textObj0.Get(), m_pos0);
    SetLocalY(m_textObj1.Get(), m_pos1);
    m_nowShowID = 1;
    SetNumText(1);
}

// The hidden row is preloaded with _num + 1, so a roll to the next number already shows it while
// moving.
void TextRoll::SetNumText(int _num) {
    engine::ui::Text* inView = m_nowShowID == 1 ? m_text1.Get() : m_text0.Get();
    engine::ui::Text* next = m_nowShowID == 1 ? m_text0.Get() : m_text1.Get();
    inView->text = std::to_string(_num);
    next->text = std::to_string(_num + 1);
}

void TextRoll::StartRoll(float _time, int _num) {
    m_nowShowID = m_nowShowID == 1 ? 0 : 1;
    for (engine::GameObject* row : {m_textObj0.Get(), m_textObj1.Get()})
        engine::DOLocalMoveY(row->transform(), -m_size, _time).SetRelative().SetEase(engine::Ease::InQuart);
    engine::Ref<TextRoll> self = this;
    engine::Tweens::NewSequence().AppendInterval(_time).AppendCallback([self, _num] {
        if (!self) return;
        // Row 0 is in view after an odd roll, row 1 after an even one; the other goes back on top.
        engine::GameObject* left = self->m_nowShowID == 0 ? self->m_textObj1.Get() : self->m_textObj0.Get();
        engine::GameObject* shown = self->m_nowShowID == 0 ? self->m_textObj0.Get() : self->m_textObj1.Get();
        SetLocalY(left, self->m_pos0);
        engine::DOLocalJump(shown->transform(), shown->transform()->localPosition(), 10.0f, 1, 0.3f);
        self->SetNumText(_num);
    });
}
