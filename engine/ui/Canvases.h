#pragma once

#include "engine/render/QuadList.h"
#include "engine/ui/Flattener.h"

namespace brumvex {

class Canvas;

/// The running engine's canvases. It lays them out at the end of each frame, and draws them.
class Canvases : public Tracked {
public:
    Canvases();

    void Add(Canvas& canvas);
    /// The widgets on the screen as they were last laid out, from back to front. Valid until the tree changes.
    std::vector<Appearance> Shown(Flattener::For purpose) const;
    void Arrange();

private:
    void Draw();

    std::vector<Ref<Canvas>> _canvases; ///< Oldest first
    QuadList _quads;
};

} // namespace brumvex
