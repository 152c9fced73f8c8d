#pragma once
// The phases of one frame, in order. Engine systems (input, tweens, animation, drawing) hook into the
// phases marked "hook"; the World runs the others itself.
//
//   Platform     hook   window events and input sampling
//   Queue               work posted from other threads, scene-load progress, template loads
//   StartPass           Start of every pending component (repeated until none is pending)
//   Dispatch     hook   pointer events and button clicks
//   Update              Update of every started, active and enabled component
//   Routines            routines waiting for a frame, seconds or a condition
//   Tweens       hook   tweens advance on game time
//   Animation    hook   skeletal animations and particles advance
//   LateUpdate          LateUpdate of every started, active and enabled component
//   Flush               objects destroyed during the frame get OnDisable/OnDestroy and are freed
//   Render       hook   drawing
//   EndOfFrame          end-of-frame routines, then another flush

namespace engine {

enum class FramePhase { Platform, Dispatch, Tweens, Animation, Render };

}  // namespace engine
