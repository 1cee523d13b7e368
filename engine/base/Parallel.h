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

} // namespace brumvex
