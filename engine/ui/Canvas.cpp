#include "engine/ui/Canvas.h"

#include "engine/base/Services.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Register.h"
#include "engine/ui/Canvases.h"

namespace brumvex {

REGISTER_COMPONENT(Canvas)
REGISTER_COMPONENT(Group)
REGISTER_COMPONENT(Mask)

float Canvas::Scale()
{
    const Vec2 fits = glm::max(Screen::Size(), Vec2(1)) / kReferenceSize;
    return std::min(fits.x, fits.y);
}

bool Canvas::IsRoot() const
{
    const Ref<Object> parent = Owner().Parent();
    return !parent || !parent->GetInParent<Canvas>();
}

void Canvas::Arrange(bool includeHidden)
{
    Widget& widget = GetWidget();
    const float scale = Scale();
    widget.Resize(Screen::Size() / scale);

    const Vec3 position(Screen::Size() * widget.pivot + widget.shift * scale, 0);
    if (Position() != position)
        Owner().SetPosition(position);
    if (Owner().LocalScale() != Vec3(scale))
        Owner().SetLocalScale(Vec3(scale));
    widget.ArrangeChildren(includeHidden ? Widget::Hidden::Include : Widget::Hidden::Skip);
}

void Canvas::OnCreate()
{
    WidgetPart::OnCreate();
    Service<Canvases>().Add(*this);
}

void Group::Affect(Appearance& appearance) const
{
    appearance.tint.a *= Clamp01(alpha);
    appearance.interactable &= interactable;
    appearance.catchesPointer &= catchesPointer;
}

void Mask::Affect(Appearance& appearance) const
{
    appearance.ClipTo(padding.Shrink(appearance.widget->LastRect()));
}

} // namespace brumvex
