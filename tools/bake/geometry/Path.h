#pragma once

#include "engine/base/Math.h"

#include <algorithm>
#include <vector>

namespace brumvex::bake {

/// Straight legs through at least two points, addressed by the distance from the start.
template <class Point>
class Path {
public:
    explicit Path(std::vector<Point> points, bool closed = false) : _points(std::move(points))
    {
        if (closed)
            _points.push_back(_points.front());
        for (size_t i = 1; i < _points.size(); ++i)
            _distances.push_back(_distances.back() + glm::distance(_points[i - 1], _points[i]));
    }

    float Length() const { return _distances.back(); }

    /// How far along each of the points lies.
    const std::vector<float>& Distances() const { return _distances; }

    Point At(float distance) const
    {
        const size_t leg = LegAt(distance);
        return _points[leg] + HeadingAt(distance) * (distance - _distances[leg]);
    }

    Point HeadingAt(float distance) const
    {
        const size_t leg = LegAt(distance);
        return (_points[leg + 1] - _points[leg]) / std::max(_distances[leg + 1] - _distances[leg], 1e-9f);
    }

    /// The index of the point at which the leg with that distance starts.
    size_t LegAt(float distance) const
    {
        return std::upper_bound(_distances.begin() + 1, _distances.end() - 1, distance) - _distances.begin() - 1;
    }

private:
    std::vector<Point> _points;
    std::vector<float> _distances{0};
};

} // namespace brumvex::bake
