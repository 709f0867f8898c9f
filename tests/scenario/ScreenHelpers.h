#pragma once
// What the title, ranking and game-over scenarios read off the screen: shown objects, texts by
// path, the pop-ups and the notices in their slots, and the developer lines of a run.
#include <string>
#include <string_view>
#include <vector>

#include "MainSceneRun.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "game/core/ui/ConstPosManager.h"
#include "game/core/ui/Popup.h"

namespace screens {

inline bool Shown(const MainSceneRun& _run, const std::string& _path) {
    engine::GameObject* obj = _run.host.Find(_path);
    return obj && obj->activeInHierarchy();
}

inline std::string TextAt(const MainSceneRun& _run, const std::string& _path) {
    engine::GameObject* obj = _run.host.Find(_path);
    auto* text = obj ? obj->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text : std::string("(no text at ") + _path + ")";
}

// The text of the open one-button pop-up, or "" when none is open.
inline std::string OneButtonText(const MainSceneRun& _run) {
    Popup* popup = _run.PopupAt("Canvas/GeneralPopup_oneBtn");
    if (!popup || !popup->gameObject()->activeInHierarchy() || popup->IsClosing()) return "";
    return popup->m_text->text;
}

// Taps the open one-button pop-up's OK and lets it close.
inline bool AnswerOneButton(MainSceneRun& _run) {
    _run.host.StepSeconds(0.4f);
    const bool tapped = _run.host.Tap("Canvas/GeneralPopup_oneBtn/OK");
    _run.host.StepSeconds(0.4f);
    return tapped;
}

// The text of the notice holding that slot, or "" for none.
inline std::string NoticeAt(int _slot) {
    engine::GameObject* obj = ConstPosManager::Instance()->m_usingList()[static_cast<size_t>(_slot)].Get();
    Popup* popup = obj ? obj->GetComponent<Popup>() : nullptr;
    return popup ? popup->m_text->text : "";
}

// Taps, then lets pop-ins and fades (0.2 to 0.4 s) settle.
inline bool TapAndSettle(MainSceneRun& _run, const std::string& _path, float _seconds = 0.5f) {
    const bool tapped = _run.host.Tap(_path);
    _run.host.StepSeconds(_seconds);
    return tapped;
}

// The game's developer lines while it lives (the hub switches them off; this keeps them on).
struct DevLines {
    DevLines() {
        engine::Log::SetEnabled(true);
        engine::Log::SetSink(
            [this](engine::Log::Level, std::string_view _line) { lines.emplace_back(_line); });
    }
    ~DevLines() { engine::Log::SetSink(nullptr); }
    DevLines(const DevLines&) = delete;
    DevLines& operator=(const DevLines&) = delete;
    int Count(std::string_view _part) const {
        int n = 0;
        for (const std::string& line : lines)
            if (line.find(_part) != std::string::npos) ++n;
        return n;
    }
    std::vector<std::string> lines;
};

} // namespace screens
