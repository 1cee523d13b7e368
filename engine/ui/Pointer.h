#pragma once

#include "engine/base/Math.h"

namespace brumvex {

/// The mouse or a finger, in pixels from the bottom left.
struct Pointer {
    int id = 0;
    Vec2 position{};
    Vec2 delta{}; ///< Since the last frame
    Vec2 start{}; ///< Where it went down
};

/// Derive a component from this as well to hear of the pointer on its widget, or on one below it that has no handler
/// of its own. Without an `Image` the widget's whole rectangle counts.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const Pointer&) {}
    /// Follows every `OnPointerDown`: on release anywhere, or as soon as the widget is hidden or a list starts to
    /// scroll.
    virtual void OnPointerUp(const Pointer&) {}
    /// Down and up on the same widget.
    virtual void OnPointerClick(const Pointer&) {}
    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}
};

/// The same for drags and the wheel, which pass through buttons to the nearest such handler above them.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    virtual void OnBeginDrag(const Pointer&) {}
    /// In every frame of the drag, moved or not.
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}
    /// Positive away from the player. False passes it on to the next handler above.
    virtual bool OnWheel(float /*notches*/) { return false; }
};

/// Whether a touch of this frame lies on the interface, or began there. Hovering does not count.
bool IsPointerOverInterface();
/// Whether something in the interface would catch a press on this pixel.
bool IsOverInterface(Vec2 pixel);

} // namespace brumvex
