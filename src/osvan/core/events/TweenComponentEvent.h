#pragma once
// The completion events of a tween container's effects.

namespace osvan::core::events {

class TweenComponentEvent {
  public:
    static constexpr const char* AppearComplete = "AppearComplete";
    static constexpr const char* DisappearComplete = "DisappearComplete";
    static constexpr const char* RefreshComplete = "RefreshComplete";
};

}  // namespace osvan::core::events
