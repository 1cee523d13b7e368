/*
 * Lays out a tree of rectangles and writes the results to the objects' positions. Settle climbs to
 * the point where layout must begin, and ArrangeChildren works down from there: parts prepare, a
 * layout or the anchors place the children, then each child does the same for its own. Automatic
 * sizes are measured on the way, the width before the height that depends on it. Rescan gathers
 * children and parts into lists that are kept between passes, and `_placedAt` remembers the last
 * position so that moves from outside can be noticed.
 */
#include "engine/ui/Widget.h"

#include "engine/render/Particles.h"
#include "engine/scene/Register.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Painter.h"

namespace brumvex {
namespace {

// Turns `[200, auto]` into `[200, -1]`, so that the field can be read as plain numbers.
Node WithoutAuto(const Node& size)
{
    if (size.IsScalar() && size.Text() == "auto")
        return Node::MakeScalar(fmt::format("{}", Widget::kAuto), size.Source());
    if (!size.IsList())
        return size;
    std::vector<Node> items;
    for (const Node& item : size.Items())
        items.push_back(WithoutAuto(item));
    return Node::MakeList(std::move(items), size.Source());
}

} // namespace

REGISTER_COMPONENT(Widget)

Node Widget::Rewrite(const Node& written)
{
    if (!written.IsMap())
        return written;
    std::vector<Node::Entry> entries;
    for (const auto& [key, value] : written.Entries())
        entries.push_back({key, key.Text() == "size" ? WithoutAuto(value) : value});
    return Node::MakeMap(std::move(entries), written.Source());
}

void Widget::AfterLoad(const Node& written)
{
    // A size has no effect along a stretched axis, so a written size drops the filling default.
    // This comes first because the pivot below is taken from the anchor: a top-left anchor gives
    // the pivot (0, 1).
    if (written.Has("size") && !written.Has("anchor"))
        anchor = {};
    if (!written.Has("pivot"))
        for (const int axis : {0, 1})
            pivot[axis] = anchor.Stretches(axis) ? 0.5f : anchor.min[axis];
}

void Widget::OnCreate()
{
    WatchObject();
    _stale = true;
}

void Widget::OnObjectChanged(ObjectChange change)
{
    _stale |= change == ObjectChange::Children;
    _newParent |= change == ObjectChange::Parent;
}

void Widget::Rescan()
{
    // Until it has been created, nothing tells it of changes.
    if (!_stale && Owner().IsActive())
        return;

    _children.clear();
    for (const Ref<Object>& child : Owner().ChildRefs()) {
        if (!child->IsActiveSelf())
            continue;
        // The new widget starts from where the object stands. With no `_placedAt` yet, the first
        // placement would otherwise overwrite that position.
        if (!child->Get<Widget>())
            child->Add<Widget>().at = Vec2(child->LocalPosition());
        _children.push_back(child->Get<Widget>());
    }
    _parts = Owner().GetAll<WidgetPart>();
    _particles = Owner().GetAll<Particles>();
    _layout = Get<Layout>();
    _group = Get<Group>();
    _canvas = Get<Canvas>();
    _stale = false;
}

const std::vector<Ref<Widget>>& Widget::Children()
{
    Rescan();
    return _children;
}

Ref<Widget> Widget::Parent() const
{
    const Ref<Object> parent = Owner().Parent();
    return parent ? parent->Get<Widget>() : nullptr;
}

bool Widget::IsShown() const
{
    bool onCanvas = false;
    for (Ref<Object> object = Owner(); object; object = object->Parent()) {
        const auto group = object->Get<Group>();
        const auto canvas = object->Get<Canvas>();
        if ((group && group->IsEnabled() && group->alpha <= 0) || (canvas && !canvas->IsEnabled()))
            return false;
        onCanvas |= bool(canvas);
    }
    return onCanvas && Owner().IsActive();
}

bool Widget::IsFadedOut() const
{
    return (_group && _group->IsEnabled() && _group->alpha <= 0) || (_canvas && !_canvas->IsEnabled());
}

float Widget::Limited(float length, int axis) const
{
    // The minimum wins over the maximum: length 100 with maximum 50 and minimum 80 gives 80.
    // Margins wider than the parent can make a length negative, hence the 0.
    return std::max({maxSize[axis] > 0 ? std::min(length, maxSize[axis]) : length, minSize[axis], 0.0f});
}

float Widget::WantedWidth()
{
    if (size.x >= 0)
        return Limited(size.x, 0);
    Rescan();
    if (_layout && _layout->IsEnabled())
        return Limited(_layout->PreferredWidth(), 0);

    float width = 0;
    for (const auto& part : _parts)
        if (part && part->IsEnabled())
            width = std::max(width, part->PreferredWidth());
    return Limited(width, 0);
}

float Widget::WantedHeight(float width)
{
    if (size.y >= 0)
        return Limited(size.y, 1);
    Rescan();
    if (_layout && _layout->IsEnabled())
        return Limited(_layout->PreferredHeight(width), 1);

    float height = 0;
    for (const auto& part : _parts)
        if (part && part->IsEnabled())
            height = std::max(height, part->PreferredHeight(width));
    return Limited(height, 1);
}

void Widget::Resize(Vec2 newSize)
{
    // Pivot (0, 1) and size (200, 64) give a rectangle from (0, -64) to (200, 0).
    _rect = {-pivot * newSize, (1.0f - pivot) * newSize};
}

void Widget::MoveTo(Vec2 position)
{
    _placedAt = position;
    _newParent = false;
    if (const Vec3 now = Owner().LocalPosition(); Vec2(now) != position)
        Owner().SetLocalPosition({position, now.z});
}

void Widget::PlaceByAnchor(const Rect& parent)
{
    const Rect span{parent.min + anchor.min * parent.Size(), parent.min + anchor.max * parent.Size()};
    const Rect inner = margin.Shrink(span);
    const float width = anchor.Stretches(0) ? Limited(inner.Size().x, 0) : WantedWidth();
    Resize({width, anchor.Stretches(1) ? Limited(inner.Size().y, 1) : WantedHeight(width)});

    const Vec2 now = Owner().LocalPosition();
    const bool moved = _placedAt && now != *_placedAt;
    Vec2 origin = shift;
    // A moved object keeps its place, and `at` is worked out from it. With the origin at -200 and
    // `at` 16 it stands at -184; moved to -150, it gets `at` 50. Only the axis that moved is
    // taken, so a value written to the other survives, unless the parent is new as well: then both
    // are taken.
    for (const int axis : {0, 1}) {
        origin[axis] += anchor.Stretches(axis) ? inner.min[axis] + pivot[axis] * inner.Size()[axis] : span.min[axis];
        if (moved && (_newParent || now[axis] != (*_placedAt)[axis]))
            at[axis] = now[axis] - origin[axis];
    }
    MoveTo(origin + at);
}

void Widget::PlaceIn(const Rect& slot, const Rect& parent)
{
    Resize(slot.Size());
    const Vec2 position = slot.min - _rect.min;
    // Written as a top-left anchor, so that PlaceByAnchor would give the same position if the
    // layout were switched off. `shift` stays out of `at`.
    anchor = Anchor::At(0, 1);
    at = position - Vec2(parent.min.x, parent.max.y);
    MoveTo(position + shift);
}

void Widget::ArrangeChildren(Hidden hidden)
{
    Rescan();

    // What is faded out is laid out once, so that its places are known, and then left alone.
    const bool fadedOut = IsFadedOut();
    // The exchange comes first in the test because it must record the state on every pass.
    if (std::exchange(_arrangedWhileHidden, fadedOut) && fadedOut && hidden == Hidden::Skip)
        return;

    for (const auto& part : _parts)
        if (part && part->IsEnabled())
            part->Prepare();

    const bool hasLayout = _layout && _layout->IsEnabled();
    if (hasLayout)
        _layout->Arrange(_rect);
    for (const auto& child : _children) {
        if (!child)
            continue;
        if (!hasLayout || child->floating)
            child->PlaceByAnchor(_rect);
        child->ArrangeChildren(hidden);
    }
}

/// For a widget that its parent does not lay out: it is switched off, or it has none.
void Widget::ArrangeAlone()
{
    if (const Ref<Widget> parent = Parent()) {
        parent->Settle();
        PlaceByAnchor(parent->_rect);
    } else {
        const float width = WantedWidth();
        Resize({width, WantedHeight(width)});
    }
    ArrangeChildren(Hidden::Include);
}

void Widget::Settle()
{
    // The climb ends at the first root canvas or switched-off object; the latter is left out by
    // its parent's Rescan, so it is arranged by itself. Failing both, layout starts at the topmost
    // widget, which exists because the climb begins at this one's own object.
    Ref<Widget> top;
    for (Ref<Object> object = Owner(); object; object = object->Parent()) {
        if (const auto canvas = object->Get<Canvas>(); canvas && canvas->IsRoot())
            return canvas->Arrange(true);
        if (!object->IsActiveSelf())
            return object->GetOrAdd<Widget>().ArrangeAlone();
        if (const auto widget = object->Get<Widget>())
            top = widget;
    }
    top->ArrangeAlone();
}

Rect Widget::LocalRect()
{
    Settle();
    return _rect;
}

Rect Widget::ScreenRect()
{
    // Settling moves objects, so the matrix is read afterwards.
    Settle();
    return BoundsOf(_rect, Owner().WorldMatrix());
}

Vec2 Widget::ScreenToLocal(Vec2 pixel)
{
    Settle();
    return Unproject(pixel, Owner().WorldMatrix()).value_or(Vec2(0));
}

void WidgetPart::OnCreate()
{
    _widget = Owner().GetOrAdd<Widget>();
    // Makes the next Rescan take this part in.
    _widget->_stale = true;
}

} // namespace brumvex
