#pragma once

#include "engine/ui/Widget.h"

namespace brumvex {

/// Something that a widget shows: an `Image` or a `Text`.
class Graphic : public WidgetPart {
public:
    Color color = kWhite;
    bool catchesPointer = true; ///< Its rectangle stops the pointer, even where it is clear. Off by default for a text

    FIELDS(Graphic, color, catchesPointer)
};

} // namespace brumvex
