#pragma once
// A container whose scrolled children live in a separate content sprite.

#include <memory>

namespace osvan::core::components {
class Box;
}

namespace osvan::editor::core {

class IContent {
  public:
    virtual ~IContent() = default;
    virtual const std::shared_ptr<osvan::core::components::Box>& content() const = 0;
};

}  // namespace osvan::editor::core
