#include "engine/base/Parallel.h"

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>

namespace brumvex {

void ParallelFor(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)>& body)
{
    // Waking the workers costs more than a single piece does.
    if (count <= grain) {
        body(0, count);
        return;
    }
    using Range = tbb::blocked_range<std::size_t>;
    tbb::parallel_for(Range(0, count, std::max<std::size_t>(grain, 1)),
                      [&](const Range& piece) { body(piece.begin(), piece.end()); });
}

} // namespace brumvex
