#pragma once
// A node with ordered children (index 0 at the bottom). The container owns its children.
//
// A subclass that keeps its children in an inner container names it through childHost(): the
// public child operations (add, remove, get by index or name, index of, count) then act on that
// container, whoever calls them. children(), setChildIndex and the swaps keep to the node's own list.

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform::display {

class DisplayObjectContainer : public DisplayObject {
  public:
    using Ptr = std::shared_ptr<DisplayObject>;
    ~DisplayObjectContainer() override;

    // Adding a node that has a parent moves it. Adding an ancestor of this node, or the node
    // itself, is refused (returns nullptr) instead of making a cycle.
    Ptr addChild(Ptr child);
    Ptr addChildAt(Ptr child, int index);
    // Returns nullptr when the node is not a child, or one the container keeps (keepsChild).
    Ptr removeChild(const DisplayObject* child);
    Ptr removeChildAt(int index);
    void removeChildren(int begin = 0, int end = 0x7fffffff);
    // nullptr when out of range.
    Ptr getChildAt(int index) const;
    // First child with the name, in index order.
    Ptr getChildByName(std::string_view name) const;
    // -1 when not a child.
    int getChildIndex(const DisplayObject* child) const;
    bool setChildIndex(const DisplayObject* child, int index);
    // One reorder of the node's own list: the listed children first, in the list's order (a node
    // listed twice keeps its first place; one that is not a child is passed over), the others
    // after them in their order. As with setChildIndex, nothing is attached or detached and no
    // event is sent.
    void orderChildren(std::span<const DisplayObject* const> front);
    bool swapChildren(const DisplayObject* a, const DisplayObject* b);
    bool swapChildrenAt(int a, int b);
    // True for the node itself and every descendant.
    bool contains(const DisplayObject* node) const;
    int numChildren() const;
    // Every visible descendant whose shape lies under a stage point, bottom first.
    std::vector<Ptr> getObjectsUnderPoint(const Point& stagePoint) const;
    const std::vector<Ptr>& children() const { return children_; }
    // Room for `more` children beyond those held, where adding goes (the host), so that one who
    // knows how many it adds (a layout) grows the list once.
    void reserveChildren(std::size_t more);

    // false makes hits on descendants target this container.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) {
        mouseChildren_ = v;
        mouseChildrenChanged();
    }
    bool tabChildren() const { return tabChildren_; }
    void setTabChildren(bool v) { tabChildren_ = v; }

    bool isInteractive() const override { return true; }
    Rectangle localBounds() const override;
    bool hitTestLocal(const Point& local) const override;
    DisplayObject* hitInteractive(const Point& parentPoint) override;
    void render(RenderContext& ctx, const Matrix& m, const ColorTransform& ct) const override;

  protected:
    void onStageChanged(Stage* oldStage, Stage* newStage) override;

    // --- hooks ---
    // The container that holds what is added through this one; nullptr: this one itself.
    virtual DisplayObjectContainer* childHost() const { return nullptr; }
    // A child that removal by reference or index leaves in place (a control's own parts).
    virtual bool keepsChild(const DisplayObject& child) const {
        (void)child;
        return false;
    }
    // A child was attached (not when an existing child only changed its index).
    virtual void childAdded(DisplayObject& child) { (void)child; }
    // mouseChildren was set.
    virtual void mouseChildrenChanged() {}

  private:
    // The host when it is another container, else nullptr.
    DisplayObjectContainer* otherHost() const;
    Ptr addOwnChildAt(Ptr child, int index);
    int ownIndexOf(const DisplayObject* child) const;
    void attach(const Ptr& child, std::size_t index);
    Ptr detach(std::size_t index);

    std::vector<Ptr> children_;
    bool mouseChildren_ = true;
    bool tabChildren_ = true;
};

}  // namespace platform::display
