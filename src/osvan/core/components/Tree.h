/*
 * Declares a tree control that keeps two node lists, source_ and visible_, next to the List in
 * list_. setNodes replaces the nodes, while toggle and the list's own change events work on the
 * shown ones, so their indexes count rows on display and not places in source(). Both getters
 * return references to the members, so a caller that needs the old nodes after a change has to
 * copy the vector first.
 */
#pragma once
// A hierarchy given as XML, shown as an indented list whose branches open and close.

#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "osvan/core/components/Box.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/editor/core/IRender.h"

namespace platform::events {
class MouseEvent;
}

namespace osvan::core::components {

class List;

class Tree : public Box, public editor::core::IRender {
  public:
    // One entry of the hierarchy, kept in a flat vector; nesting is told only through parent.
    struct Node {
        platform::data::Value attributes = platform::data::Value::object();
        std::string label;
        // Not owning: the shared_ptr lists keep nodes alive, so a node held on its own may outlast
        // its parent.
        const Node* parent = nullptr;
        bool isDirectory = false;
        bool hasChild = false;
        bool isOpen = false;
        double x = 0;
    };
    using NodePtr = std::shared_ptr<Node>;

    Tree();
    ~Tree() override;

    void setXml(pugi::xml_node root);
    // Replaces the nodes; open states carry over by label and parents when keepOpenStatus is on.
    void setNodes(std::vector<NodePtr> nodes);
    const std::vector<NodePtr>& source() const { return source_; }
    const std::vector<NodePtr>& visibleNodes() const { return visible_; }
    const std::shared_ptr<List>& list() const { return list_; }
    bool keepOpenStatus() const { return keepOpenStatus_; }
    void setKeepOpenStatus(bool v) { keepOpenStatus_ = v; }
    double spaceLeft() const { return spaceLeft_; }
    void setSpaceLeft(double v) { spaceLeft_ = v; }
    void setSpaceBottom(int v);
    void setScrollBarSkin(const std::string& v);
    int selectedIndex() const;
    void setSelectedIndex(int v);
    // Flips the shown node at the index open or closed.
    void toggle(int index);
    void setItemRender(pugi::xml_node xml) override;
    handlers::HandlerPtr renderHandler;

    void setWidth(double v) override;
    void setHeight(double v) override;
    const PropertyTable& properties() const override;

  protected:
    void createChildren() override;
    void constructed() override;

  private:
    void showVisible();
    void renderCell(std::shared_ptr<Box> cell, int index);
    void onArrowClick(platform::events::MouseEvent& e);
    void onListChange(platform::events::Event& e);

    std::shared_ptr<List> list_;
    std::vector<NodePtr> source_;
    std::vector<NodePtr> visible_;
    bool keepOpenStatus_ = true;
    bool received_ = false;
    double spaceLeft_ = 10;
};

}  // namespace osvan::core::components
