#pragma once

#include <memory>
#include <span>

namespace brumvex::physics {

struct Pair;

/// Changes the velocities of awake bodies so that their contacts hold, and eases them out of overlaps. Scenery and
/// sleeping bodies stand firm. The contacts' impulses are its first guess, and are replaced by what it finds.
class Solver {
public:
    Solver();
    ~Solver();

    void Solve(std::span<Pair* const> pairs, float step);

private:
    class Problem;
    std::unique_ptr<Problem> _problem;
};

} // namespace brumvex::physics
