#pragma once
// The virtual list: only the cells that fill its window (one more line when it scrolls) exist;
// scrolling slides them within a line; when new lines come up, the cells that stay in view move
// with their items and only the cells of the incoming lines get new ones.

#include <functional>
#include <memory>
#include <vector>

#include <pugixml.hpp>

#include "osvan/core/components/Box.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/editor/core/IItem.h"
#include "osvan/editor/core/IRender.h"

namespace platform::events {
class MouseEvent;
}

namespace osvan::core::components {

class ScrollBar;

class List : public Box, public editor::core::IRender, public editor::core::IItem {
  public:
    using CellFactory = std::function<std::shared_ptr<Box>()>;

    List();
    ~List() override;

    // The item template: a layout node or a class made without arguments.
    void setItemRender(pugi::xml_node xml) override;
    void setItemRender(CellFactory factory);
    void initItems() override;

    const platform::data::ValueArray& array() const { return array_; }
    void setArray(const platform::data::ValueArray& items);
    // These items from the first, as a list shown afresh: a running scroll stops and every cell is
    // drawn again, as the pickers want when they open with new choices.
    void startOver(const platform::data::ValueArray& items);
    void refresh();
    int length() const { return static_cast<int>(array_.size()); }
    platform::data::Value getItem(int index) const;
    void changeItem(int index, const platform::data::Value& item);
    void addItem(const platform::data::Value& item);
    void addItemAt(const platform::data::Value& item, int index);
    void deleteItem(int index);
    void deleteAllItem();

    std::shared_ptr<Box> getCell(int index);
    const std::vector<std::shared_ptr<Box>>& cells();
    const std::shared_ptr<Box>& content() const { return content_; }
    void scrollTo(int index);
    void stopTween();

    int startIndex() const { return startIndex_; }
    void setStartIndex(int index);
    int page() const { return page_; }
    void setPage(int v);
    int totalPage() const { return totalPage_; }
    void setTotalPage(int v) { totalPage_ = v; }
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    platform::data::Value selectedItem() const { return getItem(selectedIndex_); }
    std::shared_ptr<Box> selection() { return getCell(selectedIndex_); }
    void setSelection(const Box* cell);
    bool selectEnable() const { return selectEnable_; }
    void setSelectEnable(bool v) { selectEnable_ = v; }

    int repeatX() const { return repeatX_; }
    void setRepeatX(int v);
    int repeatY() const { return repeatY_; }
    void setRepeatY(int v);
    int spaceX() const { return spaceX_; }
    void setSpaceX(int v);
    int spaceY() const { return spaceY_; }
    void setSpaceY(int v);
    // Repeat count and spacing along the scroll axis, or across it.
    int getDirRepeat(bool across = false) const;
    int getDirSpace(bool across = false) const;
    bool vertical() const { return vertical_; }
    double cellSize() const { return cellSize_; }

    const std::shared_ptr<ScrollBar>& scrollBar() const { return scrollBar_; }
    void setScrollBar(const std::shared_ptr<ScrollBar>& bar);
    void setVScrollBarSkin(const std::string& skin);
    void setHScrollBarSkin(const std::string& skin);

    // The index of the shown item whose cell holds the drop target of a drag event, else -1.
    int getDropIndex(const platform::events::Event& dragEvent) const;
    void setContentSize(double w, double h);
    void commitMeasure() override;
    void setWidth(double v) override;
    void setHeight(double v) override;
    void setDataSource(const platform::data::Value& v) override;
    const PropertyTable& properties() const override;

    handlers::HandlerPtr selectHandler;
    handlers::HandlerPtr renderHandler;
    handlers::HandlerPtr mouseHandler;

  protected:
    void createChildren() override;
    // The cells' box and the attached scroll bar are the list's own: removing them does nothing.
    bool keepsChild(const platform::display::DisplayObject& child) const override;

  private:
    int effRepeatX() const;
    int effRepeatY() const;
    int perLine() const { return getDirRepeat(); }
    double lineStep() const { return cellSize_ + getDirSpace(); }
    std::shared_ptr<Box> makeCell();
    void rebuild();
    void renderItems();
    void renderCell(std::size_t position);
    void markSelection();
    void listenCell(Box& cell, bool on);
    int positionOf(const platform::events::EventDispatcher* cell) const;
    void onScrollChange(platform::events::Event& e);
    void onCellMouse(platform::events::MouseEvent& e);
    void replaceScrollBar(const std::string& skin, bool vertical);
    void detachScrollBar();
    void updateScrollRange();

    std::shared_ptr<Box> content_;
    std::shared_ptr<ScrollBar> scrollBar_;
    pugi::xml_node renderXml_;
    CellFactory renderFactory_;
    int repeatX_ = 0, repeatY_ = 0;
    int compX_ = 0, compY_ = 0;
    int spaceX_ = 0, spaceY_ = 0;
    bool assigned_ = false;
    platform::data::ValueArray array_;
    int startIndex_ = 0;
    int selectedIndex_ = -1;
    int page_ = 0;
    int totalPage_ = 0;
    bool selectEnable_ = true;
    bool vertical_ = true;
    double cellSize_ = kUnset;
    std::vector<std::shared_ptr<Box>> cells_;
};

}  // namespace osvan::core::components
