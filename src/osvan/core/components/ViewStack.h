#pragma once
// A box that shows exactly one of its items (the children "item0", "item1", ...), chosen by index.

#include <memory>
#include <vector>

#include "osvan/core/components/Box.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/editor/core/IItem.h"

namespace osvan::core::components {

class ViewStack : public Box, public editor::core::IItem {
  public:
    ViewStack();

    void setItems(const std::vector<Ptr>& views);
    void addItem(const Ptr& view);
    void initItems() override;
    const std::vector<Ptr>& items() const { return items_; }
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    Ptr selection() const;
    void setSelection(const DisplayObject* view);
    // Selects the index it is executed with.
    handlers::HandlerPtr setIndexHandler;

    void setDataSource(const platform::data::Value& v) override;
    const PropertyTable& properties() const override;

  private:
    void show(int index, bool on);
    void selectFromHandler(int index) { setSelectedIndex(index); }

    std::vector<Ptr> items_;
    int selectedIndex_ = 0;
};

}  // namespace osvan::core::components
