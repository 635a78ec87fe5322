#pragma once
// The design size the layouts are drawn for.

namespace osvan::core::utils {

class ConstPlatform {
  public:
    static constexpr int StandardWidth = 800;
    static constexpr int StandardHeight = 480;
};

}  // namespace osvan::core::utils
