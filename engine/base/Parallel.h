#pragma once

#include <cstddef>
#include <functional>

namespace brumvex {

/// Calls `body(begin, end)` on pieces of 0..count, about `grain` long, on all cores, and returns when all are done.
/// The body must leave objects, references and services alone.
void ParallelFor(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)>& body);

/// Calls `body(index)` for each of a few large tasks.
inline void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& body)
{
    ParallelFor(count, 1, [&](std::size_t begin, std::size_t end) {
        for (std::size_t index = begin; index < end; ++index)
            body(index);
    });
}

/// The same for a loop that comes back every frame: it is shared with a few workers that sleep between loops, where
/// those of the loops above would keep a core each busy waiting for the next. No piece is longer than `grain`. A loop
/// met while another is being shared, inside it or on another thread, runs in turn on its caller's thread.
void ParallelForInFrame(std::size_t count, std::size_t grain,
                        const std::function<void(std::size_t, std::size_t)>& body);

} // namespace brumvex
