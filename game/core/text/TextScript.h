#pragma once
// A paged typewriter talk in a text widget: pages advance on taps and a completion callback runs
// at the end. A tap over an interface button ends the talk without the callback.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

class Item;

class TextScript : public engine::Component {
public:
    using onComplete = std::function<void()>;

    static constexpr const char* HOLY_NAME_TOKEN = "【聖剣名】";
    static constexpr const char* BLANK_TEXT = "空白";

    void SetTextFieldSize(int _lines, int _length);
    void StartTalk(const std::string& _text, bool _isRetry);
    void SetCallBack(onComplete _callback) { callback = std::move(_callback); }
    bool m_cannotEndFlg() const { return m_cannotEnd; }
    void m_cannotEndFlg(bool _on) { m_cannotEnd = _on; }
    void Init();
    engine::ui::Text* GetTextField() const;
    bool IsTalking() const { return m_talkRoutine.IsRunning(); }

    // "【聖剣名】" becomes "聖剣" + the equipped holy sword's name, else "ただの剣".
    static std::string ReplaceFixStrings(const std::string& _text);
    static std::string ReplaceFixStrings(const std::string& _text, const Item* _equipped);
    // The pages of a text: a line ends at its break or after _length characters, at most _lines a page.
    static std::vector<std::string> CutPages(const std::string& _text, int _lines, int _length);
    // True in the frame in which any key, mouse button or touch went down.
    static bool Touch();

    engine::Ref<engine::GameObject> textField;
    int NUM_LINES = 4;
    int NUM_ONE_LENGTH = 20;
    onComplete callback;
    engine::Ref<engine::ui::Text> showString;
    std::vector<std::string> showStrs;

private:
    engine::Routine StartTalkColoutin(bool _isRetry);
    engine::Routine WaitTap();
    // Touch, and where the touch or click went down (_at keeps its value for a key).
    static bool TouchAt(glm::vec2& _at);

    engine::RoutineHandle m_talkRoutine;
    bool m_cannotEnd = false;
    // Where this talk's last tap went down; each talk starts from none.
    glm::vec2 m_lastTouchPos{0.0f};
};
