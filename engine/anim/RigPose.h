#pragma once
// RigPose: everything a rig's drawing function needs to draw one skeleton for one frame. The
// skeleton builds it just before drawing; the names it holds point into the rig's data and are valid
// only during that drawing call.

#include <array>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {

// What one track is playing. A track with no entry has `active` false and every other field at its
// default.
struct RigTrackPose {
    bool active = false;
    std::string_view animation;
    float time = 0.0f;      // seconds into the current pass; a finished non-looping entry holds its duration
    float duration = 0.0f;
    float progress = 0.0f;  // time / duration in [0, 1] (1 for an empty animation)
    int loopCount = 0;      // passes completed so far
    bool loop = false;
    // While mixing in from the animation that played before: the weight of this animation, rising from 0
    // to 1 over the entry's mix duration, and the previous animation's name and time. Weight 1 and an
    // empty previous name when not mixing.
    float mixWeight = 1.0f;
    std::string_view previousAnimation;
    float previousTime = 0.0f;
    float previousProgress = 0.0f;
};

struct RigPose {
    Affine2D transform;            // the skeleton object's local-to-world transform
    Color tint = Color::White();   // the skeleton colour, alpha included
    bool mirror = false;           // flipped horizontally about the object's origin
    std::string_view skin;
    std::array<RigTrackPose, 2> tracks;  // track 1 draws over track 0

    // A point of the rig's own space (y up, origin at the object) in world units, mirror applied.
    Vector2 ToWorld(Vector2 rigPoint) const {
        const Vector3 world = transform.TransformPoint(Vector3(mirror ? -rigPoint.x : rigPoint.x, rigPoint.y));
        return world.XY();
    }
    // The track playing `animation`, or nullptr.
    const RigTrackPose* Playing(std::string_view animation) const {
        for (const RigTrackPose& track : tracks) {
            if (track.active && track.animation == animation) return &track;
        }
        return nullptr;
    }
};

}  // namespace engine
