#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Anchor.h"

#include <optional>

namespace brumvex {

class Canvas;
class Group;
class Layout;
class Particles;
class WidgetPart;

/// An object's rectangle in the interface, in units of a 1280 by 720 screen with y up:
/// `Widget: {anchor: top-left, at: [16, -16], size: [200, 64]}`. An object that has none gets one that fills its
/// parent.
///
/// Write the fields at any time; they take effect at the end of the frame. The widget sets its object's position, which
/// under a `Canvas` is in pixels, and moving the object changes `at`. Rotation and scale stay the object's own.
class Widget : public Component {
public:
    static constexpr float kAuto = -1; ///< As a size: what the content needs. In YAML: `auto`

    Anchor anchor = Anchor::Fill(); ///< Where in its parent; in YAML it is `center` as soon as a size is given
    Vec2 pivot{0.5f, 0.5f};         ///< The point that is placed and turned about; in YAML it follows the anchor
    Vec2 at{0, 0};                  ///< From the anchor to the pivot
    Vec2 size{kAuto, kAuto};        ///< Along the axes where the anchor is a point
    Insets margin;                  ///< Along the axes where it stretches
    Vec2 minSize{0, 0};
    Vec2 maxSize{0, 0};    ///< 0 is no limit
    Vec2 shift{0, 0};      ///< Moves it without disturbing any layout: for animators
    float grow = 0;        ///< Its share of the spare room in a row or column
    bool floating = false; ///< Its parent's layout leaves it to its anchor

    FIELDS(Widget, anchor, pivot, at, size, margin, minSize, maxSize, shift, grow, floating)

    /// Brings the layout around it up to date now. The four queries below do so by themselves.
    void Settle();
    /// In its own space, where the pivot is the origin.
    Rect LocalRect();
    Vec2 Size() { return LocalRect().Size(); }
    /// In pixels from the bottom left.
    Rect ScreenRect();
    Vec2 ScreenToLocal(Vec2 pixel);

    /// Its rectangle as it was last laid out.
    const Rect& LastRect() const { return _rect; }
    Ref<Widget> Parent() const;
    /// False while it is inactive, faded out by a `Group`, or under no enabled `Canvas`.
    bool IsShown() const;

    // For layouts.

    /// The children that are switched on.
    const std::vector<Ref<Widget>>& Children();
    /// The size that it asks for.
    float WantedWidth();
    float WantedHeight(float width);
    /// Gives it a rectangle of its parent's space.
    void PlaceIn(const Rect& slot, const Rect& parent);
    /// A length along an axis, kept between `minSize` and `maxSize`.
    float Limited(float length, int axis) const;

    static Node Rewrite(const Node& written);
    void AfterLoad(const Node& written);
    int RunOrder() const override { return kEngineOrder; }

private:
    friend class Canvas;
    friend class Flattener;
    friend class WidgetPart;

    enum class Hidden { Skip, Include };

    void OnCreate() override;
    void OnObjectChanged(ObjectChange change) override;
    void Rescan();
    void Resize(Vec2 newSize);
    void MoveTo(Vec2 position);
    void PlaceByAnchor(const Rect& parent);
    void ArrangeChildren(Hidden hidden);
    void ArrangeAlone();
    bool IsFadedOut() const;

    Rect _rect;
    std::optional<Vec2> _placedAt; ///< The object's position as the widget left it
    bool _newParent = false;       ///< Since then
    bool _stale = true;            ///< What follows must be gathered again
    bool _arrangedWhileHidden = false;
    std::vector<Ref<Widget>> _children;
    std::vector<Ref<WidgetPart>> _parts;
    std::vector<Ref<Particles>> _particles;
    Ref<Layout> _layout;
    Ref<Group> _group;
    Ref<Canvas> _canvas;
};

class Painter;
struct Appearance;

/// Base of the components that give a widget its look or behaviour. One that overrides `OnCreate` calls this one's too.
class WidgetPart : public Component {
public:
    Widget& GetWidget() const { return _widget ? *_widget : Owner().GetOrAdd<Widget>(); }

    /// Comes before the widget's children are laid out. It must raise no event.
    virtual void Prepare() {}
    /// What its content needs, for a widget whose size is `auto`.
    virtual float PreferredWidth() { return 0; }
    virtual float PreferredHeight(float /*width*/) { return 0; }
    /// Changes how the widget and all below it are shown.
    virtual void Affect(Appearance&) const {}
    virtual void Paint(Painter&) {}

protected:
    void OnCreate() override;

private:
    Ref<Widget> _widget;
};

} // namespace brumvex
