/*
 * Shows a tree as the rows of a List. source_ holds all nodes in display order, parents before
 * their children, and visible_ holds those whose ancestors are all open. Row numbers of the list
 * are indexes into visible_, which renderCell and toggle rely on, so showVisible refills both
 * together. Parents are plain pointers: the nodes they point to have to stay owned for as long as
 * their children are in use.
 */
#include "osvan/core/components/Tree.h"

#include <functional>

#include "osvan/core/components/Clip.h"
#include "osvan/core/components/List.h"
#include "osvan/core/utils/ValueConvert.h"
#include "platform/events/MouseEvent.h"

namespace osvan::core::components {

using platform::data::Value;
using platform::events::Event;
using platform::events::MouseEvent;
using utils::PropKind;
using utils::ValueConvert;

namespace {

// Compares the labels all the way up, and both chains have to end together. A node under "a" does
// not match one under "a" inside "c", and two top-level nodes match by having no parent at all.
bool sameParents(const Tree::Node* a, const Tree::Node* b) {
    for (;;) {
        if (!a || !b) return a == b;
        if (a->label != b->label) return false;
        a = a->parent;
        b = b->parent;
    }
}

// A top-level node has depth 0; showVisible turns the depth into the indent.
int depthOf(const Tree::Node& n) {
    int d = 0;
    for (const Tree::Node* p = n.parent; p; p = p->parent)
        ++d;
    return d;
}

// Only ancestors count, not the node's own isOpen: a closed folder is itself shown, and one closed
// ancestor at any height hides a node.
bool shown(const Tree::Node& n) {
    for (const Tree::Node* p = n.parent; p; p = p->parent)
        if (!p->isOpen) return false;
    return true;
}

}  // namespace

Tree::Tree() = default;

Tree::~Tree() {
    // There is no list yet if the tree goes before createChildren has run.
    if (list_) list_->removeEventListener(Event::CHANGE, this, &Tree::onListChange);
}

void Tree::createChildren() {
    Box::createChildren();
    list_ = Component::create<List>();
    addChild(list_);
}

void Tree::constructed() {
    Box::constructed();
    list_->renderHandler = handlers::Handler::of(this, &Tree::renderCell);
    list_->addEventListener(Event::CHANGE, this, &Tree::onListChange);
    // These overrides write to list_ too, so they can run only after createChildren.
    setWidth(200);
    setHeight(200);
}

void Tree::setXml(pugi::xml_node root) {
    std::vector<NodePtr> nodes;
    // Walks depth first and adds a node before its children, which gives the row order. The node
    // pointer handed down stays good while the vector grows, because each node has its own heap
    // block.
    std::function<void(pugi::xml_node, const Node*)> walk = [&](pugi::xml_node xml, const Node* parent) {
        for (auto child : xml.children()) {
            if (child.type() != pugi::node_element) continue;
            auto n = std::make_shared<Node>();
            n->parent = parent;
            for (auto a : child.attributes()) {
                const std::string v = a.value();
                // Only the exact words "true" and "false" become booleans; a value such as "1"
                // stays text.
                n->attributes[a.name()] = v == "true" ? Value(true) : v == "false" ? Value(false) : Value(v);
            }
            n->label = child.attribute("label").value();
            n->isOpen = std::string(child.attribute("isOpen").value()) == "true";
            // Text and comments inside an element do not count, so they give it no arrow.
            n->hasChild = static_cast<bool>(
                child.find_child([](pugi::xml_node c) { return c.type() == pugi::node_element; }));
            // An element without children can still be marked as a directory, and then gets a
            // folder picture but no arrow.
            n->isDirectory = n->hasChild || std::string(child.attribute("isDirectory").value()) == "true";
            nodes.push_back(n);
            walk(child, n.get());
        }
    };
    walk(root, nullptr);
    setNodes(std::move(nodes));
}

void Tree::setNodes(std::vector<NodePtr> nodes) {
    // The first load keeps the isOpen values of its own data. Later loads search only the rows
    // that were on show, so a folder hidden inside a closed one also takes the new data's value.
    if (keepOpenStatus_ && received_ && !nodes.empty()) {
        for (auto& n : nodes) {
            if (!n->isDirectory) continue;
            for (const auto& old : visible_) {
                if (old->isDirectory && old->label == n->label && sameParents(old->parent, n->parent)) {
                    // Among old folders with the same path of labels, the first one decides.
                    n->isOpen = old->isOpen;
                    break;
                }
            }
        }
    }
    received_ = true;
    // The old nodes go only now: the carried-over parents above still pointed into them.
    source_ = std::move(nodes);
    showVisible();
}

void Tree::showVisible() {
    visible_.clear();
    platform::data::ValueArray items;
    for (auto& n : source_) {
        if (!shown(*n)) continue;
        // With a spaceLeft_ of 10, a node at depth 2 is set in by 20.
        n->x = spaceLeft_ * depthOf(*n);
        visible_.push_back(n);
        Value item = n->attributes;
        item["x"] = Value(n->x);
        items.push_back(item);
    }
    // The first row on view is put back after the new array is set, so that opening or closing a
    // folder does not move the list.
    const int start = list_->startIndex();
    list_->setArray(items);
    list_->setStartIndex(start);
}

void Tree::renderCell(std::shared_ptr<Box> cell, int index) {
    // A cell without a node behind it is left alone, and the outside handler is not called for it
    // either.
    if (!cell || index < 0 || index >= static_cast<int>(visible_.size())) return;
    const Node& n = *visible_[static_cast<std::size_t>(index)];
    cell->setLeft(n.x);
    if (auto arrow = std::dynamic_pointer_cast<Clip>(cell->getChildByName("arrow"))) {
        arrow->setVisible(n.hasChild);
        if (n.hasChild) {
            arrow->setFrame(n.isOpen ? 1 : 0);
            // Tells onArrowClick which row was clicked. The number holds only until visible_ is
            // next rebuilt, and is set anew whenever the cell is rendered.
            arrow->setTag(Value(index));
            arrow->addEventListener(MouseEvent::CLICK, this, &Tree::onArrowClick);
        }
    }
    if (auto folder = std::dynamic_pointer_cast<Clip>(cell->getChildByName("folder"))) {
        // A two-frame picture has a folder at 0 and a leaf at 1; otherwise 0 is a closed folder, 1
        // an open one and 2 a leaf.
        if (folder->clipY() == 2)
            folder->setFrame(n.isDirectory ? 0 : 1);
        else
            folder->setFrame(!n.isDirectory ? 2 : n.isOpen ? 1 : 0);
    }
    // Called last, so an outside handler can change what was set above.
    if (renderHandler) renderHandler->executeWith(handlers::HandlerArgs{cell, index});
}

void Tree::onArrowClick(MouseEvent& e) {
    auto* arrow = dynamic_cast<Clip*>(e.currentTarget());
    if (arrow) toggle(ValueConvert::toInt32(ValueConvert::toReal(arrow->tag())));
}

void Tree::toggle(int index) {
    if (index < 0 || index >= static_cast<int>(visible_.size())) return;
    auto& n = *visible_[static_cast<std::size_t>(index)];
    // Nodes further down keep their own isOpen, so reopening a folder brings back its inner
    // folders as they were.
    n.isOpen = !n.isOpen;
    showVisible();
}

void Tree::onListChange(Event&) {
    // Listeners of the tree hear its own event and need not know the inner list.
    sendEvent(Event::CHANGE);
}

void Tree::setItemRender(pugi::xml_node xml) {
    list_->setItemRender(xml);
}

void Tree::setSpaceBottom(int v) {
    list_->setSpaceY(v);
}

void Tree::setScrollBarSkin(const std::string& v) {
    list_->setVScrollBarSkin(v);
}

int Tree::selectedIndex() const {
    return list_->selectedIndex();
}

void Tree::setSelectedIndex(int v) {
    list_->setSelectedIndex(v);
}

void Tree::setWidth(double v) {
    Box::setWidth(v);
    list_->setWidth(v);
}

void Tree::setHeight(double v) {
    Box::setHeight(v);
    list_->setHeight(v);
}

const PropertyTable& Tree::properties() const {
    // Built at the first call and shared by all trees, which is why each setter gets its tree as
    // an argument.
    static const PropertyTable t = [] {
        PropertyTable p(&Component::componentProperties());
        using T = Tree;
        auto toInt = [](const Value& v) { return ValueConvert::toInt32(v.asNumber()); };
        p.add<T>("keepOpenStatus", PropKind::Bool,
                 [](T& c, const Value& v) { c.setKeepOpenStatus(v.asBool()); });
        p.add<T>("spaceLeft", PropKind::Real, [](T& c, const Value& v) { c.setSpaceLeft(v.asNumber()); });
        p.add<T>("spaceBottom", PropKind::Int, [toInt](T& c, const Value& v) { c.setSpaceBottom(toInt(v)); });
        p.add<T>("scrollBarSkin", PropKind::Text,
                 [](T& c, const Value& v) { c.setScrollBarSkin(v.asString()); });
        p.add<T>("selectedIndex", PropKind::Int,
                 [toInt](T& c, const Value& v) { c.setSelectedIndex(toInt(v)); });
        return p;
    }();
    return t;
}

}  // namespace osvan::core::components
