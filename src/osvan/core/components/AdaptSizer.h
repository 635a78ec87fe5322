#pragma once
// The size change of the adaptive view and box: scale by the smaller ratio and move or stretch
// the children by their posBehavior letters (HM, L, R, VM, T, B).

#include <cstdint>
#include <string>

namespace osvan::core::components {

class Component;

class AdaptSizer {
  public:
    static constexpr std::int32_t FST_NO = 0, FST_SCALE = 1, FST_ADAPT = 2, FST_MIXED = 3;

    // Decodes the mode word, ignoring case; another word leaves type as it was.
    static void decode(const std::string& adaptType, std::int32_t& type);
    // Everything of setSize but storing the new size; `multiply` scales relative to the current
    // scale (the view) instead of setting it (the box).
    static void adapt(Component& self, const std::string& adaptType, std::int32_t& type, double width,
                      double height, bool multiply);
};

}  // namespace osvan::core::components
