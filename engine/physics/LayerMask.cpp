/*
 * Fills a mask from a list, replacing what it held; an empty list leaves no layers, and repeated
 * numbers change nothing.
 */
#include "engine/physics/LayerMask.h"

#include "engine/content/Node.h"

namespace brumvex {

void LayerMask::Load(const Node& node)
{
    _bits = 0;
    for (const Node& item : node.Items()) {
        if (item.Int() < 0 || item.Int() >= kLayerCount)
            item.Fail(fmt::format("a layer is a number from 0 to {}", kLayerCount - 1));
        *this = *this | LayerMask{item.Int()};
    }
}

} // namespace brumvex
