#pragma once
// What the activity centre asks of every page it hosts: shown in its box, hidden (listeners off,
// countdown stopped, out of its parent), and refreshed after a successful action.

namespace platform::display {
class DisplayObjectContainer;
}

namespace me::view::panel::active::activePage {

class ActivePage {
  public:
    virtual ~ActivePage() = default;
    virtual void show(platform::display::DisplayObjectContainer& container) = 0;
    virtual void hide() = 0;
    // After a purchase, a claim or an exchange; pages without one ignore it.
    virtual void refreshAfterSuccess() {}
    bool shown() const { return shown_; }

  protected:
    bool shown_ = false;
};

}  // namespace me::view::panel::active::activePage
