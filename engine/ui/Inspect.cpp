/*
 * Answers what can be seen and pressed, from the list of appearances made for the pointer. Both
 * queries have the interface laid out through ShownNow before they look at it. VisibleElements
 * describes the entries that are partly on the screen, while FindClickTarget looks an element up
 * and has Reach try pixels until a press would land on it.
 */
#include "engine/ui/Inspect.h"

#include "engine/base/Services.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"

namespace brumvex {
namespace {

std::vector<Appearance> ShownNow()
{
    Service<Canvases>().Arrange();
    return Service<Canvases>().Shown(Flattener::For::Pointer);
}

Rect FullRect(const Appearance& appearance)
{
    return BoundsOf(appearance.widget->LastRect(), appearance.matrix);
}

/// None if nothing of it is on the screen.
std::optional<Rect> VisibleRect(const Appearance& appearance)
{
    Rect rect = Overlap(FullRect(appearance), {{0, 0}, Screen::Size()});
    if (appearance.clip)
        rect = Overlap(rect, *appearance.clip);
    return rect.Size().x > 0 && rect.Size().y > 0 ? std::optional(rect) : std::nullopt;
}

std::string TextOf(const Ref<Text>& text)
{
    return text && text->IsEnabled() && text->color.a > 0 ? text->PlainText() : "";
}

// Compares whole names: 'Close' fits 'Menu/Close' but not 'Menu/AutoClose'. The slash put in front
// lets an object at the top match as well.
bool HasName(const Object& object, std::string_view name)
{
    return ("/" + object.Path()).ends_with(fmt::format("/{}", name));
}

ClickTarget Reach(const Appearance& appearance, const std::vector<Appearance>& shown, std::string_view name)
{
    const auto rect = VisibleRect(appearance);
    if (!rect)
        return {{}, fmt::format("'{}' is out of view", name)};

    Object& object = appearance.widget->Owner();
    const Ref<Object> target = PointerTargetOf(object);
    Ref<Object> cover;
    // Tries up to 25 points, the centre first, as something else may cover part of the rectangle.
    for (const float y : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f})
        for (const float x : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
            const Vec2 pixel = glm::round(rect->min + rect->Size() * Vec2(x, y));
            const Ref<Object> hit = ObjectAt(pixel, shown);
            if (!hit)
                continue;
            // If the element is its own target, a hit on a child with another target does not
            // count, since that child would take the press. If the target is another object or
            // there is none, a hit inside the element will do.
            if (target ? PointerTargetOf(hit) == target || (target != &object && hit->IsInside(object))
                       : hit->IsInside(object))
                return {pixel, {}};
            cover = cover ? cover : hit;
        }

    // A cover is blamed only if the element could have caught the pointer. An ancestor that was
    // hit instead lies behind it, not over it.
    if (!cover || !appearance.catchesPointer || object.IsInside(*cover))
        return {{}, fmt::format("'{}' does not catch the pointer", name)};
    return {{}, fmt::format("'{}' is covered by '{}'", name, cover->Path())};
}

} // namespace

std::vector<VisibleElement> VisibleElements()
{
    std::vector<VisibleElement> elements;
    for (const Appearance& appearance : ShownNow()) {
        Object& object = appearance.widget->Owner();
        const auto text = object.Get<Text>();
        const auto image = object.Get<Image>();
        const auto control = object.Get<Control>();
        const bool handles = PointerTargetOf(object) == &object;
        const bool hasText = !TextOf(text).empty();
        const auto rect = VisibleRect(appearance);
        if (!rect || !(handles || hasText || (image && image->IsEnabled() && image->color.a > 0)))
            continue;

        // Half a pixel of rounding at an edge is no fault.
        const Rect full = FullRect(appearance);
        const Vec2 screen = Vec2(Screen::Size());
        const bool offScreen =
            full.min.x < -0.5f || full.min.y < -0.5f || full.max.x > screen.x + 0.5f || full.max.y > screen.y + 0.5f;
        // A control reports the first text on it, but the layout fields speak of its own.
        // `hasText` is tested first because `text` may be null.
        elements.push_back({object.Name(), object.Path(), TextOf(handles ? object.GetInChildren<Text>() : text), *rect,
                            handles && appearance.catchesPointer && (!control || control->IsUsable()),
                            hasText && text->Overflows(), offScreen, hasText ? text->ShownSize() : 0,
                            hasText ? text->ShownLines() : 0, hasText && text->LeavesAWordAlone()});
    }
    return elements;
}

ClickTarget FindClickTarget(std::string_view name)
{
    const auto shown = ShownNow();
    std::string problem;
    // The whole list is tried by name before any text is compared, and in reverse, so that the
    // foremost comes first.
    for (const bool byText : {false, true})
        for (const Appearance& appearance : shown | std::views::reverse) {
            const Object& object = appearance.widget->Owner();
            if (byText ? TextOf(object.Get<Text>()) != name : !HasName(object, name))
                continue;
            ClickTarget target = Reach(appearance, shown, name);
            if (target.pixel)
                return target;
            // The first problem is kept, thus that of the foremost match by name if there is one.
            if (problem.empty())
                problem = std::move(target.problem);
        }

    // Nothing in the list matched, so the tree is searched to tell a hidden object from one that
    // does not exist.
    if (problem.empty())
        problem = World::Top().FindDescendant(name) ? fmt::format("'{}' is hidden", name)
                                                    : fmt::format("there is no element '{}'", name);
    return {{}, problem};
}

} // namespace brumvex
