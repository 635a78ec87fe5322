#include "platform/render/ControlCensus.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <typeinfo>

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/InputRouter.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/events/TouchEvent.h"
#include "platform/render/ControlMarks.h"

namespace platform::render {

using display::DisplayObject;
using display::Rectangle;

namespace {

// An unnamed node shows as its class ("(Button)"), so that a path still tells where it is.
std::string kindOf(const DisplayObject& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                 std::free);
    std::string name = status == 0 && plain ? plain.get() : mangled;
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return "(" + name + ")";
}

bool shown(const DisplayObject& node) {
    return node.visible() && node.alpha() > 0;
}

bool inside(const DisplayObject* node, const DisplayObject& control) {
    for (const DisplayObject* n = node; n; n = n->parent())
        if (n == &control) return true;
    return false;
}

// What of a node the player can see: its box on the stage, cut by the stage and by every scroll
// rectangle and mask above it (a clipping ancestor's own box is its visible window).
Rectangle visiblePart(const DisplayObject& node, display::Stage& stage) {
    Rectangle box = node.getBounds(&stage);
    box = box.intersection(
        Rectangle{0, 0, static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())});
    for (const DisplayObject* a = node.parent(); a && !box.isEmpty(); a = a->parent()) {
        if (a->scrollRect()) box = box.intersection(a->getBounds(&stage));
        if (const auto& m = a->mask()) box = box.intersection(m->getBounds(&stage));
    }
    if (const auto& m = node.mask(); m && !box.isEmpty()) box = box.intersection(m->getBounds(&stage));
    return box;
}

void collect(DisplayObject& node, std::vector<DisplayObject*>& out) {
    if (!shown(node) || node.isMask()) return;
    if (ControlCensus::listensForTaps(node)) out.push_back(&node);
    auto* c = dynamic_cast<display::DisplayObjectContainer*>(&node);
    if (!c) return;
    const auto children = c->children();  // a copy: nothing here changes the tree, but be safe
    for (const auto& child : children)
        if (child) collect(*child, out);
}

}  // namespace

bool ControlCensus::listensForTaps(const DisplayObject& node) {
    using events::MouseEvent;
    using events::TouchEvent;
    for (const char* type : {MouseEvent::CLICK, MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP,
                             TouchEvent::TOUCH_TAP, TouchEvent::TOUCH_BEGIN, TouchEvent::TOUCH_END})
        if (node.hasEventListener(type)) return true;
    return false;
}

std::string ControlCensus::pathOf(const DisplayObject* node) {
    std::vector<std::string> names;
    for (const DisplayObject* n = node; n && n->parent(); n = n->parent())
        names.push_back(n->name().empty() ? kindOf(*n) : n->name());
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it)
        path += (path.empty() ? "" : "/") + *it;
    return path;
}

std::vector<ControlCensus::Shown> ControlCensus::shownControls(display::Stage& stage, DisplayObject& root) {
    std::vector<DisplayObject*> controls;
    collect(root, controls);
    std::vector<Shown> out;
    for (DisplayObject* control : controls)
        if (const Rectangle box = visiblePart(*control, stage); !box.isEmpty()) out.push_back({control, box});
    return out;
}

ControlCensus::Result ControlCensus::check(display::Stage& stage, DisplayObject& root,
                                           const display::InputRouter& input, const WindowOf& windowOf,
                                           const PixelAt& pixelAt) {
    const auto windowOfNode = [&](const DisplayObject* n) { return windowOf ? windowOf(n) : nullptr; };
    Result result;
    std::vector<DisplayObject*> controls;
    collect(root, controls);
    for (DisplayObject* control : controls) {
        if (ControlMarks::inert(*control)) {
            ++result.inert;
            continue;
        }
        // Taps switched off on the control itself or on the way to it: nothing under it listens.
        bool reachable = control->mouseEnabled() || dynamic_cast<display::DisplayObjectContainer*>(control);
        for (const DisplayObject* a = control->parent(); a; a = a->parent())
            if (const auto* c = dynamic_cast<const display::DisplayObjectContainer*>(a);
                c && !c->mouseChildren())
                reachable = false;
        // Wholly off the stage or cut off by a scroll rectangle or mask: not shown, not tried (the
        // island pans, a list scrolls there). What shows of it is tried.
        const Rectangle box = visiblePart(*control, stage);
        if (box.isEmpty()) continue;
        ++result.tried;
        if (!reachable) {
            // A control that switched its children's taps off takes them itself: where the tap
            // reaches it (not only its window) the control inside is answered for.
            const auto* window = windowOfNode(control);
            bool answered = false;
            const DisplayObject* hit = input.targetAt(box.x + box.width / 2, box.y + box.height / 2);
            // Something else over it: judged below as any cover is.
            if (hit && inside(control, *hit)) {
                for (const DisplayObject* n = hit; n && n != window && !answered; n = n->parent())
                    answered = listensForTaps(*n);
                if (!answered)
                    result.faults.push_back(
                        {pathOf(control), "an ancestor switched taps off for its children"});
                continue;
            }
        }
        const double cx = box.x + box.width / 2, cy = box.y + box.height / 2;
        DisplayObject* atCentre = input.targetAt(cx, cy);
        bool reached = inside(atCentre, *control);
        const auto reachesAt = [&](const Rectangle& r) {
            return !r.isEmpty() && inside(input.targetAt(r.x + r.width / 2, r.y + r.height / 2), *control);
        };
        for (int i = 1; i <= 3 && !reached; ++i)
            for (int j = 1; j <= 3 && !reached; ++j)
                reached =
                    inside(input.targetAt(box.x + box.width * i / 4, box.y + box.height * j / 4), *control);
        // A container that listens for its children's taps answers where any of them shows.
        if (auto* c = dynamic_cast<display::DisplayObjectContainer*>(control); c && !reached)
            for (const auto& child : c->children())
                if (child && shown(*child) && !child->isMask() &&
                    (reached = reachesAt(visiblePart(*child, stage))))
                    break;
        if (reached) continue;
        // Another window over it is what shows there.
        const bool nothing = !atCentre || atCentre == &stage;
        if (!nothing && windowOfNode(atCentre) != windowOfNode(control)) continue;
        // A cover that is drawn there hides the control; an invisible one is the fault. Where the
        // tap went to a node that holds the control, the cover is what that node draws over the
        // control's branch there.
        if (!nothing && pixelAt) {
            std::vector<DisplayObject*> covers;
            if (!inside(control, *atCentre)) {
                covers.push_back(atCentre);
            } else if (auto* holder = dynamic_cast<display::DisplayObjectContainer*>(atCentre)) {
                const DisplayObject* branch = control;
                while (branch->parent() != holder)
                    branch = branch->parent();
                bool above = false;
                for (const auto& child : holder->children()) {
                    if (child.get() == branch)
                        above = true;
                    else if (above && shown(*child) && child->hitTestPoint(cx, cy, true))
                        covers.push_back(child.get());
                }
            }
            if (!covers.empty()) {
                const std::uint32_t with = pixelAt(cx, cy);
                for (auto* c : covers)
                    c->setVisible(false);
                const std::uint32_t without = pixelAt(cx, cy);
                for (auto* c : covers)
                    c->setVisible(true);
                if (with != without) continue;
            }
        }
        std::ostringstream why;
        why << "a tap at " << cx << " " << cy << " goes to "
            << (nothing ? std::string("nothing") : pathOf(atCentre));
        // An unnamed node is told by where it lies and its place among its parent's children.
        if (!nothing && atCentre->name().empty()) {
            const Rectangle b = atCentre->getBounds(&stage);
            why << " (child " << (atCentre->parent() ? atCentre->parent()->getChildIndex(atCentre) : 0)
                << " at " << b.x << " " << b.y << ", " << b.width << " x " << b.height << ")";
        }
        result.faults.push_back({pathOf(control), why.str()});
    }
    return result;
}

bool ControlCensus::drawnAbove(const DisplayObject& a, const DisplayObject& b) {
    // Child indexes from the root down to each node; the first place they part decides.
    const auto indexes = [](const DisplayObject& n) {
        std::vector<int> path;
        for (const DisplayObject* c = &n; c->parent(); c = c->parent())
            path.push_back(c->parent()->getChildIndex(c));
        std::reverse(path.begin(), path.end());
        return path;
    };
    const auto pa = indexes(a), pb = indexes(b);
    const auto [ia, ib] = std::mismatch(pa.begin(), pa.end(), pb.begin(), pb.end());
    if (ia == pa.end() || ib == pb.end()) return false;
    return *ia > *ib;
}

}  // namespace platform::render
