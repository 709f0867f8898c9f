#pragma once
// The window component of every pop-up template: fills its texts, wires its buttons, pops in and
// shrinks away. Its buttons act once per opening: a tap during the closing tween does nothing.
#include <functional>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class Popup : public engine::Component {
public:
    using Action = std::function<void()>;
    static constexpr int BG_NONE = -1;

    void ShowPopup(const std::string& _str, const std::string& _title, Action _eventA, Action _eventB,
                   bool _isOneBtn, float _time, float _offset, int _posID, std::optional<glm::vec3> _position,
                   bool _isDestroy);
    void SetEvent(bool _isOKbutton, Action _event);
    void Open(float _offset, int _posID, std::optional<glm::vec3> _position);
    void Close(bool _destroy);
    void CloseDestroy() { Close(true); }
    void CloseNoneDestroy() { Close(false); }
    // Shows the hub's blocking background _id (a GameCommonManager::ID_BLOCK_BG value) and remembers it.
    void SetBG(int _id);

    int m_posID() const { return m_posIdValue; }
    void m_posID(int _id) { m_posIdValue = _id; }
    bool IsClosing() const { return m_isClosing; }

    engine::Ref<engine::ui::Button> m_button_ok;
    engine::Ref<engine::ui::Button> m_button_cancel;
    engine::Ref<engine::ui::Text> m_title;
    engine::Ref<engine::ui::Text> m_text;
    int BG_ID = BG_NONE;
    // Tutorial pages carry both buttons; a caller that gives one of them no action gets only the
    // other, so a page can't be closed past the action that resumes the game.
    bool m_hideButtonWithoutAction = false;

private:
    void AddGated(engine::ui::Button* _button, Action _event);

    int m_posIdValue = -1;
    bool m_isClosing = false;
};
