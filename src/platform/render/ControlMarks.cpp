/*
 * Keeps four independent tables of reasons, each keyed by a node's shared ownership, and answers
 * whether a node carries a given mark. The mark functions write through one helper, and the
 * queries return a pointer to the stored reason, or null where there is none. Inert and cut marks
 * also hold for everything below the marked node, while blocker and stays marks count for that
 * node alone.
 */
#include "platform/render/ControlMarks.h"

#include <map>
#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"

namespace platform::render {

namespace {

// By the node's ownership, not its address: a mark of a node gone never passes to the next one.
using Marks = std::map<std::weak_ptr<const void>, std::string, std::owner_less<>>;

Marks& inertMarks() {
    static Marks marks;
    return marks;
}

Marks& stayMarks() {
    static Marks marks;
    return marks;
}

Marks& cutMarks() {
    static Marks marks;
    return marks;
}

Marks& blockerMarks() {
    static Marks marks;
    return marks;
}

void mark(Marks& marks, const display::DisplayObject& node, const std::string& why) {
    std::erase_if(marks, [](const auto& m) { return m.first.expired(); });
    std::weak_ptr<const void> key = node.weak_from_this();
    // This also drops a mark set in a node's own constructor, before a shared_ptr owns it.
    if (key.expired()) return;  // not held by a tree: nothing to mark for long
    // An empty reason clears the mark, so a reason that is found is never empty.
    if (why.empty())
        marks.erase(key);
    else
        marks.insert_or_assign(std::move(key), why);
}

// The result points into the table, so it dangles once that mark is cleared or swept after its
// node has gone.
const std::string* find(const Marks& marks, const display::DisplayObject& node) {
    if (marks.empty()) return nullptr;
    // A node without an owner gives an empty key, which mark never stores, so it finds nothing.
    const auto it = marks.find(std::weak_ptr<const void>(node.weak_from_this()));
    return it == marks.end() ? nullptr : &it->second;
}

// The node's own mark or the nearest of its ancestors'.
const std::string* findAbove(const Marks& marks, const display::DisplayObject& node) {
    if (marks.empty()) return nullptr;
    for (const display::DisplayObject* n = &node; n; n = n->parent())
        if (const auto* why = find(marks, *n)) return why;
    return nullptr;
}

}  // namespace

void ControlMarks::markInert(const display::DisplayObject& node, const std::string& why) {
    mark(inertMarks(), node, why);
}

void ControlMarks::markStays(const display::DisplayObject& window, const std::string& why) {
    mark(stayMarks(), window, why);
}

void ControlMarks::markCut(const display::DisplayObject& node, const std::string& why) {
    mark(cutMarks(), node, why);
}

void ControlMarks::markBlocker(const display::DisplayObject& cover, const std::string& why) {
    mark(blockerMarks(), cover, why);
}

const std::string* ControlMarks::inert(const display::DisplayObject& node) {
    return findAbove(inertMarks(), node);
}

const std::string* ControlMarks::cut(const display::DisplayObject& node) {
    return findAbove(cutMarks(), node);
}

const std::string* ControlMarks::blocker(const display::DisplayObject& cover) {
    return find(blockerMarks(), cover);
}

const std::string* ControlMarks::stays(const display::DisplayObject& window) {
    return find(stayMarks(), window);
}

}  // namespace platform::render
