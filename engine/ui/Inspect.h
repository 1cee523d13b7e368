#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the player sees of the interface, for scripts and tests. None of it needs a graphics context.
namespace brumvex {

struct VisibleElement {
    std::string name;
    std::string path;       ///< The names from the top down
    std::string text;       ///< Its own, or for a control the first one on it, without tags
    Rect rect;              ///< The part that shows, in pixels from the bottom left
    bool clickable = false; ///< It handles the pointer and is not disabled
    bool overflows = false; ///< Its text does not fit
    bool offScreen = false; ///< Some of it lies beyond an edge of the screen
    // Of its own text, as laid out: the size it shrank to, its lines, and a word left alone on the last of them.
    float fontSize = 0;
    int lines = 0;
    bool leavesAWordAlone = false;
};

/// The widgets that show an image or a text, or handle the pointer, from back to front.
std::vector<VisibleElement> VisibleElements();

struct ClickTarget {
    std::optional<Vec2> pixel;
    std::string problem; ///< Why there is no pixel: "'Play' is covered by 'Settings/Blocker'"
};

/// Where a press reaches an element. `name` is an object's name, the end of its path ("Settings/Close"), or else a text
/// as the player reads it. Of several, the foremost that can be reached is taken.
ClickTarget FindClickTarget(std::string_view name);

} // namespace brumvex
