#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"

#include <span>
#include <string>

/// Immediate-mode windows for developers, over everything and at any time scale. Positions are pixels from the top
/// left.
///
///     DebugGui::OnGui().Add(this, [this] {
///         DebugGui::Window("Cheats", {20, 20}, {300, 200}, [this] {
///             if (DebugGui::Button("Heal"))
///                 Heal();
///         });
///     });
namespace brumvex::DebugGui {

/// Raised once in every frame, drawn or not. The calls below belong in its handlers. It costs nothing while it has
/// none.
Event<>& OnGui();

/// A window with a title bar to drag it by. It opens at this place and size; a size of 0 fits the content.
void Window(const std::string& title, Vec2 position, Vec2 size, const Action& content);

/// A fixed box without a title bar.
void Box(const std::string& id, Vec2 position, Vec2 size, const Action& content);

/// These go from top to bottom inside a window or box. Equal labels need a hidden suffix: "Add##rubies".
void Label(const std::string& text);
bool Button(const std::string& label, Vec2 size = {0, 0});
bool Toggle(const std::string& label, bool& value); ///< True when it changes

/// Buttons side by side. Returns the index of the pressed one, or -1.
int ButtonRow(std::span<const std::string> labels);

/// Puts the next element beside the last one.
void SameLine();

/// The colour of text, until it is set again or the frame ends.
void SetTint(const Color& color);

/// The height of text in the current window, in pixels.
void SetFontSize(float pixels);

/// Whether the pointer is on one of these windows.
bool HasPointer();

} // namespace brumvex::DebugGui
