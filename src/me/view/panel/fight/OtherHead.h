#pragma once
// Another player's head picture in a box. The name comes from the server as someone else typed
// or chose it, so only a plain file name (letters, digits, "_", "-", ".", no "..") makes a
// picture; anything else leaves the box empty.

#include <memory>
#include <string>

namespace osvan::core::components {
class Box;
}

namespace me::view::panel::fight {

class OtherHead {
  public:
    static bool plainName(const std::string& img);
    // Empties the box, then adds the picture (size by size) at (x, y) when the name is plain.
    static void put(osvan::core::components::Box& box, const std::string& img, double size, double x = 0,
                    double y = 0);
};

}  // namespace me::view::panel::fight
