#pragma once
// The rolling day counter: two stacked number rows; a roll moves both down one row and the new
// number lands in view.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

class TextRoll : public engine::Component {
public:
    void Init();
    void StartRoll(float _time, int _num);
    void SetNumText(int _num);
    void ContextTest() { StartRoll(1.0f, 34); }

    engine::Ref<engine::GameObject> m_textObj0;
    engine::Ref<engine::GameObject> m_textObj1;
    float m_pos0 = 0.0f;
    float m_pos1 = 0.0f;
    engine::Ref<engine::ui::Text> m_text0;
    engine::Ref<engine::ui::Text> m_text1;
    float m_size = 0.0f;
    int m_nowShowID = 1;
    float defaultPosY0 = 0.0f;
    float defaultPosY1 = 0.0f;

private:
    bool m_recorded = false;
};
