/*
 * Walks a widget tree depth first and records an entry with matrix, tint, clip and draw order for
 * each widget that shows. Entries gather in `_shown` over one or more calls of Add, then Take
 * sorts them and hands them over. Paint turns a single entry into quads through its widget
 * pointer, so the widget must still exist by then.
 */
#include "engine/ui/Flattener.h"

#include "engine/render/Particles.h"
#include "engine/ui/Canvas.h"

#include <glm/gtc/matrix_transform.hpp>

namespace brumvex {
namespace {

// A point is scaled first, then turned, then moved: the position goes straight into the last
// column.
Mat4 LocalMatrix(const Object& object)
{
    Mat4 matrix = glm::scale(glm::mat4_cast(object.LocalRotation()), object.LocalScale());
    matrix[3] = Vec4(object.LocalPosition(), 1);
    return matrix;
}

} // namespace

void Flattener::Add(Widget& root, const Mat4& matrix, int order)
{
    Walk({.widget = &root, .matrix = matrix, .order = order});
}

void Flattener::Walk(Appearance appearance)
{
    Widget& widget = *appearance.widget;
    widget.Rescan();
    if (widget.IsFadedOut())
        return;

    // A canvas with an order of its own also leaves the parent's clip behind.
    if (widget._canvas && widget._canvas->order != 0) {
        appearance.order = widget._canvas->order;
        appearance.clip.reset();
    }
    // Parts change the entry before it is stored and before the children inherit from it.
    for (const auto& part : widget._parts)
        if (part && part->IsEnabled())
            part->Affect(appearance);

    if (_purpose == For::Eye && appearance.swell != 1) {
        // Scales about the middle: with the middle at 50 and a swell of 1.1, 50 goes to 55 and the
        // shift of -5 brings it back.
        const Vec3 middle(widget._rect.Center(), 0);
        appearance.matrix = glm::translate(appearance.matrix, middle * (1 - appearance.swell));
        appearance.matrix = glm::scale(appearance.matrix, Vec3(appearance.swell));
    }
    if (!widget._parts.empty() || !widget._particles.empty() || _purpose == For::Pointer)
        _shown.push_back(appearance);

    for (const auto& child : widget._children)
        if (child)
            Walk({child.Get(), appearance.matrix * LocalMatrix(child->Owner()), appearance.tint, appearance.clip,
                  appearance.order, appearance.catchesPointer, appearance.interactable});
}

std::vector<Appearance> Flattener::Take()
{
    // Stable, so that entries of equal order stay in tree order, parents before children.
    if (!std::ranges::is_sorted(_shown, {}, &Appearance::order))
        std::ranges::stable_sort(_shown, {}, &Appearance::order);
    return std::move(_shown);
}

void Flattener::Paint(const Appearance& appearance, QuadList& quads, float density, bool onScreen)
{
    Painter painter(quads, appearance, density, onScreen);
    for (const auto& part : appearance.widget->_parts)
        if (part && part->IsEnabled())
            part->Paint(painter);

    for (const auto& particles : appearance.widget->_particles)
        if (onScreen && particles && particles->IsEnabled() && particles->space == ParticleSpace::Interface)
            particles->AddScreenQuads(quads, Vec2(appearance.matrix[3]), painter.ActualDensity(), appearance.tint);
}

} // namespace brumvex
