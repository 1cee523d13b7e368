#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/Painter.h"

#include <vector>

namespace brumvex {

class WidgetPart;

/// Turns trees of widgets into one list of those that show, from back to front.
class Flattener {
public:
    /// Buttons swell and sink for the eye, but keep their size for the pointer.
    enum class For { Eye, Pointer };

    explicit Flattener(For purpose) : _purpose(purpose) {}

    /// `matrix` leads from the root's own space to pixels, or to the world.
    void Add(Widget& root, const Mat4& matrix, int order = 0);
    std::vector<Appearance> Take();

    /// Adds the quads of one entry of such a list.
    static void Paint(const Appearance& appearance, QuadList& quads, float density, bool onScreen);

private:
    void Walk(Appearance appearance);

    For _purpose;
    std::vector<Appearance> _shown;
};

} // namespace brumvex
