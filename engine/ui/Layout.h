#pragma once

#include "engine/ui/Widget.h"

namespace brumvex {

/// Places its widget's children, leaving out the inactive and the `floating`. Where the widget's size is `auto`, it
/// fits them. It overwrites each child's `anchor` and `at`, which is then measured from the top left corner.
class Layout : public WidgetPart {
public:
    Insets padding;
    Anchor align; ///< Where the children gather when there is room to spare

    FIELDS(Layout, padding, align)

    virtual void Arrange(const Rect& rect) = 0;

protected:
    /// The children to place.
    std::span<Widget* const> Items();

private:
    std::vector<Widget*> _items;
};

/// From left to right. Spare room goes to children that `grow`; when it is short, those of `auto` width give way.
class RowLayout : public Layout {
public:
    float spacing = 0;
    bool stretch = false; ///< Makes the children as high as the row

    FIELDS(RowLayout, spacing, stretch)

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Arrange(const Rect& rect) override;

private:
    void ShareWidth(std::span<Widget* const> items, float room);

    std::vector<float> _widths;
};

/// From top to bottom. Spare room goes to children that `grow`; when it is short, those of `auto` height give way.
class ColumnLayout : public Layout {
public:
    float spacing = 0;
    bool stretch = false; ///< Makes the children as wide as the column

    FIELDS(ColumnLayout, spacing, stretch)

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Arrange(const Rect& rect) override;

private:
    float WidthOf(Widget& item, float room) const;

    std::vector<float> _heights;
};

/// Cells of one size, row by row.
class GridLayout : public Layout {
public:
    Vec2 cell{100, 100};
    Vec2 spacing{0, 0};
    int columns = 0; ///< A fixed count; at 0 there are as many as fit, or as `rows` needs
    int rows = 0;

    FIELDS(GridLayout, cell, spacing, columns, rows)

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Arrange(const Rect& rect) override;

private:
    int ColumnCount(int items, float width) const;
    Vec2 Extent(int items, int columnCount) const;
};

} // namespace brumvex
