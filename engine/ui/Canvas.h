#pragma once

#include "engine/ui/Widget.h"

namespace brumvex {

/// Shows the widgets below it over the whole screen, later siblings in front. It scales 1280 by 720 units to fit the
/// window, and what the window has to spare widens or heightens it. Disabled, it shows and catches nothing.
class Canvas : public WidgetPart {
public:
    static constexpr Vec2 kReferenceSize{1280, 720};

    /// Higher is in front. A canvas inside another draws in place at 0, and else at its own order, outside any mask.
    int order = 0;

    FIELDS(Canvas, order)

    /// Pixels to an interface unit.
    static float Scale();
    /// No other canvas is above it.
    bool IsRoot() const;
    /// For a root: fits it to the screen and lays out its widgets.
    void Arrange(bool includeHidden);

    int RunOrder() const override { return kEngineOrder; }

private:
    void OnCreate() override;
};

/// Fades or locks a widget and all below it. At alpha 0 they catch nothing and cost nothing.
class Group : public WidgetPart {
public:
    float alpha = 1;
    bool interactable = true;   ///< Off disables the controls
    bool catchesPointer = true; ///< Off lets the pointer through

    FIELDS(Group, alpha, interactable, catchesPointer)

    void Affect(Appearance& appearance) const override;
};

/// Cuts off, for the eye and the pointer, whatever sticks out of the widget's rectangle.
class Mask : public WidgetPart {
public:
    Insets padding;

    FIELDS(Mask, padding)

    void Affect(Appearance& appearance) const override;
};

} // namespace brumvex
