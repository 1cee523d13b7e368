/*
 * Once a frame, `Route` looks up the foremost object under each touch and matches the touch to a
 * `Press` by its id. A touch that begins on the interface opens a press, which remembers whom to
 * tell of the press and whom of a drag; later frames continue it until the touch is over. The
 * wheel and hovering come after the touches and use the mouse position. Handlers run in the middle
 * of this, so state is cleared before they are told.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/platform/Input.h"
#include "engine/render/DebugGui.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Image.h"

namespace brumvex {
namespace {

/// While the mouse rests, what lies under it is looked up only this often.
constexpr int kHoverFrames = 10;

template <class Handler>
std::vector<Ref<Handler>> EnabledHandlers(const Object& object)
{
    // A list of its own, so a handler that adds or removes components does not disturb the loop in
    // `Tell`.
    std::vector<Ref<Handler>> handlers;
    for (Component* component : object.Components())
        if (auto* handler = dynamic_cast<Handler*>(component); handler && component->IsEnabled())
            handlers.emplace_back(handler);
    return handlers;
}

template <class Handler>
Ref<Object> NearestWith(Ref<Object> object)
{
    while (object && EnabledHandlers<Handler>(*object).empty())
        object = object->Parent();
    return object;
}

template <class Handler>
void Tell(Ref<Object> object, void (Handler::*method)(const Pointer&), const Pointer& pointer)
{
    if (!object)
        return;
    for (const auto& handler : EnabledHandlers<Handler>(*object))
        if (handler)
            Guarded([&] { (*handler.*method)(pointer); });
}

bool StopsPointer(const Object& object)
{
    for (const auto& graphic : object.GetAll<Graphic>())
        if (graphic->IsEnabled() && graphic->catchesPointer)
            return true;
    // An `Image` decides alone: if it is disabled or lets the pointer through, handlers on the
    // same object do not stop it either.
    return !object.Get<Image>() &&
           (!EnabledHandlers<PointerHandler>(object).empty() || !EnabledHandlers<DragHandler>(object).empty());
}

Ref<Object> ObjectAt(Vec2 pixel)
{
    return brumvex::ObjectAt(pixel, Service<Canvases>().Shown(Flattener::For::Pointer));
}

bool IsHidden(Ref<Object> object)
{
    const Ref<Widget> widget = object ? object->Get<Widget>() : nullptr;
    return !widget || !widget->IsShown();
}

void TurnWheel(Vec2 pixel, float notches)
{
    for (Ref<Object> object = ObjectAt(pixel); object; object = object->Parent())
        for (const auto& handler : EnabledHandlers<DragHandler>(*object))
            if (handler->OnWheel(notches))
                return;
}

} // namespace

Ref<Object> ObjectAt(Vec2 pixel, const std::vector<Appearance>& shown)
{
    // The list runs from back to front, so the search starts at its end. The clip is in pixels and
    // is tested as it is; the rectangle is in the widget's own space and needs the pixel taken
    // back through the matrix.
    for (const Appearance& each : shown | std::views::reverse) {
        if (!each.catchesPointer || (each.clip && !each.clip->Contains(pixel)))
            continue;
        const auto point = Unproject(pixel, each.matrix);
        if (point && each.widget->LastRect().Contains(*point) && StopsPointer(each.widget->Owner()))
            return each.widget->Owner();
    }
    return {};
}

Ref<Object> PointerTargetOf(Ref<Object> object)
{
    return NearestWith<PointerHandler>(object);
}

bool IsPointerOverInterface()
{
    return Service<PointerRouter>().IsOverInterface();
}

bool IsOverInterface(Vec2 pixel)
{
    // Positions may be out of date between frames, so the layout is brought up to date before the
    // lookup.
    Service<Canvases>().Arrange();
    return bool(ObjectAt(pixel));
}

PointerRouter::PointerRouter()
{
    Engine::Current().On(Phase::Pointer).Add(this, &PointerRouter::Route);
}

void PointerRouter::Route()
{
    // A debug window takes the pointer from everything under it, the world included.
    const bool onDebugWindow = DebugGui::HasPointer();
    // Read before the loop, so a press counts even after it has slid off the interface, and also
    // in the frame in which it ends.
    _overInterface = !_presses.empty() || onDebugWindow;
    for (const Touch& touch : Input::Touches()) {
        const Ref<Object> hit = onDebugWindow ? Ref<Object>() : ObjectAt(touch.position);
        _overInterface |= bool(hit);

        const auto press = std::ranges::find(_presses, touch.id, [](const Press& each) { return each.pointer.id; });
        if (press != _presses.end()) {
            Continue(*press, touch, hit);
            // A touch that began beside the interface has no press, and gets none by sliding onto
            // a button later.
            if (touch.IsOver())
                _presses.erase(press);
        } else if (hit && touch.phase == TouchPhase::Began) {
            Begin(touch, hit);
        }
    }

    const Vec2 mouse = Input::MousePosition();
    if (Input::Wheel() != 0)
        TurnWheel(mouse, Input::Wheel());

    const bool moved = std::exchange(_hoverPixel, mouse) != mouse;
    _mouseHasMoved |= moved;
    // Widgets can move under a resting mouse, hence the repeated lookup. Until the mouse has first
    // moved there is no hovering at all.
    if (moved || (_mouseHasMoved && Time::FrameCount() % kHoverFrames == 0))
        Hover(mouse);
}

void PointerRouter::Begin(const Touch& touch, Ref<Object> hit)
{
    const Pointer pointer{touch.id, touch.position, touch.delta, touch.start};
    // The two are searched for separately: on a button in a list, the button is pressed and the
    // list is dragged.
    _presses.push_back({pointer, NearestWith<PointerHandler>(hit), NearestWith<DragHandler>(hit)});
    Tell(_presses.back().pressed, &PointerHandler::OnPointerDown, pointer);
}

void PointerRouter::Continue(Press& press, const Touch& touch, Ref<Object> hit)
{
    press.pointer = {touch.id, touch.position, touch.delta, touch.start};
    if (IsHidden(press.pressed))
        Release(press);
    if (IsHidden(press.dragged))
        EndDrag(press);

    if (press.dragged && touch.dragging) {
        if (!std::exchange(press.dragging, true)) {
            // A drag that belongs to another object takes the press away, so a button in a
            // scrolled list gets its up but no click. A slider, which handles both, stays pressed.
            if (press.pressed != press.dragged)
                Release(press);
            Tell(press.dragged, &DragHandler::OnBeginDrag, press.pointer);
        }
        Tell(press.dragged, &DragHandler::OnDrag, press.pointer);
    }
    if (!touch.IsOver())
        return;

    // Kept because `Release` empties the field, and the click is told after the up.
    const Ref<Object> pressed = press.pressed;
    const bool clicks = touch.phase == TouchPhase::Ended && !press.dragging && pressed == PointerTargetOf(hit);
    Release(press);
    if (clicks)
        Tell(pressed, &PointerHandler::OnPointerClick, press.pointer);
    EndDrag(press);
}

void PointerRouter::Release(Press& press)
{
    // Emptied first, so that a second call tells nobody and each down gets a single up.
    Tell(std::exchange(press.pressed, {}), &PointerHandler::OnPointerUp, press.pointer);
}

void PointerRouter::EndDrag(Press& press)
{
    const Ref<Object> dragged = std::exchange(press.dragged, {});
    // A touch that never became a drag had no begin, so it gets no end.
    if (press.dragging)
        Tell(dragged, &DragHandler::OnEndDrag, press.pointer);
}

void PointerRouter::Hover(Vec2 pixel)
{
    const Ref<Object> target = PointerTargetOf(ObjectAt(pixel));
    // Moving between two parts of the same button changes nothing, as both lead to the same
    // target.
    if (target == _hovered)
        return;
    const Pointer pointer{.position = pixel, .start = pixel};
    Tell(std::exchange(_hovered, target), &PointerHandler::OnPointerExit, pointer);
    Tell(target, &PointerHandler::OnPointerEnter, pointer);
}

} // namespace brumvex
