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
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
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

// A drag or a wheel moves what it holds: a scroll bar's target listens for both, the island for a
// press.
bool listensForDrag(const DisplayObject& node) {
    using events::MouseEvent;
    using events::TouchEvent;
    for (const char* type : {MouseEvent::MOUSE_WHEEL, MouseEvent::MOUSE_DOWN, TouchEvent::TOUCH_BEGIN})
        if (node.hasEventListener(type)) return true;
    return false;
}

// A clip or mask whose node, or the component holding it, is moved by a drag or wheel.
bool scrolls(const DisplayObject& node) {
    return listensForDrag(node) || (node.parent() && listensForDrag(*node.parent()));
}

// Both on a surface the player pans (the island, larger than the stage): what stands on it
// overlaps in depth as it is drawn, the front one taking the tap.
bool onOneSurface(const DisplayObject& a, const DisplayObject& b, display::Stage& stage) {
    const DisplayObject* common = a.parent();
    while (common && !inside(&b, *common))
        common = common->parent();
    for (const DisplayObject* n = common; n && n != &stage; n = n->parent()) {
        if (!listensForDrag(*n)) continue;
        const Rectangle box = n->getBounds(&stage);
        if (box.width > stage.stageWidth() || box.height > stage.stageHeight()) return true;
    }
    return false;
}

// Whether a node draws something at the point with `cover` out of the way.
bool seenAt(DisplayObject& node, DisplayObject& cover, double x, double y,
            const ControlCensus::PixelAt& pixelAt) {
    cover.setVisible(false);
    const std::uint32_t with = pixelAt(x, y);
    node.setVisible(false);
    const std::uint32_t without = pixelAt(x, y);
    node.setVisible(true);
    cover.setVisible(true);
    return with != without;
}

// The window a clip or mask shows its node's children through, on the stage.
std::optional<Rectangle> clipOf(const DisplayObject& node, display::Stage& stage) {
    if (node.scrollRect()) return node.getBounds(&stage);
    if (const auto& m = node.mask()) return m->getBounds(&stage);
    return std::nullopt;
}

bool within(const Rectangle& box, const Rectangle& window) {
    constexpr double kSlack = 1;  // a pixel of rounding
    return box.x >= window.x - kSlack && box.y >= window.y - kSlack &&
           box.right() <= window.right() + kSlack && box.bottom() <= window.bottom() + kSlack;
}

// A rectangle of a node's own space on the stage (its bounding box there).
Rectangle onStage(const DisplayObject& node, const Rectangle& r) {
    const display::Point a = node.localToGlobal({r.x, r.y}), b = node.localToGlobal({r.right(), r.bottom()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

const display::TextField* textWithGlyphs(const DisplayObject& node) {
    const auto* t = dynamic_cast<const display::TextField*>(&node);
    return t && !t->text().empty() ? t : nullptr;
}

std::string quoted(const std::string& text) {
    std::size_t most = 40;  // bytes, backed off to a character's start
    while (most < text.size() && (static_cast<unsigned char>(text[most]) & 0xC0) == 0x80)
        --most;
    std::string q = text.size() > most ? text.substr(0, most) + "…" : text;
    for (auto& c : q)
        if (c == '\n' || c == '\r') c = ' ';
    return "\"" + q + "\"";
}

// The shown blockers that draw (a cleared one takes no tap).
std::vector<const display::Sprite*> blockersIn(const DisplayObject& root) {
    std::vector<const display::Sprite*> out;
    const std::function<void(const DisplayObject&)> find = [&](const DisplayObject& node) {
        if (!shown(node)) return;
        if (const auto* s = dynamic_cast<const display::Sprite*>(&node);
            s && ControlMarks::blocker(*s) && !s->graphics().empty())
            out.push_back(s);
        if (const auto* c = dynamic_cast<const display::DisplayObjectContainer*>(&node))
            for (const auto& child : c->children())
                if (child) find(*child);
    };
    find(root);
    return out;
}

// What the reach check walks with: the window the node's content must stay in, whose it is, and
// whether a drag or wheel moves it.
struct ReachWalk {
    display::Stage& stage;
    const ControlCensus::HeldOf& heldOf;
    std::vector<ControlCensus::Fault>& faults;
    struct Owner {
        const DisplayObject* node;
        std::size_t count = 0;
        std::string first;
    };
    std::vector<Owner> owners;  // in the order their first item was found
    // Under a guide's blocker only its target is meant to be reached.
    std::vector<const display::Sprite*> blockers;

    void note(const DisplayObject& owner, const DisplayObject& item) {
        for (auto& o : owners)
            if (o.node == &owner) {
                ++o.count;
                return;
            }
        owners.push_back({&owner, 1, ControlCensus::pathOf(&item)});
    }

    void walk(DisplayObject& node, const Rectangle& window, const DisplayObject& owner, bool moves) {
        if (!shown(node) || node.isMask() || ControlMarks::cut(node)) return;
        if (std::any_of(blockers.begin(), blockers.end(),
                        [&](const auto* b) { return ControlCensus::drawnAbove(*b, node); }))
            return;
        if (heldOf)
            if (const auto held = heldOf(node); held && !held->scrolls && held->items > held->shown) {
                std::ostringstream why;
                why << "it holds " << held->items << " items and shows " << held->shown << " from item "
                    << held->first + 1 << "; no scroll bar, drag or wheel brings the others";
                faults.push_back({ControlCensus::pathOf(&node), why.str(), ControlCensus::Check::Reach});
            }
        const DisplayObject* judge = &owner;
        Rectangle seen = window;
        const auto clip = clipOf(node, stage);
        const bool control = !clip && &node != &owner && ControlCensus::listensForTaps(node);
        const auto* text = textWithGlyphs(node);
        if (clip) {
            judge = &node;
            seen = *clip;
            moves = scrolls(node);
        } else if (!control && listensForDrag(node)) {
            moves = true;
        }
        if (control || text) {
            const Rectangle box = text ? onStage(node, text->inkBounds()) : node.getBounds(&stage);
            // What lies wholly off the stage is put away, not cut; a control larger than its
            // window is a surface the player pans (the island) or a backdrop.
            const bool put = judge == &stage && !box.intersects(window);
            const bool surface = control && (box.width > seen.width + 1 || box.height > seen.height + 1);
            if (!moves && !box.isEmpty() && !put && !surface && !within(box, seen))
                note(judge == &stage && node.parent() ? *node.parent() : *judge, node);
            moves = moves || surface;  // what stands on it pans with it
        }
        if (auto* c = dynamic_cast<display::DisplayObjectContainer*>(&node)) {
            const auto children = c->children();
            for (const auto& child : children)
                if (child) walk(*child, seen, *judge, moves);
        }
    }
};

}  // namespace

const char* ControlCensus::nameOf(Check check) {
    switch (check) {
        case Check::Answers:
            return "answers";
        case Check::Reach:
            return "reach";
        case Check::Text:
            return "text";
        case Check::Cover:
            return "cover";
    }
    return "?";
}

std::vector<ControlCensus::Fault> ControlCensus::outOfReach(display::Stage& stage, DisplayObject& root,
                                                            const HeldOf& heldOf) {
    std::vector<Fault> faults;
    ReachWalk w{stage, heldOf, faults, {}, blockersIn(root)};
    const Rectangle all{0, 0, static_cast<double>(stage.stageWidth()),
                        static_cast<double>(stage.stageHeight())};
    w.walk(root, all, stage, false);
    for (const auto& o : w.owners) {
        std::ostringstream why;
        why << o.count << (o.count == 1 ? " text or control lies" : " texts or controls lie") << " past "
            << (o.node == &stage || !clipOf(*o.node, stage) ? "the stage's edge" : "its clip")
            << " and nothing scrolls them into view, first " << o.first;
        faults.push_back({pathOf(o.node), why.str(), Check::Reach});
    }
    return faults;
}

std::vector<ControlCensus::Fault> ControlCensus::cutText(display::Stage& stage, DisplayObject& root) {
    std::vector<Fault> faults;
    const std::function<void(DisplayObject&)> walk = [&](DisplayObject& node) {
        if (!shown(node) || node.isMask() || ControlMarks::cut(node)) return;
        if (auto* c = dynamic_cast<display::DisplayObjectContainer*>(&node)) {
            const auto children = c->children();
            for (const auto& child : children)
                if (child) walk(*child);
            return;
        }
        const auto* text = textWithGlyphs(node);
        // An input field scrolls to its caret.
        if (!text || text->type() == "input") return;
        const Rectangle ink = text->inkBounds();
        if (ink.isEmpty()) return;
        const Rectangle box = text->contentBounds();
        std::ostringstream why;
        const bool wide = ink.x < box.x - 1 || ink.right() > box.right() + 1;
        const bool tall = !scrolls(node) && (ink.y < box.y - 1 || ink.bottom() > box.bottom() + 1);
        if (wide || tall) {
            why << "its text " << quoted(text->text()) << " is drawn " << ink.width << " x " << ink.height
                << " from " << ink.x << " " << ink.y << " in a box of " << box.width << " x " << box.height;
        } else {
            const Rectangle drawn = onStage(node, ink);
            for (const DisplayObject* a = node.parent(); a && why.tellp() == 0; a = a->parent()) {
                const auto clip = clipOf(*a, stage);
                if (clip && !scrolls(*a) && drawn.intersects(*clip) && !within(drawn, *clip))
                    why << "its text " << quoted(text->text()) << " passes the clip of " << pathOf(a);
            }
        }
        if (why.tellp() > 0) faults.push_back({pathOf(&node), why.str(), Check::Text});
    };
    walk(root);
    return faults;
}

const DisplayObject* ControlCensus::coverAt(const display::InputRouter& input, const DisplayObject& node,
                                            double x, double y) {
    const DisplayObject* t = input.targetAt(x, y);
    if (!t || t == node.stage() || !t->parent() || inside(t, node) || inside(&node, *t)) return nullptr;
    return t;
}

std::vector<ControlCensus::Fault> ControlCensus::covered(display::Stage& stage, DisplayObject& root,
                                                         const display::InputRouter& input,
                                                         const WindowOf& windowOf, const PixelAt& pixelAt) {
    const auto windowOfNode = [&](const DisplayObject* n) { return windowOf ? windowOf(n) : nullptr; };
    std::vector<DisplayObject*> controls;
    collect(root, controls);
    const auto blockers = blockersIn(root);
    // A blocker's hole: where it draws nothing inside what it spans, the tap is meant to go through.
    const auto inHole = [&](const DisplayObject& control, double x, double y) -> const display::Sprite* {
        for (const auto* b : blockers)
            if (drawnAbove(*b, control) && b->getBounds(&stage).contains(x, y) &&
                !b->hitTestPoint(x, y, true))
                return b;
        return nullptr;
    };
    std::vector<Fault> faults;
    for (DisplayObject* control : controls) {
        if (ControlMarks::inert(*control)) continue;
        const Rectangle box = visiblePart(*control, stage);
        if (box.isEmpty()) continue;
        // Its centre and a point near each corner.
        constexpr double kIn = 1.0 / 6;
        const double xs[] = {0.5, kIn, 1 - kIn, kIn, 1 - kIn}, ys[] = {0.5, kIn, kIn, 1 - kIn, 1 - kIn};
        for (int i = 0; i < 5; ++i) {
            const double x = box.x + box.width * xs[i], y = box.y + box.height * ys[i];
            if (!control->hitTestPoint(x, y, true)) continue;
            const DisplayObject* t = coverAt(input, *control, x, y);
            if (!t) continue;
            const display::Sprite* hole = inHole(*control, x, y);
            if (!hole && blockers.size() &&
                std::any_of(blockers.begin(), blockers.end(), [&](const auto* b) { return inside(t, *b); }))
                continue;  // the blocker takes it, as it is meant to
            // The control the tap goes to.
            DisplayObject* other = input.targetAt(x, y);  // t, to be hidden for a look below
            while (other && other != &stage && !listensForTaps(*other))
                other = other->parent();
            if (!other || other == &stage || inside(control, *other)) continue;
            // Through the hole only the guide's own nodes (its panel, its skip button) may cover.
            if (hole && !(hole->parent() && inside(other, *hole->parent()))) hole = nullptr;
            if (!hole && windowOfNode(other) != windowOfNode(control)) continue;  // that window shows there
            if (onOneSurface(*control, *other, stage)) continue;
            // A control set on a larger one (a button on the island, a badge on a card) is not a cover.
            if (within(other->getBounds(&stage), control->getBounds(&stage))) continue;
            if (pixelAt && !seenAt(*control, *other, x, y, pixelAt)) continue;
            std::ostringstream why;
            why << "a tap at " << x << " " << y << " on it goes to " << pathOf(other);
            if (other->name().empty() && other->parent())
                why << " (child " << other->parent()->getChildIndex(other) << ")";
            if (hole) why << " through the hole of " << pathOf(hole);
            faults.push_back({pathOf(control), why.str(), Check::Cover});
            break;
        }
    }
    return faults;
}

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
