/*
 * Measures and places a widget's children as a row, a column or a grid. The preferred sizes add up
 * what the children want; Arrange then divides the rectangle it is given and calls PlaceIn on each
 * child. Both collect the children anew through Items, so neither relies on the other having run.
 * The y axis points up, which is why columns and grids start at the top and count down.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Register.h"

#include <numeric>

namespace brumvex {
namespace {

float Gaps(std::size_t items, float spacing)
{
    // Three items at a spacing of 10 have gaps of 20. Without the test, `items - 1` would wrap
    // round at zero.
    return items > 0 ? spacing * static_cast<float>(items - 1) : 0;
}

float Sum(const std::vector<float>& lengths)
{
    return std::accumulate(lengths.begin(), lengths.end(), 0.0f);
}

/// Hands out what is left of `room` to the items that grow, or takes what is lacking from those that can give.
void ShareRoom(std::span<Widget* const> items, std::vector<float>& lengths, float room, int axis)
{
    const float spare = room - Sum(lengths);
    const auto weight = [&](std::size_t i) {
        const Widget& item = *items[i];
        if (spare > 0)
            return item.grow;
        // Items give in proportion to what they have above their minimum. Lengths of 100 and 60,
        // both with a minimum of 40, in a room of 120 give up 30 and 10.
        return item.size[axis] < 0 || item.grow > 0 ? lengths[i] - item.minSize[axis] : 0;
    };

    float total = 0;
    for (std::size_t i = 0; i < items.size(); ++i)
        total += weight(i);
    // If no item can take part, the lengths stay as they are. There is a single pass, so what
    // Limited cuts off goes to no other item.
    for (std::size_t i = 0; total > 0 && i < items.size(); ++i)
        lengths[i] = items[i]->Limited(lengths[i] + spare * weight(i) / total, axis);
}

} // namespace

REGISTER_COMPONENT(RowLayout)
REGISTER_COMPONENT(ColumnLayout)
REGISTER_COMPONENT(GridLayout)

std::span<Widget* const> Layout::Items()
{
    // The returned span looks into `_items`, so it holds until the next call.
    _items.clear();
    for (const auto& child : GetWidget().Children())
        if (child && !child->floating)
            _items.push_back(child.Get());
    return _items;
}

void RowLayout::ShareWidth(std::span<Widget* const> items, float room)
{
    _widths.clear();
    for (Widget* item : items)
        _widths.push_back(item->WantedWidth());
    ShareRoom(items, _widths, room - Gaps(items.size(), spacing), 0);
}

float RowLayout::PreferredWidth()
{
    const auto items = Items();
    float width = padding.Total().x + Gaps(items.size(), spacing);
    for (Widget* item : items)
        width += item->WantedWidth();
    return width;
}

float RowLayout::PreferredHeight(float width)
{
    const auto items = Items();
    // Widths come first, as an item's height is asked for at a given width.
    ShareWidth(items, width - padding.Total().x);
    float height = 0;
    for (std::size_t i = 0; i < items.size(); ++i)
        height = std::max(height, items[i]->WantedHeight(_widths[i]));
    return height + padding.Total().y;
}

void RowLayout::Arrange(const Rect& rect)
{
    const auto items = Items();
    const Rect inner = padding.Shrink(rect);
    const Vec2 room = inner.Size();
    ShareWidth(items, room.x);

    float x = inner.min.x + (room.x - Sum(_widths) - Gaps(items.size(), spacing)) * align.Middle().x;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Widget& item = *items[i];
        float height = stretch ? item.Limited(room.y, 1) : item.WantedHeight(_widths[i]);
        // An item of automatic height is kept within the row, even where its content wants more.
        if (item.size.y < 0)
            height = item.Limited(std::min(height, room.y), 1);
        const float y = inner.min.y + (room.y - height) * align.Middle().y;
        item.PlaceIn({{x, y}, {x + _widths[i], y + height}}, rect);
        x += _widths[i] + spacing;
    }
}

float ColumnLayout::WidthOf(Widget& item, float room) const
{
    if (stretch)
        return item.Limited(room, 0);
    return item.size.x < 0 ? item.Limited(std::min(item.WantedWidth(), room), 0) : item.WantedWidth();
}

float ColumnLayout::PreferredWidth()
{
    float width = 0;
    for (Widget* item : Items())
        width = std::max(width, item->WantedWidth());
    return width + padding.Total().x;
}

float ColumnLayout::PreferredHeight(float width)
{
    const auto items = Items();
    float height = padding.Total().y + Gaps(items.size(), spacing);
    for (Widget* item : items)
        height += item->WantedHeight(WidthOf(*item, width - padding.Total().x));
    return height;
}

void ColumnLayout::Arrange(const Rect& rect)
{
    const auto items = Items();
    const Rect inner = padding.Shrink(rect);
    // The gaps are taken out here, so the sums below leave them out.
    const Vec2 room = inner.Size() - Vec2(0, Gaps(items.size(), spacing));
    _heights.clear();
    for (Widget* item : items)
        _heights.push_back(item->WantedHeight(WidthOf(*item, room.x)));
    ShareRoom(items, _heights, room.y, 1);

    // With an inner height of 100, one gap of 10, two items of 30 and a middle of 0.5, y starts at
    // 85, which leaves 15 free at either end.
    float y = inner.max.y - (room.y - Sum(_heights)) * (1 - align.Middle().y);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float width = WidthOf(*items[i], room.x);
        const float x = inner.min.x + (room.x - width) * align.Middle().x;
        items[i]->PlaceIn({{x, y - _heights[i]}, {x + width, y}}, rect);
        y -= _heights[i] + spacing;
    }
}

int GridLayout::ColumnCount(int items, float width) const
{
    if (columns > 0)
        return columns;
    // Rounds up: 7 items in 3 rows need 3 columns.
    if (rows > 0)
        return std::max(1, (items + rows - 1) / rows);
    // One spacing is added because n cells have n - 1 gaps: without padding, a width of 320 with
    // cells of 100 and gaps of 10 gives 330.01 / 110, thus 3. The 0.01 makes up for rounding.
    const float fitting = (width - padding.Total().x + spacing.x + 0.01f) / std::max(cell.x + spacing.x, 1.0f);
    // Limited to the item count before the cast, since PreferredWidth passes infinity, which no
    // int can hold.
    return std::max(1, static_cast<int>(std::min(fitting, static_cast<float>(items))));
}

Vec2 GridLayout::Extent(int items, int columnCount) const
{
    const Vec2 count(std::min(items, columnCount), (items + columnCount - 1) / columnCount);
    // Without items this would be minus one spacing, hence the floor at zero.
    return glm::max(count * (cell + spacing) - spacing, Vec2(0));
}

float GridLayout::PreferredWidth()
{
    const int items = static_cast<int>(Items().size());
    return Extent(items, ColumnCount(items, std::numeric_limits<float>::infinity())).x + padding.Total().x;
}

float GridLayout::PreferredHeight(float width)
{
    const int items = static_cast<int>(Items().size());
    return Extent(items, ColumnCount(items, width)).y + padding.Total().y;
}

void GridLayout::Arrange(const Rect& rect)
{
    const auto items = Items();
    const int count = static_cast<int>(items.size());
    const int columnCount = ColumnCount(count, rect.Size().x);
    const Rect inner = padding.Shrink(rect);
    const Vec2 extent = Extent(count, columnCount);
    // The bottom left corner of the top left cell. Rows go down from it: with 3 columns, index 4
    // lands in column 1, one row lower.
    const Vec2 first = inner.min + (inner.Size() - extent) * align.Middle() + Vec2(0, extent.y - cell.y);
    for (int i = 0; i < count; ++i) {
        const Vec2 corner = first + Vec2(i % columnCount, -(i / columnCount)) * (cell + spacing);
        items[i]->PlaceIn({corner, corner + cell}, rect);
    }
}

} // namespace brumvex
