#pragma once
// Scripted input for unattended runs (render tests, scripted headless play, demos). One command a line:
//   <frame> down X Y [FINGER] | move X Y [FINGER] | up [FINGER] | tap X Y [FINGER] | tap-path Canvas/Path
//   | drag X0 Y0 X1 Y1 FRAMES [FINGER] | click WX WY | hold KEY | release KEY | press KEY | text UTF-8...
//   | backspace | screenshot FILE | window-shot FILE | quit
// Frames count from 0; points are render pixels from the lower-left; FINGER is a touch id (default 0, the
// mouse); '#' starts a comment. drag is down at its frame, one move a frame to the end point over FRAMES
// frames (1 to kMaxDragFrames), and up in the frame after. screenshot (the rendered frame), window-shot (the
// window as shown) and click (a real mouse click at window coordinates from the top-left) are for the desktop
// host.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/input/Input.h"
#include "engine/input/InputCollector.h"
#include "engine/input/TapTarget.h"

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
    int finger = 0;
    KeyCode key = KeyCode::None;
    std::string arg; // text, path or file
};

class InputScript {
public:
    // False with a message naming the first bad line; the script is then left as it was.
    bool Parse(std::string_view text, std::string& error);
    bool Load(const std::filesystem::path& file, std::string& error);

    const std::vector<ScriptCommand>& commands() const { return m_commands; }
    std::vector<const ScriptCommand*> CommandsAt(int frame) const;
    int LastFrame() const;
    void Add(const ScriptCommand& c);

    // Where tap-path lands (LocateTapTarget in the hosts).
    using LocatePath = std::function<TapTarget(const std::string& path)>;
    struct Fed {
        // screenshot, window-shot, click and quit, for the host to carry out
        std::vector<const ScriptCommand*> forHost;
        // A line for each command that did nothing ("tap-path Canvas/X: not found"), for the host to report:
        // a script that misses says so.
        std::vector<std::string> misses;
    };
    // Feeds the frame's input commands into the collector in script order.
    Fed Feed(int frame, InputCollector& input, const LocatePath& locate) const;

    static KeyCode KeyFromName(std::string_view name);
    static constexpr int kMaxFinger = 31;
    // One line never expands to more than kMaxDragFrames + 2 commands (a drag's down, moves and up),
    // so a script's size follows its text: 20 s of moves at 30 frames a second.
    static constexpr int kMaxDragFrames = 600;

private:
    std::vector<ScriptCommand> m_commands; // sorted by frame, stable
};

} // namespace engine
