#pragma once
// What the application needs from a screen: input to read and a place to draw.

namespace platform::display {
class Stage;
}

namespace platform::runtime {

class Application;

class Backend {
  public:
    virtual ~Backend() = default;
    // Feeds pending window and input events to the application.
    virtual void pollEvents(Application& app) = 0;
    // Draws the stage and shows it.
    virtual void present(const display::Stage& stage) = 0;
    virtual bool headless() const = 0;
};

}  // namespace platform::runtime
