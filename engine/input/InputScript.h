#pragma once
// Scripted input for unattended runs (render tests, benchmarks, demos). One command a line:
//   <frame> down X Y | move X Y | up | tap X Y | tap-path Canvas/Path | click WX WY | hold KEY | release KEY
//   | press KEY | text UTF-8... | backspace | screenshot FILE | window-shot FILE | quit
// (screenshot: the rendered frame; window-shot: the window as shown, bars included; click: a real mouse
// click at window coordinates from the top-left, through the window's events and the letterbox)
// Frames count from 0; points are render pixels from the lower-left; '#' starts a comment.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/Input.h"

namespace engine {

struct ScriptCommand {
    enum class Kind {
        Down,
        Move,
        Up,
        Tap,
        TapPath,
        Click,
        Hold,
        Release,
        Press,
        Text,
        Backspace,
        Screenshot,
        WindowShot,
        Quit
    };
    int frame = 0;
    Kind kind = Kind::Quit;
    glm::vec2 point{0.0f};
    KeyCode key = KeyCode::None;
    std::string arg; // text, path or file
};

class InputScript {
public:
    // False with a message naming the line on the first bad line; nothing is kept then.
    bool Parse(std::string_view text, std::string& error);
    bool Load(const std::filesystem::path& file, std::string& error);

    const std::vector<ScriptCommand>& commands() const { return m_commands; }
    std::vector<const ScriptCommand*> CommandsAt(int frame) const;
    int LastFrame() const;
    void Add(const ScriptCommand& c);

    static KeyCode KeyFromName(std::string_view name);

private:
    std::vector<ScriptCommand> m_commands; // sorted by frame, stable
};

} // namespace engine
