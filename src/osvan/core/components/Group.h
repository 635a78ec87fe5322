#pragma once
// Selectable items in a row or column, one of them selected. Items are the children "item0",
// "item1", ... up to the first missing name.

#include <optional>
#include <string>
#include <vector>

#include "osvan/core/components/Box.h"
#include "osvan/core/components/ISelect.h"
#include "osvan/editor/core/IItem.h"

namespace osvan::core::components {

class Group : public Box, public editor::core::IItem {
  public:
    // Items made from `labels`; the rest is dropped (no screen shows a thousand buttons).
    static constexpr int kMaxItems = 1000;

    static constexpr const char* HORIZENTAL = "horizontal";
    static constexpr const char* VERTICAL = "vertical";

    Group(std::optional<std::string> labels = std::nullopt, std::optional<std::string> skin = std::nullopt);

    void initItems() override;
    const std::vector<std::shared_ptr<ISelect>>& items() const { return items_; }
    std::shared_ptr<ISelect> selection() const;
    void setSelection(const std::shared_ptr<ISelect>& item);

    int selectedIndex() const { return selectedIndex_; }
    virtual void setSelectedIndex(int index);
    handlers::HandlerPtr selectHandler;

    const std::optional<std::string>& skin() const { return skin_; }
    virtual void setSkin(const std::optional<std::string>& v);
    const std::optional<std::string>& labels() const { return labels_; }
    void setLabels(const std::optional<std::string>& v);
    const std::string& direction() const { return direction_; }
    void setDirection(const std::string& v);
    double space() const { return space_; }
    void setSpace(double v);

    // Caption styles handed to every item by the layout pass.
    void setLabelColors(const std::optional<std::string>& v);
    void setLabelStroke(const std::optional<std::string>& v);
    void setLabelSize(const std::optional<std::string>& v);
    void setLabelBold(const std::optional<std::string>& v);
    void setLabelMargin(const std::optional<std::string>& v);

    int addItem(const std::shared_ptr<Component>& item, bool autoLayOut = true);
    bool delItem(const std::shared_ptr<Component>& item, bool autoLayOut = true);

    void setDataSource(const platform::data::Value& v) override;
    void commitMeasure() override;
    const PropertyTable& properties() const override;

  protected:
    void constructed() override;
    // Makes the item for one label entry.
    virtual std::shared_ptr<Component> createItem(const std::optional<std::string>& skin,
                                                  const std::string& label) = 0;
    // Gives one item the group's skin and styles.
    virtual void styleItem(Component& item);
    // Clears the children before labels rebuild the items.
    virtual void removeItemsForLabels();
    // Runs once the newly selected item, if any, is marked, before the events.
    virtual void selectionMarked() {}

  public:
    // Deferred steps.
    virtual void changeLabels();
    virtual void changeItems();

  protected:
    std::optional<std::string> initLabels_, initSkin_;
    std::vector<std::shared_ptr<ISelect>> items_;
    int selectedIndex_ = -1;
    std::optional<std::string> skin_;
    std::optional<std::string> labels_;
    std::string direction_ = HORIZENTAL;
    double space_ = 0;
    std::optional<std::string> labelColors_, labelStroke_, labelSize_, labelBold_, labelMargin_;
};

}  // namespace osvan::core::components
