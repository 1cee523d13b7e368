#pragma once

#include "engine/base/Math.h"

#include <string>
#include <string_view>

namespace brumvex {

/// The picture that the game fills. It has a size without a window too: 1280 by 720 until it is told otherwise.
namespace Screen {

int Width(); ///< Pixels
int Height();
Vec2 Size();
float Aspect(); ///< Width over height

/// The pixels that no cut-out hides: on the desktop, all of them.
inline Rect SafeArea()
{
    return {{0, 0}, Size()};
}

/// Called by whoever owns the picture: the window, or a program that runs without one.
void SetSize(int width, int height);
/// Asks the window for that size. Without a window, and in full screen, nothing changes.
void RequestSize(int width, int height);

bool Fullscreen();
void SetFullscreen(bool on);

bool HasFocus();

/// Pictures shown in the last second; 0 without a window.
float FrameRate();

} // namespace Screen

/// The desktop's clipboard. Without a window it is the game's own.
std::string ClipboardText();
void SetClipboardText(const std::string& text);

/// Whether this is an http or https address that is safe to hand to a browser.
bool IsWebAddress(std::string_view address);

/// Opens a web address in the player's browser, without a shell. Anything else is refused with a warning and gives
/// false. Without a window no browser starts.
bool OpenUrl(const std::string& address);

} // namespace brumvex
