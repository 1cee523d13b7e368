#include "engine/base/Parallel.h"

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace brumvex {
namespace {

// The race checker cannot see inside the loops' library, which is built without it, so it is told what the library
// promises: all that came before a loop happens before each of its pieces, and each piece before the loop returns.
#if defined(__SANITIZE_THREAD__)
void HappensBefore(char& mark)
{
    __tsan_release(&mark);
}
void HappensAfter(char& mark)
{
    __tsan_acquire(&mark);
}
#else
void HappensBefore(char&) {}
void HappensAfter(char&) {}
#endif

} // namespace

void ParallelFor(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)>& body)
{
    // Waking the workers costs more than a single piece does.
    if (count <= grain) {
        body(0, count);
        return;
    }
    using Range = tbb::blocked_range<std::size_t>;
    char started = 0;
    char ended = 0;
    HappensBefore(started);
    tbb::parallel_for(Range(0, count, std::max<std::size_t>(grain, 1)), [&](const Range& piece) {
        HappensAfter(started);
        body(piece.begin(), piece.end());
        HappensBefore(ended);
    });
    HappensAfter(ended);
}

} // namespace brumvex
