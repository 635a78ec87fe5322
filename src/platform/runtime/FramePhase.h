#pragma once
// The phases of one frame, in the order Application::tick runs them:
//   Input       the backend's pending events reach the stage
//   Timers      the runtime's scheduler, then the services' timer jobs
//   Tweens      every running tween takes its step
//   Network     transfers are polled and their events sent
//   EnterFrame  "enterFrame", then "exitFrame", to every listening node
//   Render      "render" when the stage asked for it, then drawing
// Services outside the runtime join a phase through FrameHooks.

namespace platform::runtime {

enum class FramePhase { Input, Timers, Tweens, Network, EnterFrame, Render };

}  // namespace platform::runtime
