#pragma once
// A player's random actions, as script steps, from a seed: taps on the controls that show (and
// now and then anywhere), drags and wheel notches, typed text (Chinese, digits, long and empty),
// the back key. The same seed over the same screens gives the same steps, so a walk that found a
// fault is played again from its seed, or from the steps it printed.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Script.h"
#include "platform/display/Rectangle.h"

namespace client {

class RandomWalk {
  public:
    explicit RandomWalk(std::uint64_t seed) : random_(seed) {}

    // The next action over the controls that show now, on a stage of the given size; its line is
    // the walk's step number.
    Script::Step next(const std::vector<platform::display::Rectangle>& controls, double stageWidth,
                      double stageHeight);
    // A step as a script line ("tap 120 300").
    static std::string text(const Script::Step& step);

  private:
    double between(double low, double high);
    std::mt19937_64 random_;
    int steps_ = 0;
};

}  // namespace client
