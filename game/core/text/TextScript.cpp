/*
 * Cuts a talk text into pages and types them into a text widget, moved on by taps. StartTalk drops
 * a running talk through Init, fills in the sword name, cuts the pages and starts
 * StartTalkColoutin, which waits for the player in WaitTap. The two share m_lastTouchPos: the wait
 * records where a press landed, and the coroutine checks that spot for a button. The callback runs
 * once the pages are used up and m_cannotEnd is off.
 */
#include "game/core/text/TextScript.h"

#include <algorithm>
#include <memory>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Utf8.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/GameUtility.h"
#include "game/core/base/HubLinks.h"
#include "game/core/records/Item.h"

namespace {

// Code points let CutPages count and cut by character: 聖剣 is two units here but six bytes in
// UTF-8.
std::u32string Decode(const std::string& _s) {
    const std::vector<char32_t> cps = engine::ui::Utf8Decode(_s);
    return std::u32string(cps.begin(), cps.end());
}

std::string Encode(std::u32string_view _s) {
    std::string out;
    for (char32_t c : _s)
        engine::ui::Utf8Append(out, c);
    return out;
}

void ReplaceAll(std::string& _s, const std::string& _from, const std::string& _to) {
    // An empty search text would match at every position and the loop would never end.
    if (_from.empty()) return;
    // The search resumes behind the inserted text, so a replacement that contains the token is not
    // expanded again.
    for (size_t at = _s.find(_from); at != std::string::npos; at = _s.find(_from, at + _to.size()))
        _s.replace(at, _from.size(), _to);
}

} // namespace

void TextScript::SetTextFieldSize(int _lines, int _length) {
    NUM_LINES = _lines;
    NUM_ONE_LENGTH = _length;
}

engine::ui::Text* TextScript::GetTextField() const {
    return textField ? textField->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
}

void TextScript::Init() {
    if (m_talkRoutine.IsRunning()) StopCoroutine(m_talkRoutine);
    m_talkRoutine = {};
    if (showString) {
        // The typing tween goes before the text is cleared, since its setter would otherwise write
        // the old page back.
        engine::Tweens::KillByTarget(showString.Get());
        showString->text.clear();
    }
}

std::string TextScript::ReplaceFixStrings(const std::string& _text) {
    return ReplaceFixStrings(_text, HubLinks::PlayerEquipItem());
}

std::string TextScript::ReplaceFixStrings(const std::string& _text, const Item* _equipped) {
    std::string out = _text;
    const bool holy = _equipped && _equipped->m_weaponType == Item::TYPE_WEAPON::SWORD_HOLY_001;
    ReplaceAll(out, HOLY_NAME_TOKEN, holy ? "聖剣" + _equipped->m_name : std::string("ただの剣"));
    return out;
}

std::vector<std::string> TextScript::CutPages(const std::string& _text, int _lines, int _length) {
    std::string marked = _text;
    // The two-character break goes first; replacing \n alone would leave each \r in the text. A #
    // already in the text counts as a break too.
    ReplaceAll(marked, "\n\r", "#");
    ReplaceAll(marked, "\n", "#");
    const std::u32string s = Decode(marked);
    // A size below one would never move on.
    const int lines = std::max(1, _lines);
    const size_t length = static_cast<size_t>(std::max(1, _length));
    std::vector<std::string> pages;
    size_t e = 0;
    // p is a page's first index and e its last. With one line of 20, "ab#cd" gives e = 2 and the
    // page "ab\n", then p = 3, e = 4 and "cd". An empty text gives no pages.
    for (size_t p = 0; p < s.size(); p = e + 1) {
        for (int l = 0; l < lines; ++l) {
            size_t idx = s.find(U'#', e + 1);
            // With no break left the last character ends the line, and any further lines of the
            // page leave e there.
            if (idx == std::u32string::npos) idx = s.size() - 1;
            e = std::min(e + length, idx);
        }
        std::u32string page = s.substr(p, e - p + 1);
        std::replace(page.begin(), page.end(), U'#', U'\n');
        pages.push_back(Encode(page));
    }
    return pages;
}

bool TextScript::Touch() {
    glm::vec2 at{0.0f};
    return TouchAt(at);
}

// Keys are tested first, so a key pressed in the same frame as a click leaves _at unchanged.
bool TextScript::TouchAt(glm::vec2& _at) {
    for (int k = 1; k < static_cast<int>(engine::KeyCode::Count); ++k)
        if (engine::Input::GetKeyDown(static_cast<engine::KeyCode>(k))) return true;
    for (const engine::Touch& t : engine::Input::touches())
        if (t.phase == engine::TouchPhase::Began) {
            _at = t.position;
            return true;
        }
    for (int b = 0; b < 3; ++b)
        if (engine::Input::GetMouseButtonDown(b)) {
            _at = engine::Input::mousePosition();
            return true;
        }
    return false;
}

void TextScript::StartTalk(const std::string& _text, bool _isRetry) {
    // Init precedes the blank check, so a blank text still stops the running talk and clears its
    // widget.
    Init();
    if (!textField || _text == BLANK_TEXT) return;
    showStrs = CutPages(ReplaceFixStrings(_text), NUM_LINES, NUM_ONE_LENGTH);
    m_lastTouchPos = glm::vec2(0.0f);
    m_talkRoutine = StartCoroutine(StartTalkColoutin(_isRetry));
}

engine::Routine TextScript::WaitTap() {
    co_await engine::Until([this] { return TouchAt(m_lastTouchPos); });
    // Waits for a frame without a new press, so that one press cannot satisfy two waits in a row.
    co_await engine::Until([this] { return !TouchAt(m_lastTouchPos); });
}

engine::Routine TextScript::StartTalkColoutin(bool _isRetry) {
    showString = GetTextField();
    // A local copy keeps the page reference below valid across the waits, even if showStrs is
    // refilled.
    const std::vector<std::string> pages = showStrs;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (!showString) co_return;
        const std::string& page = pages[i];
        auto typed = std::make_shared<bool>(false);
        // While game time stands still a page appears whole, and one tap moves on without the
        // button test or the page sound.
        if (engine::Time::timeScale <= 0.0f) {
            engine::Tweens::KillByTarget(showString.Get());
            showString->text = page;
            co_await WaitTap();
            continue;
        }
        if (_isRetry) {
            engine::Tweens::KillByTarget(showString.Get());
            showString->text = page;
        } else {
            showString->text.clear();
            engine::Ref<engine::ui::Text> widget = showString;
            // A length of 15 gives 1.5 s of typing.
            const float duration = static_cast<float>(engine::ui::Utf8Length(page)) * 0.1f;
            engine::Tweens::To([widget] { return widget ? widget->text : std::string(); },
                               [widget](const std::string& _v) {
                                   if (widget) widget->text = _v;
                               },
                               page, duration)
                .SetTarget(widget.Get())
                .SetEase(engine::Ease::Linear)
                .OnComplete([typed] { *typed = true; });
        }
        co_await WaitTap();
        if (GameUtility::IsUnderButton(glm::vec3(m_lastTouchPos, 0.0f))) co_return;
        // A tap during typing completes the page, and a second one turns it; a page already typed
        // out turns on the first.
        if (!_isRetry && !*typed) {
            if (showString) {
                engine::Tweens::KillByTarget(showString.Get());
                showString->text = page;
            }
            co_await WaitTap();
        }
        if (i + 1 < pages.size()) {
            // The service ignores the position; effects all play on its one source.
            if (AudioManager* audio = AudioManager::Instance())
                audio->PlaySE(glm::vec3(0.0f), AudioManager::ID_SE::PAGE, 1.0f, 0.8f);
            co_await engine::NextFrame();
        }
    }
    // The owner can hold back the end, and with it the callback, until it clears the flag.
    while (m_cannotEnd)
        co_await engine::NextFrame();
    if (callback) callback();
}
