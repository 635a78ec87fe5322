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
//
// Three further checks look at the same screen: content out of reach (a clip, mask or the stage's
// edge cuts texts or controls that nothing scrolls into view, or a list holds more items than it
// makes cells for and nothing scrolls it), text cut off (a text's glyphs pass its own box or a clip
// that does not scroll), and a control under another (a tap on part of it goes to another
// control). What a layout or class marks as cut is passed over by the first two.

#include <cstdint>
#include <functional>
#include <optional>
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
    // The census's checks, each of which a run may fail on or only list.
    enum class Check { Answers, Reach, Text, Cover };
    static constexpr Check kChecks[] = {Check::Answers, Check::Reach, Check::Text, Check::Cover};
    static const char* nameOf(Check check);
    struct Fault {
        std::string control;  // slash path of names from the root's parent
        std::string why;
        Check check = Check::Answers;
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

    // What a list that makes cells only for the items in view holds, as its class tells.
    struct Held {
        std::size_t items = 0;  // all of them
        std::size_t first = 0;  // the first in view
        std::size_t shown = 0;  // how many fit its cells
        bool scrolls = false;   // a scroll bar, a drag or a wheel brings the others
    };
    using HeldOf = std::function<std::optional<Held>(const display::DisplayObject&)>;
    // Texts and controls cut by a clip, a mask or the stage's edge where nothing scrolls them into
    // view; lists (`heldOf`) whose items past their cells nothing brings.
    static std::vector<Fault> outOfReach(display::Stage& stage, display::DisplayObject& root,
                                         const HeldOf& heldOf = {});
    // Shown texts whose glyphs pass their own box, or a clip or mask that nothing scrolls.
    static std::vector<Fault> cutText(display::Stage& stage, display::DisplayObject& root);
    // Shown controls of which a tap on part (the centre, or a point near a corner) goes to another
    // control of the same window, or, through a blocker's hole, to any other node of the blocker's.
    // With `pixelAt`, only where the control is seen: a point where it draws nothing (its hit area
    // past its picture, under the next cell) is not a covered part of it.
    static std::vector<Fault> covered(display::Stage& stage, display::DisplayObject& root,
                                      const display::InputRouter& input, const WindowOf& windowOf = {},
                                      const PixelAt& pixelAt = {});
    // The node the input gives a tap at the point, where it is not the node itself, inside it, or
    // the way to it (an ancestor: nothing else lies there): what covers the node there, else null.
    static const display::DisplayObject* coverAt(const display::InputRouter& input,
                                                 const display::DisplayObject& node, double x, double y);

    // Whether `a` is drawn over `b` (later in the tree's drawing order; neither inside the other).
    static bool drawnAbove(const display::DisplayObject& a, const display::DisplayObject& b);
    // A node's slash path of names from the stage (its class in brackets for a node without one).
    static std::string pathOf(const display::DisplayObject* node);
};

}  // namespace platform::render
