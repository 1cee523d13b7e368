/*
 * Answers questions about the picture from one shared ScreenState, which the window fills while it
 * runs. Wishes for full screen or another size are only stored there, and the window carries them
 * out on its next pass. The clipboard and the browser go through SDL only while a window exists.
 */
#include "engine/platform/Screen.h"

#include "engine/platform/ScreenState.h"
#include "engine/scene/Engine.h"

#include <SDL.h>

namespace brumvex {
namespace {

ScreenState& State()
{
    return Service<ScreenState>();
}

} // namespace

int Screen::Width()
{
    return State().width;
}

int Screen::Height()
{
    return State().height;
}

Vec2 Screen::Size()
{
    return Vec2(Width(), Height());
}

float Screen::Aspect()
{
    return static_cast<float>(Width()) / Height();
}

void Screen::SetSize(int width, int height)
{
    // At least 1 by 1, so that Aspect has a height to divide by.
    State().width = std::max(width, 1);
    State().height = std::max(height, 1);
}

void Screen::RequestSize(int width, int height)
{
    // A second request before the window looks here replaces the first.
    State().requestedSize = glm::ivec2(width, height);
}

bool Screen::Fullscreen()
{
    return State().fullscreen;
}

void Screen::SetFullscreen(bool on)
{
    State().fullscreen = on;
}

bool Screen::HasFocus()
{
    return Engine::Current().IsFocused();
}

float Screen::FrameRate()
{
    return State().frameRate;
}

std::string ClipboardText()
{
    if (!State().hasWindow)
        return State().clipboard;
    // SDL hands over a copy that the caller must release with SDL_free.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboardText(const std::string& text)
{
    if (!State().hasWindow)
        State().clipboard = text;
    else if (SDL_SetClipboardText(text.c_str()) != 0)
        LogWarning("The clipboard cannot be written: {}", SDL_GetError());
}

bool IsWebAddress(std::string_view address)
{
    // The parameter is unsigned so that bytes from 0x80 up count as letters, not as negative
    // numbers below the space.
    const auto isPlain = [](unsigned char letter) { return letter > ' ' && letter != 0x7f; };
    const auto hasHostAfter = [&](std::string_view scheme) {
        return address.starts_with(scheme) && address.size() > scheme.size() && address[scheme.size()] != '/';
    };
    return (hasHostAfter("http://") || hasHostAfter("https://")) && std::ranges::all_of(address, isPlain);
}

bool OpenUrl(const std::string& address)
{
    if (!IsWebAddress(address)) {
        LogWarning("\"{}\" is not a web address, and is not opened.", address);
        return false;
    }
    // SDL hands the address to the desktop's opener as one argument.
    if (State().hasWindow && SDL_OpenURL(address.c_str()) != 0) {
        LogWarning("{} cannot be opened: {}", address, SDL_GetError());
        return false;
    }
    return true;
}

} // namespace brumvex
