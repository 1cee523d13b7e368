#pragma once

#include <cstddef>
#include <functional>

namespace brumvex {

/// Calls `body(begin, end)` on pieces of 0..count, about `grain` long, on all cores, and returns when all are done.
/// The body must leave objects, references and services alone.
void ParallelFor(std::size_t count, std::size_t grain, const std::function<void(std::size_t, std::size_t)>& body);

} // namespace brumvex
