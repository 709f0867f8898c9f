/*
 * Drives the game through SDL, one Frame call at a time. Start prepares input, window, GL, sound
 * and services, then loads the scene. After that, each frame drains SDL events and script commands
 * into m_input, hands the collected input and a time step to m_app, presents the result, and
 * spends what time remains on assets and pacing. RenderFrame is reached through m_app's render
 * callback and leaves m_picture, m_direct and m_drawn behind. Present and WriteShots rely on those
 * three to find the pixels, so drawing has to come before presenting, and capturing before the
 * swap.
 */
#include "engine/sdl/DesktopHost.h"

#include <algorithm>
#include <cstring>
#include <thread>

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/app/QuitWatch.h"
#include "engine/app/SceneManager.h"
#include "engine/app/Screen.h"
#include "engine/log/Log.h"
#include "engine/resources/DeferredAssets.h"
#include "engine/resources/Resources.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/DesktopServices.h"
#include "engine/sdl/GLFramebuffer.h"
#include "engine/sdl/GLRenderer.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/time/Time.h"
#include "engine/ui/UIGeometry.h"

namespace engine::sdl {

namespace {

using Clock = std::chrono::steady_clock;

// Scancodes name physical key positions, so S and G stay where a US layout has them whatever
// layout is active. The system back key acts as Escape and the keypad Enter as Return. Unlisted
// keys become None, which the callers still pass on to the input collector.
KeyCode KeyFromScancode(SDL_Scancode sc) {
    switch (sc) {
    case SDL_SCANCODE_UP:
        return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN:
        return KeyCode::DownArrow;
    case SDL_SCANCODE_LEFT:
        return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT:
        return KeyCode::RightArrow;
    case SDL_SCANCODE_ESCAPE:
        return KeyCode::Escape;
    case SDL_SCANCODE_AC_BACK:
        return KeyCode::Escape;
    case SDL_SCANCODE_LSHIFT:
        return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT:
        return KeyCode::RightShift;
    case SDL_SCANCODE_SPACE:
        return KeyCode::Space;
    case SDL_SCANCODE_RETURN:
        return KeyCode::Return;
    case SDL_SCANCODE_KP_ENTER:
        return KeyCode::Return;
    case SDL_SCANCODE_BACKSPACE:
        return KeyCode::Backspace;
    case SDL_SCANCODE_S:
        return KeyCode::S;
    case SDL_SCANCODE_G:
        return KeyCode::G;
    default:
        return KeyCode::None;
    }
}

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

} // namespace

// The clock starts here and not in Start, so the time to the first frame includes opening the
// window and loading the scene.
DesktopHost::DesktopHost(DesktopOptions options) : m_options(std::move(options)), m_created(Clock::now()) {}

// Both callbacks capture this, so they are dropped before any member is torn down and the app
// cannot call into a half-destroyed host.
DesktopHost::~DesktopHost() {
    m_app.onRender = nullptr;
    m_app.onFrameStart = nullptr;
}

// The script and scene name are checked before a window exists, so a wrong one fails without
// opening anything. On a later failure, the parts already made stay owned by the host and go when
// it is destroyed.
bool DesktopHost::Start(std::string& error) {
    // SDL would turn the signals into a quit event, which waits for a frame that a long load holds up.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    m_quitWatch = std::make_unique<QuitWatch>();
    if (!m_options.script.empty() && !m_script.Load(m_options.script, error)) return false;

    std::string sceneName = m_options.scene;
    if (!SceneManager::Has(sceneName)) {
        if (m_options.fallbackScene.empty() || !SceneManager::Has(m_options.fallbackScene)) {
            error = "no scene named " + sceneName;
            return false;
        }
        Log::Info("scene " + sceneName + " is not built into this program; showing " +
                  m_options.fallbackScene);
        sceneName = m_options.fallbackScene;
    }

    // This state is static and would otherwise carry over from an earlier host in the same
    // process. Screen has to be reset before its width and height are read for the window options
    // below.
    Time::Reset();
    Input::Reset();
    Screen::Reset();
    SceneManager::ClearPending();

    WindowOptions wo;
    wo.size = m_options.windowSize;
    wo.renderSize = {Screen::width, Screen::height};
    wo.hidden = m_options.hidden;
    m_window = std::make_unique<SdlWindow>();
    if (!m_window->Open(wo, error)) return false;
    Log::Info("OpenGL: " + m_window->RendererName());

    m_target = std::make_unique<GLFramebuffer>(); // made when a frame is first shown scaled
    m_renderer = std::make_unique<GLRenderer>();
    if (!m_renderer->Init(error)) return false;

    m_audio = std::make_unique<SdlAudio>();
    if (m_options.mute)
        m_audio->InstallSilent();
    else
        m_audio->Open();

    // Services and callbacks are in place before LoadScene, so code that runs while the scene is
    // being built can already use them.
    m_services = std::make_unique<DesktopServices>(*this);
    m_services->Install();

    m_app.onFrameStart = [this] { m_services->OnFrameStart(m_realDelta); };
    m_app.onRender = [this](Scene& s) { RenderFrame(s); };
    // SDL sends SDL_TEXTINPUT events only while text input is active; HandleEvent depends on them
    // for typed characters.
    SDL_StartTextInput();

    if (!m_app.LoadScene(sceneName)) {
        error = "scene " + sceneName + " could not be built";
        return false;
    }
    // Taken after the load, so the first measured delta does not contain the loading time.
    m_lastFrame = Clock::now();
    m_nextDeadline = m_lastFrame;
    return true;
}

// The fit uses the window's size, not the drawable's, because SDL reports mouse positions in
// window units. On a high-density display the two differ.
glm::vec2 DesktopHost::WindowToRender(float x, float y) const {
    const glm::ivec2 ws = m_window->WindowSize();
    return Letterbox::Fit(ws.x, ws.y, Screen::width, Screen::height).WindowToRender({x, y});
}

// Gives each finger a small id that stays the same until it lifts; ids start at 1 because 0 is the
// mouse. The whole list is searched for the finger before a free slot (-1) is reused. With slots
// {-1, 77}, finger 77 keeps id 2 and a new finger 90 gets id 1; a single pass would have given 77
// a second slot.
int DesktopHost::FingerSlot(long long sdlFinger) {
    for (size_t i = 0; i < m_fingers.size(); ++i)
        if (m_fingers[i] == sdlFinger) return static_cast<int>(i) + 1;
    for (size_t i = 0; i < m_fingers.size(); ++i)
        if (m_fingers[i] == -1) {
            m_fingers[i] = sdlFinger;
            return static_cast<int>(i) + 1;
        }
    m_fingers.push_back(sdlFinger);
    return static_cast<int>(m_fingers.size());
}

void DesktopHost::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        m_quit = true;
        break;
    case SDL_WINDOWEVENT:
        // Releases that happen while another window has the focus may not arrive here, so held
        // touches and keys are dropped now.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) m_input.CancelAll();
        break;
    case SDL_MOUSEBUTTONDOWN:
        // SDL also sends mouse events made from touches, marked SDL_TOUCH_MOUSEID. Skipping them
        // keeps a finger from counting twice, once as itself and once as touch 0.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        {
            const glm::vec2 p =
                WindowToRender(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            // The overlay gets a press before the game does. The release is still forwarded, so
            // m_input can receive TouchUp(0) with no TouchDown(0) before it.
            if (m_services->OverlayTakesTouch(p)) break;
            m_input.TouchDown(0, p);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        m_input.TouchUp(0);
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        {
            const glm::vec2 p =
                WindowToRender(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            m_input.MouseMove(p);
            // Sent whether or not the button is held, so the collector also sees moves for a touch
            // that is not down.
            m_input.TouchMove(0, p);
        }
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        const glm::ivec2 ws = m_window->WindowSize();
        // SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide becomes
        // 400 before it is mapped to render coordinates.
        const glm::vec2 p =
            WindowToRender(e.tfinger.x * static_cast<float>(ws.x), e.tfinger.y * static_cast<float>(ws.y));
        // The slot is taken even when the overlay swallows the touch; lifting the finger frees it
        // again.
        const int id = FingerSlot(static_cast<long long>(e.tfinger.fingerId));
        if (e.type == SDL_FINGERDOWN) {
            if (m_services->OverlayTakesTouch(p)) break;
            m_input.TouchDown(id, p);
        } else if (e.type == SDL_FINGERMOTION) {
            m_input.TouchMove(id, p);
        } else {
            m_input.TouchUp(id);
            m_fingers[static_cast<size_t>(id - 1)] = -1;
        }
        break;
    }
    case SDL_KEYDOWN:
        // Ignoring repeats keeps a held F11 from flipping back and forth. The break also keeps the
        // key from reaching the game.
        if (e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat) {
            const bool full = (SDL_GetWindowFlags(m_window->handle()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
            SDL_SetWindowFullscreen(m_window->handle(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            break;
        }
        // Backspace does not arrive as text input, so it is passed on here, repeats included:
        // holding it goes on deleting. KeyDown hears only the first press.
        if (e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE) m_input.Backspace();
        if (!e.key.repeat) m_input.KeyDown(KeyFromScancode(e.key.keysym.scancode));
        break;
    case SDL_KEYUP:
        m_input.KeyUp(KeyFromScancode(e.key.keysym.scancode));
        break;
    case SDL_TEXTINPUT:
        m_input.Text(e.text.text);
        break;
    default:
        break;
    }
}

void DesktopHost::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        HandleEvent(e);
}

// Runs after PumpEvents and before the input is handed to the app, so scripted input joins the
// real input of the same frame.
void DesktopHost::ApplyScript() {
    const auto locate = [this](const std::string& path) { return LocateTapTarget(m_app.scene(), path); };
    using K = ScriptCommand::Kind;
    const InputScript::Fed fed = m_script.Feed(m_frame, m_input, locate);
    // The game switches its developer lines off; a script that misses is the script writer's to see.
    for (const std::string& miss : fed.misses)
        Log::PlatformWarn("script frame " + std::to_string(m_frame) + ": " + miss);
    for (const ScriptCommand* c : fed.forHost) {
        switch (c->kind) {
        case K::Screenshot:
            m_pendingShots.push_back(c->arg);
            break;
        case K::Click:
            // The click goes through SDL's queue in window coordinates, so it takes the same path
            // as a real mouse, letterbox mapping and overlay included. This frame's events are
            // already drained, so press and release are both handled in the next frame.
            for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
                SDL_Event e{};
                e.type = type;
                e.button.windowID = SDL_GetWindowID(m_window->handle());
                e.button.which = 0;
                e.button.button = SDL_BUTTON_LEFT;
                e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
                e.button.clicks = 1;
                e.button.x = static_cast<Sint32>(c->point.x);
                e.button.y = static_cast<Sint32>(c->point.y);
                SDL_PushEvent(&e);
            }
            break;
        case K::WindowShot:
            m_pendingWindowShots.push_back(c->arg);
            break;
        case K::Quit:
            // Frame tests this right after the script is applied, so the frame that quits is
            // neither run nor presented, and shots queued in it are not written.
            m_quit = true;
            break;
        default:
            break;
        }
    }
}

// Returns the game's time step, capped at Time::maximumDeltaTime, and keeps the uncapped one in
// m_realDelta for the services. With a cap of 0.1, a stall of 0.5 s moves the game by 0.1 and the
// services by 0.5. A fixed delta replaces both, but m_lastFrame still advances because
// MakeAssetsAhead measures from it.
float DesktopHost::NextDelta() {
    const Clock::time_point now = Clock::now();
    const float measured = static_cast<float>(Seconds(now - m_lastFrame));
    m_lastFrame = now;
    if (m_options.fixedDelta > 0.0f) {
        m_realDelta = m_options.fixedDelta;
        return m_options.fixedDelta;
    }
    m_realDelta = measured;
    return std::min(measured, Time::maximumDeltaTime);
}

void DesktopHost::RenderFrame(Scene& scene) {
    // The game sets the render size; keep it to what any GL 3.3 driver can hold.
    const glm::ivec2 size(std::clamp(Screen::width, 1, kMaxRenderSide),
                          std::clamp(Screen::height, 1, kMaxRenderSide));
    const glm::ivec2 ds = m_window->DrawableSize();
    const Letterbox lb = Letterbox::Fit(ds.x, ds.y, size.x, size.y);
    // Shown 1:1 (the usual case), the frame is drawn in place in the window: a second colour and
    // depth buffer and a copy each frame would buy nothing. Only a scaled frame needs its own target.
    m_direct = lb.scale == 1.0f;
    if (m_direct) {
        // Not needed while drawing in place; Ensure makes it again when a scaled frame comes.
        m_target->Release();
        const glm::ivec4 r = lb.GlRect(ds.y);
        m_picture = {r.x, r.y, size.x, size.y};
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        // On failure m_drawn stays false, so Present shows black and pending shots fail.
        // m_targetFailed limits the log to one line for a run of failures and is cleared by the
        // next frame that succeeds.
        if (!m_target->Ensure(size.x, size.y)) {
            if (!m_targetFailed)
                Log::Error("the render target could not be made at " + std::to_string(size.x) + "x" +
                           std::to_string(size.y));
            m_targetFailed = true;
            return;
        }
        m_picture = {0, 0, size.x, size.y};
        glBindFramebuffer(GL_FRAMEBUFFER, m_target->id());
    }
    m_targetFailed = false;
    m_renderer->Render(scene, {m_picture.x, m_picture.y}, size);
    m_services->DrawOverlay(*m_renderer, size);
    m_drawn = true;
}

void DesktopHost::CaptureAtPresent(const std::filesystem::path& file) {
    m_pendingShots.push_back(file);
}

// One read of the picture serves all queued files. In scaled mode it comes from the off-screen
// target, so the file has the render size and not the window's. The queue is emptied even after a
// failure, so nothing is retried on the next frame.
bool DesktopHost::WriteShots() {
    if (m_pendingShots.empty()) return true;
    bool ok = m_drawn;
    if (!m_drawn) {
        Log::Warn("no frame rendered to capture");
    } else {
        const RgbaImage picture = GLFramebuffer::ReadRect(m_direct ? 0 : m_target->id(), m_picture);
        for (const auto& shot : m_pendingShots) {
            std::string error;
            if (WritePng(shot, picture, error)) continue;
            Log::Error("screenshot failed: " + error);
            ok = false;
        }
    }
    m_pendingShots.clear();
    return ok;
}

bool DesktopHost::Present() {
    const glm::ivec2 ds = m_window->DrawableSize();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, ds.x, ds.y);
    // Both glClear and glBlitFramebuffer obey the scissor test, so one left on by the renderer
    // would cut them short.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    if (m_drawn) {
        // Fitted from the size that was actually drawn, since Screen may have changed after
        // RenderFrame.
        const Letterbox lb = Letterbox::Fit(ds.x, ds.y, m_picture.z, m_picture.w);
        // Only the bars are cleared: the picture covers the rest, and a software rasterizer pays
        // for every cleared pixel.
        glEnable(GL_SCISSOR_TEST);
        for (const glm::ivec4& bar : lb.GlBars(ds.x, ds.y)) {
            glScissor(bar.x, bar.y, bar.z, bar.w);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        // Left on, the scissor would clip the copy below to the last bar.
        glDisable(GL_SCISSOR_TEST);
        if (!m_direct) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, m_target->id());
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            const glm::ivec4 r = lb.GlRect(ds.y);
            // The arguments are corners, not sizes, hence r.x + r.z and r.y + r.w.
            glBlitFramebuffer(0, 0, m_picture.z, m_picture.w, r.x, r.y, r.x + r.z, r.y + r.w,
                              GL_COLOR_BUFFER_BIT, GL_LINEAR);
        }
    } else {
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The window's back buffer holds the picture only until the swap.
    const bool shotsWritten = WriteShots();
    // These read the whole window, bars included. A failure is logged but does not change the
    // return value.
    for (const auto& shot : m_pendingWindowShots) {
        std::string error;
        if (!WritePng(shot, GLFramebuffer::ReadRect(0, {0, 0, ds.x, ds.y}), error))
            Log::Error("window screenshot failed: " + error);
    }
    m_pendingWindowShots.clear();
    // A GL error means a renderer fault; say so a few times, then stay quiet.
    for (GLenum err = glGetError(); err != GL_NO_ERROR; err = glGetError())
        if (m_glErrors++ < 5)
            Log::Error("OpenGL error " + std::to_string(err) + " in frame " + std::to_string(m_frame));
    m_window->Swap();
    // Cleared so that a frame in which nothing is rendered shows black and not a stale picture.
    m_drawn = false;
    return shotsWritten;
}

void DesktopHost::MakeAssetsAhead() {
    // Start-up first: nothing is made ahead while the game's loads are still in flight.
    if (Resources::pendingCount() > 0) return;
    const int rate = Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    // What is left of this frame's period, kept to a slice that never makes a frame long.
    const auto spare = period - (Clock::now() - m_lastFrame) - kAheadMargin;
    // At 60 fps the period is about 16.7 ms. With 10 ms used, 4.7 ms are spare and the slice cuts
    // them to 4; with 13 ms used, 1.7 ms are spent; with 20 ms used, the floor still gives 1 ms.
    const auto budget = std::clamp<Clock::duration>(spare, kAheadFloor, kAheadSlice);
    for (const auto& texture : DeferredAssets::PaintFor(budget))
        m_renderer->Upload(texture);
    // Sound is made on the mixer's own thread; a silent run never plays it.
    const auto clips = DeferredAssets::TakeClips();
    if (AudioMixer* mixer = m_audio->mixer()) mixer->MakeAhead(clips);
}

// Each deadline builds on the previous one, so small oversleeps do not add up. With a 20 ms period
// and a deadline at 100, a frame ending at 105 waits until 120. One ending at 300 gets the
// deadline 280, which has passed, so it does not wait.
void DesktopHost::Pace() {
    if (m_options.uncapped) return;
    const int rate = Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    const Clock::time_point now = Clock::now();
    // A frame that ran late does not earn the next ones a burst.
    m_nextDeadline = std::max(m_nextDeadline + period, now - period);
    while (true) {
        // Sleeping can overshoot, so it stops about 1 ms early and the last stretch is spent
        // yielding.
        const auto left = m_nextDeadline - Clock::now();
        if (left <= Clock::duration::zero()) break;
        if (left > std::chrono::milliseconds(2))
            std::this_thread::sleep_for(left - std::chrono::milliseconds(1));
        else
            std::this_thread::yield();
    }
}

bool DesktopHost::Frame() {
    PumpEvents();
    ApplyScript();
    if (m_quitWatch->Take()) m_quit = true;
    if (m_quit || Application::quitRequested) return false;

    // m_frame still counts finished frames here, so a budget of 1 makes the first frame the last.
    // A budget of 0 also runs one frame.
    const bool last = m_options.frames >= 0 && m_frame + 1 >= m_options.frames;
    const bool finalShot = last && !m_options.screenshot.empty();
    // Queued before the game frame, so that this frame's Present writes it.
    if (finalShot) CaptureAtPresent(m_options.screenshot);
    const float dt = NextDelta();
    m_app.Frame(dt, m_input.NextFrame());
    const bool shotsWritten = Present();
    if (m_frame == 0) m_firstFrameSeconds = Seconds(Clock::now() - m_created);
    ++m_frame;

    if (last) {
        // shotsWritten covers every render shot queued for this frame, so a scripted one that
        // fails here also sets the exit code.
        if (finalShot && !shotsWritten) m_exitCode = 1;
        return false;
    }
    if (!m_app.scene()) {
        Log::Error("the scene is gone; stopping");
        m_exitCode = 1;
        return false;
    }
    MakeAssetsAhead();
    Pace();
    // Asked again because the game may have requested to quit during its frame; that frame has
    // been presented by now.
    return !(m_quit || Application::quitRequested);
}

int DesktopHost::Run() {
    while (Frame()) {
    }
    return m_exitCode;
}

} // namespace engine::sdl
