#pragma once
// A component that keeps a set of items ("item0", "item1", ...), collected once its children and
// attributes are in place.

namespace osvan::editor::core {

class IItem {
  public:
    virtual ~IItem() = default;
    virtual void initItems() = 0;
};

}  // namespace osvan::editor::core
