#pragma once
// SkeletonAnimation: a drawable playing a rig's animations on two tracks (track 1 overlays track 0).
// Its looks come from the rig's drawing function, which it calls with the current pose. The same
// component serves inside a Canvas (popups, HUD): the draw pass orders it with that canvas.
//
//   auto& skeleton = object.AddComponent<SkeletonAnimation>();
//   skeleton.Initialize(Rigs::Find("Tree"));
//   skeleton.SetAnimation(0, "idle", true);
//   skeleton.AddAnimation(0, "grow", false, 0.5f);
//   skeleton.onComplete = [](const std::string& animation) { ... };
//
// Rules:
// - SetAnimation(track, name, loop) replaces the track's entry at once and drops what was queued.
//   AddAnimation(track, name, loop, delay) queues after the last entry: it starts `delay` seconds after
//   the entry before it ends a pass (for a looping entry, the end of its current loop; for a finished
//   one, now). On an empty track it starts after `delay`.
// - An entry fades in over its mix duration (0.2 s unless changed on its TrackEntry; 0 switches at once).
// - Time advances in the Animation phase of each frame on game time, times the skeleton's and the
//   entry's time scale, only while the component is active and enabled.
// - onComplete(animation) fires each time an entry ends a pass (every loop of a looping entry, once
//   otherwise); a non-looping entry then holds its last pose. onEvent(animation, event) fires when the
//   animation passes an event's keyed time. Both run in the Animation phase. A handler may set or add
//   animations, clear tracks, disable or destroy the skeleton or its object: the skeleton stops
//   stepping at once and nothing touches freed memory.
// - An unknown animation or skin name, a track other than 0 and 1, or a call before Initialize logs an
//   error and does nothing (the call returns an empty TrackEntry).

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/AnimationTrack.h"
#include "engine/anim/Rigs.h"
#include "engine/anim/TrackEntry.h"
#include "engine/render/Color.h"
#include "engine/render/Drawable.h"

namespace engine {

class SkeletonUpdater;

class SkeletonAnimation : public Drawable, private detail::TrackListener {
public:
    static constexpr int kTrackCount = 2;

    using CompleteHandler = std::function<void(const std::string& animation)>;
    using EventHandler = std::function<void(const std::string& animation, const std::string& event)>;

    CompleteHandler onComplete;
    EventHandler onEvent;

    // Takes the rig and starts over: tracks cleared, the rig's first skin. A null handle logs an error.
    void Initialize(RigHandle rig);
    const RigHandle& rig() const { return rig_; }
    bool IsInitialized() const { return rig_ != nullptr; }

    TrackEntry SetAnimation(int track, std::string_view animation, bool loop);
    // The same with the animation's own loop flag.
    TrackEntry SetAnimation(int track, std::string_view animation);
    TrackEntry AddAnimation(int track, std::string_view animation, bool loop, float delay = 0.0f);
    void ClearTrack(int track);
    void ClearTracks();
    // The entry playing on the track; empty when none.
    TrackEntry GetCurrent(int track) const;

    bool HasAnimation(std::string_view animation) const;
    // Seconds; 0 (and a logged error) for an unknown name.
    float AnimationDuration(std::string_view animation) const;

    void SetSkin(std::string_view skin);
    const std::string& skin() const { return skin_; }

    void SetMirror(bool mirrored) { mirror_ = mirrored; }
    bool mirror() const { return mirror_; }

    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale);

    // What the drawing function gets this frame.
    RigPose CurrentPose() const;

    void Draw(DrawList& out) override;
    void Awake() override;

private:
    friend class SkeletonUpdater;

    void Tick(float deltaTime);
    bool OnTrackEvent(const RigAnimation& animation, const RigEvent& event) override;
    bool OnTrackComplete(const RigAnimation& animation) override;
    bool CanStep() const { return IsAlive() && isActiveAndEnabled(); }

    const RigAnimation* FindForCall(int track, std::string_view animation, const char* call) const;
    std::shared_ptr<detail::TrackEntryState> MakeEntry(int track, const RigAnimation& animation, bool loop) const;
    void LogError(const std::string& text) const;

    RigHandle rig_;
    std::array<detail::AnimationTrack, kTrackCount> tracks_;
    std::string skin_;
    Color color_ = Color::White();
    bool mirror_ = false;
    float timeScale_ = 1.0f;
};

}  // namespace engine
