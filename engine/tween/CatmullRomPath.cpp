/*
 * Builds a table of cumulative lengths along the spline once, then uses it to turn a share of the
 * length into a curve parameter. The constructor samples each segment through SegmentPoint;
 * PointAt searches the table and evaluates the same function at the parameter found. The
 * waypoints, resolution and table must stay in step, so nothing changes them after construction
 * except assigning a whole path.
 */
#include "engine/tween/CatmullRomPath.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace engine {

CatmullRomPath::CatmullRomPath(std::vector<Vector2> waypoints, bool closed, int resolution)
    : waypoints_(std::move(waypoints)), closed_(closed), resolution_(resolution) {
    if (resolution_ < 1) {
        Log::Warning("CatmullRomPath: the resolution must be at least 1; using 10");
        resolution_ = kDefaultResolution;
    }
    const size_t segments = SegmentCount();
    if (segments == 0) return;
    lengths_.reserve(segments * static_cast<size_t>(resolution_) + 1);
    // Sample 0 is the start. Each segment adds resolution_ samples from step 1 on, because its
    // step 0 is the previous segment's last point.
    lengths_.push_back(0.0f);
    Vector2 previous = waypoints_.front();
    for (size_t segment = 0; segment < segments; ++segment) {
        for (int step = 1; step <= resolution_; ++step) {
            const Vector2 point = SegmentPoint(segment, static_cast<float>(step) / static_cast<float>(resolution_));
            lengths_.push_back(lengths_.back() + Vector2::Distance(previous, point));
            previous = point;
        }
    }
}

size_t CatmullRomPath::SegmentCount() const {
    if (waypoints_.size() < 2) return 0;
    return closed_ ? waypoints_.size() : waypoints_.size() - 1;
}

Vector2 CatmullRomPath::Waypoint(std::ptrdiff_t index) const {
    const auto count = static_cast<std::ptrdiff_t>(waypoints_.size());
    // The remainder of a negative index is negative in C++. With 4 waypoints, -1 becomes (-1 + 4)
    // % 4 = 3, the last one.
    if (closed_) return waypoints_[static_cast<size_t>(((index % count) + count) % count)];
    return waypoints_[static_cast<size_t>(std::clamp<std::ptrdiff_t>(index, 0, count - 1))];
}

Vector2 CatmullRomPath::SegmentPoint(size_t segment, float t) const {
    const auto i = static_cast<std::ptrdiff_t>(segment);
    const Vector2 p0 = Waypoint(i - 1);
    const Vector2 p1 = Waypoint(i);
    const Vector2 p2 = Waypoint(i + 1);
    const Vector2 p3 = Waypoint(i + 2);
    const float t2 = t * t;
    const float t3 = t2 * t;
    // At t = 0 this reduces to p1 and at t = 1 to p2, so neighbouring segments meet at their
    // waypoint.
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

Vector2 CatmullRomPath::PointAt(float progress) const {
    if (waypoints_.empty()) return {};
    // Covers a single waypoint, which has no table, and waypoints that all coincide, where the
    // length is 0.
    if (lengths_.size() < 2 || Length() <= 0.0f) return waypoints_.front();
    const float distance = std::clamp(progress, 0.0f, 1.0f) * Length();
    // The sample piece holding `distance`, then the curve parameter that far along it.
    const auto above = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
    // upper_bound finds the first sample beyond the distance, so the piece starts one before it.
    // At progress 1 there is none beyond, and the cap selects the last piece.
    const size_t piece = std::min(static_cast<size_t>(std::max<std::ptrdiff_t>(above - lengths_.begin() - 1, 0)),
                                  lengths_.size() - 2);
    const float pieceLength = lengths_[piece + 1] - lengths_[piece];
    const float share = pieceLength > 0.0f ? (distance - lengths_[piece]) / pieceLength : 0.0f;
    // With resolution 10, piece 13 and share 0.5 give parameter 1.35: segment 1 at t = 0.35.
    const float parameter = (static_cast<float>(piece) + share) / static_cast<float>(resolution_);
    // At the very end the parameter equals the segment count; the cap keeps the last segment and
    // lets t be 1.
    const size_t segment = std::min(static_cast<size_t>(parameter), SegmentCount() - 1);
    return SegmentPoint(segment, parameter - static_cast<float>(segment));
}

}  // namespace engine
