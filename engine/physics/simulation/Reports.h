#pragma once

#include "engine/physics/Collider.h"

#include <cstdint>
#include <vector>

namespace brumvex::physics {

class Proxy;
struct Pair;

enum class Meeting { Enter, Stay, Exit };

/// One step's trigger and contact events. They are gathered first and sent afterwards, so that a callback may change
/// anything; an event is dropped if an earlier callback has taken one of its colliders out of the simulation.
class Reports {
public:
    void Add(const Pair& pair, Meeting meeting);
    void Send();

private:
    struct Report {
        Proxy* a;
        Proxy* b;
        std::pair<std::uint64_t, std::uint64_t> serials;
        Meeting meeting;
        bool isTrigger;
        Vec3 velocity;
        std::size_t firstPoint;
        std::size_t pointCount;
    };

    void SendContact(const Report& report, Proxy& own, Proxy& other);

    std::vector<Report> _reports;
    std::vector<ContactPoint> _points;
    std::vector<ContactPoint> _spare; ///< The memory of the last collision's points, for the next
};

} // namespace brumvex::physics
