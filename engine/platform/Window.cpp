/*
 * Runs the engine inside an SDL window with an OpenGL ES 3 context. Each pass of the loop turns
 * waiting SDL events into Input events, brings the window and ScreenState into line, runs the
 * logic frames that are due, and then draws one picture or sleeps. ScreenState carries the wishes
 * for full screen and size to the window, and the drawable size and frame rate back. A failure
 * while the window is built becomes exit code 1.
 */
#include "engine/platform/Window.h"

#include "engine/platform/FramePacer.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/ScreenState.h"
#include "engine/scene/Engine.h"

#include <SDL.h>
#include <SDL_opengles2.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

namespace brumvex {
namespace {

constexpr int kSmallestWidth = 640;
constexpr int kSmallestHeight = 360;

double ClockSeconds()
{
    // Steady, so that setting the system's time neither stalls nor rushes the frames. Only the
    // difference between two readings has a meaning.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Key KeyOf(SDL_Scancode code)
{
    const auto inRun = [&](Key first, SDL_Scancode firstCode) {
        // Both enumerations must list a run in the same order and without gaps: SDL_SCANCODE_C
        // lies 2 after A, and gives the key 2 after Key::A.
        return Key(static_cast<int>(first) + code - firstCode);
    };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return inRun(Key::A, SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return inRun(Key::Digit1, SDL_SCANCODE_1);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return inRun(Key::F1, SDL_SCANCODE_F1);

    switch (code) {
    // SDL puts 0 after 9 and not before 1, so it stays out of the run of digits above.
    case SDL_SCANCODE_0: return Key::Digit0;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_HOME: return Key::Home;
    case SDL_SCANCODE_END: return Key::End;
    case SDL_SCANCODE_PAGEUP: return Key::PageUp;
    case SDL_SCANCODE_PAGEDOWN: return Key::PageDown;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Escape;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_DELETE: return Key::Delete;
    case SDL_SCANCODE_GRAVE: return Key::Backquote;
    case SDL_SCANCODE_MINUS: return Key::Minus;
    case SDL_SCANCODE_EQUALS: return Key::Equals;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_LCTRL: return Key::LeftControl;
    case SDL_SCANCODE_RCTRL: return Key::RightControl;
    case SDL_SCANCODE_LALT: return Key::LeftAlt;
    case SDL_SCANCODE_RALT: return Key::RightAlt;
    default: return Key::None;
    }
}

/// Makes the whole window black and the place to draw. The rest of OpenGL is engine/render's business.
void BeginPicture()
{
    // Looks each function up by name. The null pointer that is passed along serves only for its
    // type, which tells the lambda the signature to call.
    const auto call = []<class Function>(const char* name, Function*, auto... arguments) {
        reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name))(arguments...);
    };
    call("glViewport", PFNGLVIEWPORTPROC(), 0, 0, Screen::Width(), Screen::Height());
    call("glClearColor", PFNGLCLEARCOLORPROC(), 0, 0, 0, 1);
    call("glClear", PFNGLCLEARPROC(), GL_COLOR_BUFFER_BIT);
}

/// The running SDL library, which also turns an interrupt or a termination signal into a quit event.
struct Sdl {
    // The video hints must be set before SDL_Init, which chooses the driver by them.
    Sdl()
    {
        // Left to itself, SDL falls back on drivers that show nothing.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
        // Fingers have events of their own. Without this, SDL would report a touch as a mouse too,
        // and one tap would reach Input twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // Through EGL, the renderer can make a second context that shares the window's objects on a thread of its own.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            throw Error("The game cannot open a window, because there is no display.");
        // A terminal that closes should end the game in as orderly a way.
        std::signal(SIGHUP, [](int) { std::raise(SIGTERM); });
    }
    Sdl(const Sdl&) = delete;
    ~Sdl() { SDL_Quit(); }
};

class Window {
public:
    Window(Engine& engine, const WindowOptions& options) : _engine(engine)
    {
        // Attributes only affect what is created after them, so they come before the window and
        // the context.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        _window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (_window)
            _context.reset(SDL_GL_CreateContext(_window.get()));
        // Without a window no context is tried, so this one check covers both failures.
        if (!_context)
            throw Error("The game cannot draw, because this display offers no OpenGL ES 3.");

        SDL_SetWindowMinimumSize(_window.get(), kSmallestWidth, kSmallestHeight);
        // Where it can, a late picture tears rather than waits for a whole further refresh.
        if (SDL_GL_SetSwapInterval(-1) != 0)
            SDL_GL_SetSwapInterval(1);
        // Or-ed, so that a wish for full screen from before the window existed outlives options
        // that do not ask for it.
        _screen.fullscreen |= options.fullscreen;
        // Set last, when nothing here can throw any more: after a throw the destructor would not
        // run to take it back.
        _screen.hasWindow = true;
    }

    ~Window() { _screen.hasWindow = false; }

    void Run()
    {
        FramePacer pacer;
        while (!_engine.HasQuit()) {
            // The queue is emptied before the frames run, so that they see the newest input.
            for (SDL_Event event; SDL_PollEvent(&event);)
                Handle(event);
            FollowScreen();

            // If several frames are due, they run in a row and share one picture. Any of them may
            // quit, so that is asked before each.
            const int due = pacer.TakeDueFrames(ClockSeconds());
            for (int frame = 0; frame < due && !_engine.HasQuit(); ++frame)
                _engine.RunFrame();
            // While minimised the logic goes on without drawing, and the loop sleeps, because no
            // swap holds it back.
            if (due > 0 && !_minimised && !_engine.HasQuit())
                Present();
            else
                std::this_thread::sleep_for(std::chrono::duration<double>(pacer.Wait(ClockSeconds())));
        }
    }

private:
    void FollowScreen()
    {
        // The exchange stores the new wish and returns the old one, so SDL is called only when the
        // two differ.
        if (std::exchange(_fullscreen, _screen.fullscreen) != _screen.fullscreen)
            SDL_SetWindowFullscreen(_window.get(), _fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        // The request is taken out even in full screen, so it is dropped there and not kept for
        // the return to a window.
        if (const auto size = std::exchange(_screen.requestedSize, {}); size && !_fullscreen)
            SDL_SetWindowSize(_window.get(), size->x, size->y);
        glm::ivec2 pixels;
        // Drawable pixels can outnumber the window's points on a dense display. Asking in every
        // pass means that a resize needs no event of its own.
        SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
        Screen::SetSize(pixels.x, pixels.y);
    }

    void Present()
    {
        BeginPicture();
        _engine.Draw();
        SDL_GL_SwapWindow(_window.get());

        ++_pictures;
        // Divides by the time that really passed: 90 pictures in 1.5 seconds give 60. Moving the
        // start by the same elapsed time loses nothing between two counts.
        if (const double elapsed = ClockSeconds() - _countingSince; elapsed >= 1) {
            _screen.frameRate = static_cast<float>(std::exchange(_pictures, 0) / elapsed);
            _countingSince += elapsed;
        }
    }

    void Handle(const SDL_Event& event)
    {
        using Kind = PointerEvent::Kind;
        switch (event.type) {
        // Closing the window ends up here too, since SDL sends a quit event once its last window
        // closes.
        case SDL_QUIT: return _engine.Quit();
        case SDL_WINDOWEVENT: return HandleWindow(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_TEXTINPUT: return Input::Push(TextEvent{event.text.text});
        case SDL_MOUSEWHEEL: return Input::Push(WheelEvent{event.wheel.preciseY});
        case SDL_MOUSEMOTION: return PushMouse(Kind::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                PushMouse(event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up, event.button.x, event.button.y);
            return;
        case SDL_FINGERDOWN: return PushFinger(Kind::Down, event.tfinger);
        case SDL_FINGERMOTION: return PushFinger(Kind::Move, event.tfinger);
        case SDL_FINGERUP: return PushFinger(Kind::Up, event.tfinger);
        }
    }

    void HandleWindow(const SDL_WindowEvent& event)
    {
        switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Input::Push(FocusEvent{true});
        case SDL_WINDOWEVENT_FOCUS_LOST: return Input::Push(FocusEvent{false});
        // One assignment keeps _minimised, which stops the drawing, and the engine's pause in
        // step.
        case SDL_WINDOWEVENT_MINIMIZED: return _engine.SetPaused(_minimised = true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return _engine.SetPaused(_minimised = false);
        }
    }

    void HandleKey(const SDL_KeyboardEvent& event)
    {
        const Key key = KeyOf(event.keysym.scancode);
        const bool down = event.state == SDL_PRESSED;
        // Only the first press toggles: a held key repeats, and then the flag is combined with
        // false and stays. The press itself is not passed on to the game.
        if (down && (key == Key::F11 || (key == Key::Enter && (event.keysym.mod & KMOD_ALT))))
            _screen.fullscreen ^= !event.repeat;
        else if (key != Key::None)
            Input::Push(KeyEvent{key, down, event.repeat != 0});
    }

    void PushMouse(PointerEvent::Kind kind, int x, int y)
    {
        glm::ivec2 points;
        SDL_GetWindowSize(_window.get(), &points.x, &points.y);
        // SDL counts points from the top left, the picture pixels from the bottom left. The half
        // aims at the middle of a point: with 600 points shown as 1200 pixels, y = 0 becomes 599.5
        // points and then pixel 1199.
        Input::Push(PointerEvent{kind, Vec2(x + 0.5f, points.y - y - 0.5f) * Screen::Size() / Vec2(points)});
    }

    /// A finger gets the lowest free id.
    void PushFinger(PointerEvent::Kind kind, const SDL_TouchFingerEvent& event)
    {
        // The fingers on a touchpad have no place on the picture, so only touch screens count.
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
            return;
        // A new finger seeks an empty slot, a moving or lifting one its own. With all ten taken,
        // an eleventh finds none and is ignored, and so are its later events.
        const auto sought = kind == PointerEvent::Kind::Down ? std::nullopt : std::optional(event.fingerId);
        const auto slot = std::ranges::find(_fingers, sought);
        if (slot == _fingers.end())
            return;
        *slot = kind == PointerEvent::Kind::Up ? std::nullopt : std::optional(event.fingerId);
        const int id = static_cast<int>(slot - _fingers.begin());
        // SDL gives a finger's place as shares from 0 to 1, so the picture's size is enough to
        // convert it.
        Input::Push(PointerEvent{kind, Vec2(event.x, 1 - event.y) * Screen::Size(), id});
    }

    Engine& _engine;
    ScreenState& _screen = Service<ScreenState>();
    // Stands before _window and _context because members are destroyed in reverse: first the
    // context, then the window, and SDL itself last.
    Sdl _sdl;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> _context{nullptr, SDL_GL_DeleteContext};
    std::array<std::optional<SDL_FingerID>, 10> _fingers;
    // What the window was last told. It is created without full screen, so a wish from the options
    // takes effect in the first pass.
    bool _fullscreen = false;
    bool _minimised = false;
    int _pictures = 0;
    double _countingSince = ClockSeconds();
};

} // namespace

int RunInWindow(Engine& engine, const WindowOptions& options)
{
    // An optional lets only the construction stand inside the try. An error thrown later, by Run,
    // goes on to the caller.
    std::optional<Window> window;
    try {
        window.emplace(engine, options);
    } catch (const Error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    window->Run();
    return 0;
}

} // namespace brumvex
