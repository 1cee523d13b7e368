/*
 * Opens and closes the developers' bar and gathers the log for its console. F1 and the swipe
 * handler both lead to OnShow and OnHide, which hook DrawBar to the GUI event and unhook it; the
 * bar's buttons then call OnFPS, OnConsole and OnCustom. Log lines gather in _logText from the
 * first opening on, with or without a console, so one that is made later starts with what is
 * there.
 */
#include "game/devtools/DebugFacade.h"

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/DebugGui.h"
#include "engine/scene/Template.h"
#include "game/core/Game.h"
#include "game/devtools/overlay/Console.h"
#include "game/devtools/overlay/FrameRate.h"
#include "game/devtools/overlay/LogHandler.h"
#include "game/devtools/overlay/SwipeHandler.h"

namespace brumvex {
namespace {

constexpr std::size_t kMaxConsoleLetters = 10000;

} // namespace

void DebugFacade::OnCreate()
{
    SwipeHandler& swipe = Owner().Add<SwipeHandler>();
    swipe.SetTouchCount(DebugSettings::Instance().touchesToSwipe);
    swipe.onShow.Add(this, &DebugFacade::OnShow);
    swipe.onHide.Add(this, &DebugFacade::OnHide);
}

void DebugFacade::OnFrame()
{
    if (Input::Pressed(Key::F1))
        _isOpen ? OnHide() : OnShow();
}

void DebugFacade::OnShow()
{
    // The order matters: without the cheats the exchange is not reached and _isOpen stays false.
    // With them, a second call while open ends here, so DrawBar is not added twice.
    if (!Game::Instance().IsAvailableGameCheats() || std::exchange(_isOpen, true))
        return;
    DebugGui::OnGui().Add(this, &DebugFacade::DrawBar);
    // The log subscriptions outlast OnHide. Adding them again on a later opening would write each
    // line twice.
    if (std::exchange(_wasOpened, true))
        return;

    LogHandler& log = Owner().Add<LogHandler>();
    for (LogHandler::OnLogReceive* event : {&log.OnAssert, &log.OnError, &log.OnException, &log.OnLog, &log.OnWarning})
        event->Add(this, &DebugFacade::OnReceiveLog);
}

void DebugFacade::OnHide()
{
    _isOpen = false;
    DebugGui::OnGui().Remove(this, &DebugFacade::DrawBar);
    // A console still on screen outlives the bar. A hidden one is destroyed, and OnConsole later
    // builds a new one from _logText.
    if (_console && !_console->Owner().IsActive())
        Destroy(std::exchange(_console, {})->Owner());
}

void DebugFacade::OnFPS()
{
    if (_frameRate)
        DestroyComponent(std::exchange(_frameRate, {}));
    else
        _frameRate = Owner().Add<HUDFPS>();
}

void DebugFacade::OnConsole()
{
    if (_console)
        _console->Toggle();
    else
        _console = Instantiate(Template("ConsolePrefab")).Get<Console>();
    RefreshConsole();
}

void DebugFacade::OnReceiveLog(const LogLine& log)
{
    _lettersLogged += log.text.size();
    // With 9990 letters counted, a line of 20 makes 10010: the old text is dropped whole and this
    // line begins the new one.
    if (_lettersLogged > kMaxConsoleLetters) {
        _lettersLogged = 0;
        _logText.clear();
    }
    _logText += fmt::format("\n{}: {}", LogHandler::NameOf(log.type), log.text);
    RefreshConsole();
}

void DebugFacade::RefreshConsole()
{
    if (!_console)
        return;
    _console->ClearText();
    _console->AddText(_logText);
}

void DebugFacade::DrawBar()
{
    if (!Game::Instance().IsAvailableGameCheats())
        return;
    // On a 1920 x 1080 screen the bar is 960 x 81 at x = 480, so it is centred. Three buttons of
    // 31.5% fill 94.5% of its width and leave the rest for gaps.
    const Vec2 size = Screen::Size() * Vec2(0.5f, 0.075f);
    DebugGui::Box("Debug bar", {size.x / 2, 0}, size, [this, size] {
        const Vec2 buttonSize = size * Vec2(0.315f, 0.7f);
        DebugGui::SetFontSize(std::floor(size.x * 0.05f));
        if (DebugGui::Button("FPS", buttonSize))
            OnFPS();
        DebugGui::SameLine();
        if (DebugGui::Button("CONSOLE", buttonSize))
            OnConsole();
        DebugGui::SameLine();
        if (DebugGui::Button("CUSTOM", buttonSize))
            OnCustom();
    });
}

} // namespace brumvex
