#pragma once
// CatmullRomPath: a smooth curve through waypoints in the plane (a uniform Catmull-Rom spline), open or
// closed, walked at constant speed: PointAt(0.5) is halfway along the curve's length.
//
// - Open: the curve runs from the first waypoint to the last. Closed: it goes on from the last back
//   to the first, and PointAt(1) is the first waypoint again.
// - Lengths are measured on `resolution` straight pieces per segment (the curve between two
//   neighbouring waypoints); positions are read on the curve itself.
// - No waypoints: every point is the origin. One waypoint: every point is that waypoint.

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class CatmullRomPath {
public:
    static constexpr int kDefaultResolution = 10;

    CatmullRomPath() = default;
    CatmullRomPath(std::vector<Vector2> waypoints, bool closed, int resolution = kDefaultResolution);

    // The point `progress` of the way along the curve; progress is clamped to [0, 1].
    Vector2 PointAt(float progress) const;
    float Length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
    bool closed() const { return closed_; }

private:
    size_t SegmentCount() const;
    Vector2 Waypoint(std::ptrdiff_t index) const;  // wraps when closed, clamps when open
    Vector2 SegmentPoint(size_t segment, float t) const;

    std::vector<Vector2> waypoints_;
    bool closed_ = false;
    int resolution_ = kDefaultResolution;
    std::vector<float> lengths_;  // length from the start to sample k, at curve parameter k / resolution
};

}  // namespace engine
