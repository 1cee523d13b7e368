#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Math.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace brumvex {

/// A key by its place on the keyboard, so that W, A, S and D steer in every layout. Escape is the back key.
// clang-format off
ENUM(Key,
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down, Home, End, PageUp, PageDown,
    Space, Enter, Escape, Tab, Backspace, Delete, Backquote, Minus, Equals,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt)
// clang-format on

/// The key of a name in any case: "w", "space", "Escape", "3".
std::optional<Key> KeyByName(std::string_view name);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, or the mouse while its left button is down. Positions are pixels from the bottom left.
struct Touch {
    int id = 0; ///< The mouse, or else the first finger, is 0
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};       ///< Stays where the touch began until it has travelled Input::kDragThreshold
    Vec2 delta{};          ///< Movement since the last frame
    Vec2 start{};          ///< Where it began
    bool dragging = false; ///< It has passed the threshold

    /// Whether this is its last frame.
    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What a window, or a script in its place, reports.
struct KeyEvent {
    Key key;
    bool down;
    bool repeat = false; ///< Made by holding the key
};
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind;
    Vec2 position; ///< Pixels from the bottom left
    int id = 0;
};
struct WheelEvent {
    float notches; ///< Positive away from the player
};
struct TextEvent {
    std::string text;
};
/// Losing the focus releases every key and cancels every touch. Either way the components are told.
struct FocusEvent {
    bool focused;
};
using InputEvent = std::variant<KeyEvent, PointerEvent, WheelEvent, TextEvent, FocusEvent>;

/// The keyboard and the pointer as they are in this frame.
namespace Input {

constexpr float kDragThreshold = 5; ///< Pixels

bool Held(Key key);
bool Pressed(Key key);  ///< Went down in this frame
bool Released(Key key); ///< Went up in this frame
bool Typed(Key key);    ///< Went down or repeated in this frame, as a text field wants it
bool AnyPressed();      ///< Some key went down in this frame

/// The touches of this frame, oldest first. One that ends is still listed in that frame. Hovering is no touch.
std::span<const Touch> Touches();

Vec2 MousePosition(); ///< Of touch 0, or else where the mouse hovers
bool MouseHeld();
bool MousePressed();
bool MouseReleased();
float Wheel();                  ///< Notches turned in this frame, positive away from the player
const std::string& TypedText(); ///< UTF-8 text typed in this frame

/// While this is off, a finger that lands beside another is ignored. It starts on.
bool MultiTouch();
void SetMultiTouch(bool on);

/// Queues an event for the next frame. A key or pointer changes once a frame at most, so a press and its release
/// that are queued together are seen in two frames.
void Push(InputEvent event);

/// Whether queued events are still waiting for a frame.
bool HasPending();

} // namespace Input
} // namespace brumvex
