#pragma once

#include "engine/base/Event.h"
#include "game/core/toolkit/Singletons.h"

namespace brumvex {

class Console;
class HUDFPS;

/// The developers' overlay: a bar of three buttons that F1, or a swipe with several fingers, shows and hides. It stays
/// shut until the developer tools have been unlocked.
class DebugFacade : public DontDestroyOnLoadInstance<DebugFacade> {
public:
    static constexpr const char* kObjectName = "_debug panel";

    static bool Init() { return Instance().IsActiveAndEnabled(); }
    static bool isDebug() { return Existing() && Existing()->_isOpen; }
    /// What the button "CUSTOM" does.
    static const Action& CustomAction() { return Instance()._customAction; }
    static void SetCustomAction(Action action) { Instance()._customAction = std::move(action); }
    static void showFPSVoid() { Instance().OnFPS(); }

    /// The first opening starts collecting the log.
    void OnShow();
    void OnHide();
    /// These two toggle their window.
    void OnFPS();
    void OnConsole();
    void OnCustom() { CallIfSet(_customAction); }
    void OnReceiveLog(const LogLine& log);

private:
    void OnCreate() override;
    void OnFrame() override;
    void DrawBar();
    void RefreshConsole();

    bool _isOpen = false;
    bool _wasOpened = false;
    Action _customAction;
    Ref<HUDFPS> _frameRate;
    Ref<Console> _console;
    std::string _logText;
    std::size_t _lettersLogged = 0;
};

} // namespace brumvex
