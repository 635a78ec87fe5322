#pragma once
// How many times a display object was put into a container so far: a node put in since a look may
// sit at the address of one freed since, so a picture's fingerprint counts this too. And how many
// display objects live now, so that a clearing can be checked to free what it made.

#include <cstdint>

namespace platform::display {

std::uint64_t displayObjectsPlaced();
std::uint64_t displayObjectsLiving();

}  // namespace platform::display
