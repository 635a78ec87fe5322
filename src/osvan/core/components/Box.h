#pragma once
// The plain container component; its children take pointer input.

#include <memory>
#include <vector>

#include "osvan/core/components/Component.h"
#include "osvan/editor/core/IBox.h"

namespace osvan::core::components {

class Box : public Component, public virtual editor::core::IBox {
  public:
    void addElement(Ptr element, double x, double y);
    void addElementAt(Ptr element, int index, double x, double y);
    void addElements(const std::vector<Ptr>& elements);
    // Removes the element when it is a child of the box.
    void removeElement(const Ptr& element);
    // Removes every child but `except`, from the last to the first.
    void removeAllChild(const DisplayObject* except = nullptr);
    // Moves the element to just above or below `compare`; when compare is not a child the element
    // goes to the top (above) or the bottom (below).
    void insertAbove(Ptr element, const DisplayObject* compare);
    void insertBelow(Ptr element, const DisplayObject* compare);

    // Each key goes to the first direct child of that name when it is a component (as its
    // dataSource), else to the box's property of that name.
    void setDataSource(const platform::data::Value& v) override;

  protected:
    void preinitialize() override;

  private:
    void storeDataSource(const platform::data::Value& v);
};

}  // namespace osvan::core::components
