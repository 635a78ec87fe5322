#pragma once
// What a layout or class says of a node that the control census would otherwise take for a fault:
// a control meant to show and take no tap (inert: a locked slot drawn under its lock), a window
// meant to have no way out of its own (stays: the player leaves it by finishing what it asks), a
// list or text meant to show only part of what it holds (cut: the first three rewards, a name cut
// to its limit), a cover meant to take every tap but its holes' (a blocker: the guide's).
// Each mark carries its reason. Marks are kept beside the tree for the node's life only: a node
// that goes takes its mark along, and a new node at its address has none.

#include <string>

namespace platform::display {
class DisplayObject;
}

namespace platform::render {

class ControlMarks {
  public:
    // An empty reason takes the mark away.
    static void markInert(const display::DisplayObject& node, const std::string& why);
    static void markStays(const display::DisplayObject& window, const std::string& why);
    static void markCut(const display::DisplayObject& node, const std::string& why);
    static void markBlocker(const display::DisplayObject& cover, const std::string& why);
    // The reason, or nullptr for a node without the mark. A control inside an inert node is inert.
    static const std::string* inert(const display::DisplayObject& node);
    static const std::string* stays(const display::DisplayObject& window);
    // What is inside a cut node is cut too.
    static const std::string* cut(const display::DisplayObject& node);
    static const std::string* blocker(const display::DisplayObject& cover);
};

}  // namespace platform::render
