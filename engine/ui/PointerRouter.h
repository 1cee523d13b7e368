#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/Pointer.h"

#include <vector>

namespace brumvex {

struct Appearance;
struct Touch;

/// The foremost of the shown widgets that stops the pointer on a pixel.
Ref<Object> ObjectAt(Vec2 pixel, const std::vector<Appearance>& shown);
/// The object, or the nearest above it, that has an enabled `PointerHandler`.
Ref<Object> PointerTargetOf(Ref<Object> object);

/// Hands each frame's touches, hovering and wheel to the handlers of the interface.
class PointerRouter : public Tracked {
public:
    PointerRouter();

    bool IsOverInterface() const { return _overInterface; }

private:
    /// A touch that went down on the interface.
    struct Press {
        Pointer pointer;
        Ref<Object> pressed; ///< Until it has been told that the pointer is up
        Ref<Object> dragged;
        bool dragging = false;
    };

    void Route();
    void Begin(const Touch& touch, Ref<Object> hit);
    void Continue(Press& press, const Touch& touch, Ref<Object> hit);
    void Release(Press& press);
    void EndDrag(Press& press);
    void Hover(Vec2 pixel);

    std::vector<Press> _presses;
    Ref<Object> _hovered;
    Vec2 _hoverPixel{0, 0};
    bool _mouseHasMoved = false;
    bool _overInterface = false;
};

} // namespace brumvex
