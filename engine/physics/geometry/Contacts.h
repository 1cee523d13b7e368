#pragma once

#include "engine/physics/geometry/Surface.h"

#include <vector>

// Contacts are found before the shapes touch, along the way that they are about to go, so nothing passes through a
// wall. The price of that is usually a bump at every seam of the ground. It is avoided by choosing, of all the planes
// that part two shapes, the one that their motion breaks last: at a seam that is the ground's own plane.
namespace brumvex::physics {

struct Contact {
    Vec3 point;        ///< On the first shape
    Vec3 normal;       ///< From the second shape to the first
    float distance;    ///< Negative where they overlap
    float impulse = 0; ///< What it took to keep them apart in the last step
};

/// How the first shape is about to move, seen from the second.
struct Approach {
    Vec3 motion;
    float margin; ///< Points this much further apart count too, as spin and other contacts change the motion
};

void FindContacts(const Convex& a, const Convex& b, const Approach& approach, std::vector<Contact>& contacts);
/// Against each facet in turn, as if against each alone.
void FindContacts(const Convex& a, std::span<const Facet> facets, const Approach& approach,
                  std::vector<Contact>& contacts);

/// Of the contacts with one normal, keeps the four that hold the shape best.
void ThinOut(std::vector<Contact>& contacts);

} // namespace brumvex::physics
