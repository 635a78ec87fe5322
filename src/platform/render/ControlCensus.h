#pragma once
// Finds the controls a player sees and cannot use. Every shown node under a root that listens for a
// tap (click, press, release, touch) is tried where it shows: a tap at its centre, else at the
// points of a 3 × 3 grid over its visible part, else (for a container that listens for its
// children) at the centre of a child, must reach it (the input's own hit test lands on it or on a
// node inside it). A control that no such tap reaches is a fault: something of its own window lies
// over it, or a child with taps switched off lets the tap fall through to nothing or to its own
// window. A control under another window is not one: that window is what the player sees there.
// What lies off the stage or what a scroll rectangle or mask hides is not shown and is not tried,
// nor a control its layout or class marks as inert (ControlMarks).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/Rectangle.h"

namespace platform::display {
class DisplayObject;
class Stage;
class InputRouter;
}  // namespace platform::display

namespace platform::render {

class ControlCensus {
  public:
    struct Fault {
        std::string control;  // slash path of names from the root's parent
        std::string why;
    };
    struct Shown {
        display::DisplayObject* node;
        display::Rectangle box;  // what of it shows, on the stage
    };
    // The controls under `root` that show, in the tree's order.
    static std::vector<Shown> shownControls(display::Stage& stage, display::DisplayObject& root);
    // The event types that make a node a control.
    static bool listensForTaps(const display::DisplayObject& node);
    struct Result {
        std::size_t tried = 0;
        std::size_t inert = 0;      // shown controls marked inert, not tried
        std::vector<Fault> faults;  // in the tree's order
    };
    // The window a node belongs to (nullptr: the scene's own nodes), as the game tells windows.
    using WindowOf = std::function<const display::DisplayObject*(const display::DisplayObject*)>;
    // The screen's colour at a stage point, drawn as the tree stands (for the check below).
    using PixelAt = std::function<std::uint32_t(double x, double y)>;
    // With `pixelAt`, a control that a node of its own window takes the tap from is only a fault
    // when that node draws nothing there (the screen is the same without it): a drawn cover or
    // dimming over a locked control hides it, and the player sees that it is locked.
    static Result check(display::Stage& stage, display::DisplayObject& root,
                        const display::InputRouter& input, const WindowOf& windowOf = {},
                        const PixelAt& pixelAt = {});
    // Whether `a` is drawn over `b` (later in the tree's drawing order; neither inside the other).
    static bool drawnAbove(const display::DisplayObject& a, const display::DisplayObject& b);
    // A node's slash path of names from the stage (its class in brackets for a node without one).
    static std::string pathOf(const display::DisplayObject* node);
};

}  // namespace platform::render
