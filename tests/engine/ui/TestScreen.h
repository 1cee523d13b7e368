/*
 * Gives interface tests a canvas built from YAML, access to its objects by name, and simulated
 * mouse and keyboard input. Every event goes through Send, which runs a frame after it, so a press
 * and its release never share one. Names must exist in the tree, because the lookups dereference
 * what they find.
 */
#pragma once

#include "engine/platform/Input.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Widget.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace brumvex {

// Lets gtest print both rectangles when a comparison fails; it finds this operator through the
// namespace of Rect.
inline std::ostream& operator<<(std::ostream& out, const Rect& rect)
{
    return out << fmt::format("({}, {})..({}, {})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

/// A canvas with some children, and a hand on the mouse.
struct TestScreen : TestEngine {
    Ref<Object> root;

    /// `children` is the inside of a YAML map in braces.
    explicit TestScreen(const std::string& children) : root(Spawn("{Canvas: {}, children: {" + children + "}}"))
    {
        RunFrames();
    }

    Object& operator[](std::string_view name) { return *root->FindDescendant(name); }
    template <class T>
    T& Get(std::string_view name)
    {
        return *(*this)[name].Get<T>();
    }
    Rect RectOf(std::string_view name)
    {
        const Rect rect = Get<Widget>(name).ScreenRect();
        // Scaling can leave halves, such as 322.5, which whole expected numbers would miss.
        return {glm::round(rect.min), glm::round(rect.max)};
    }

    void Send(InputEvent event)
    {
        Input::Push(std::move(event));
        RunFrames();
    }
    void Down(Vec2 pixel) { Send(PointerEvent{PointerEvent::Kind::Down, pixel}); }
    void Move(Vec2 pixel) { Send(PointerEvent{PointerEvent::Kind::Move, pixel}); }
    void Up(Vec2 pixel) { Send(PointerEvent{PointerEvent::Kind::Up, pixel}); }
    void Click(Vec2 pixel)
    {
        Down(pixel);
        Up(pixel);
    }
    void Tap(Key key)
    {
        Send(KeyEvent{key, true});
        Send(KeyEvent{key, false});
    }
};

// The middle of a 1280 x 720 window; it does not follow Screen::SetSize.
inline constexpr Vec2 kMiddle{640, 360};

} // namespace brumvex
