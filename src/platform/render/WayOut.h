#pragma once
// Whether a player can leave the windows on the screen. The top window is left by its ways out
// in turn: its shown controls named as one (close, return, home, back, cancel, the surest first),
// a tap on what lies around it (a popup that closes from its cover), taps on the window itself
// when it listens for them, then its OK button (a popup with one answer). A window that none of them
// hides, while no new window comes over it, cannot be left; one marked as staying
// (ControlMarks::stays) ends the check, with what lies below it. A way out that opens another window on top
// (a question) goes on with that one.

#include <functional>
#include <string>
#include <vector>

namespace platform::display {
class DisplayObject;
}

namespace platform::render {

class TestHarness;

class WayOut {
  public:
    // The windows a player must be able to leave, top first.
    using Windows = std::function<std::vector<const display::DisplayObject*>()>;
    struct Try {
        std::string what;  // the control's path, or "around it"
        double x = 0, y = 0;
    };
    // A window's ways out, in the order they are tried.
    static std::vector<Try> tries(TestHarness& harness, const display::DisplayObject& window);

    struct Result {
        std::vector<std::string> left;     // "path by way" of each window left
        std::vector<std::string> staying;  // the marked window that ended it, with the reason
        std::string stuck;                 // the window that could not be left and what was tried
        bool stopped = false;              // `goOn` said stop (the game quit)
    };
    // Leaves the windows one by one, giving each way out up to `frames` frames to hide it.
    // `goOn` runs after every frame; false ends the check.
    static Result leaveAll(TestHarness& harness, const Windows& windows, int frames,
                           const std::function<bool()>& goOn = {});
};

}  // namespace platform::render
