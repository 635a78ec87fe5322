/*
 * Declares a combo that owns its face button, list and scroll bar through shared pointers and
 * exposes them for direct styling. Setters may be called before the combo is on a stage, but it
 * opens only there. Changes to labels and row style reach the list later, through the private
 * changeList and changeItem.
 */
#pragma once
// A drop-down choice: a face button showing the chosen text, and a list of texts opened on the
// stage above or below it, whichever fits.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "osvan/core/components/Component.h"
#include "osvan/core/handlers/Handler.h"

namespace platform::events {
class MouseEvent;
}

namespace osvan::core::components {

// Declared only, as pointers suffice here; code that calls into these parts includes their
// headers.
class Button;
class List;
class VScrollBar;

class ComboBox : public Component {
  public:
    // Both values are only stored here and applied in constructed(), once the children exist.
    explicit ComboBox(std::optional<std::string> skin = std::nullopt,
                      std::optional<std::string> labels = std::nullopt);
    ~ComboBox() override;

    std::string labels() const;
    void setLabels(const std::string& v);
    const std::vector<std::string>& labelList() const { return labels_; }
    int selectedIndex() const { return selectedIndex_; }
    void setSelectedIndex(int index);
    // Empty when the index is -1 or past the last label.
    std::optional<std::string> selectedLabel() const;
    void setSelectedLabel(const std::string& label);
    bool isOpen() const { return isOpen_; }
    void setIsOpen(bool v);
    int visibleNum() const { return visibleNum_; }
    void setVisibleNum(int v);
    int itemSize() const { return itemSize_; }
    void setItemSize(int v);
    void setItemColors(const std::string& colors);
    const std::optional<std::string>& skin() const { return skin_; }
    void setSkin(const std::optional<std::string>& v);
    void setScrollBarSkin(const std::string& v);
    // Called with the new index after CHANGE and SELECT have been sent; may be null.
    handlers::HandlerPtr selectHandler;

    const std::shared_ptr<Button>& button() const { return button_; }
    const std::shared_ptr<List>& list() const { return list_; }
    const std::shared_ptr<VScrollBar>& scrollBar() const { return scrollBar_; }
    double rowHeight() const;
    double dropHeight() const;

    void setWidth(double v) override;
    void setHeight(double v) override;
    void setDataSource(const platform::data::Value& v) override;
    const PropertyTable& properties() const override;

  protected:
    void preinitialize() override;
    void createChildren() override;
    void constructed() override;

  private:
    void changeList();
    // Relies on changeList and runs a queued one first.
    void changeItem();
    void toggle() { setIsOpen(!isOpen_); }
    void onButtonDown(platform::events::MouseEvent& e);
    void onListSelect(platform::events::Event& e);
    void onRowMouse(platform::events::MouseEvent* e, int index);
    void onStageDown(platform::events::MouseEvent& e);
    void onGone(platform::events::Event& e);

    std::shared_ptr<Button> button_;
    std::shared_ptr<List> list_;
    std::shared_ptr<VScrollBar> scrollBar_;
    std::optional<std::string> initSkin_;
    std::optional<std::string> initLabels_;
    std::optional<std::string> skin_;
    std::vector<std::string> labels_;
    // -1 means no choice.
    int selectedIndex_ = -1;
    int visibleNum_ = 6;
    int itemSize_;
    // In order: background and text of the row under the pointer, text of the other rows, border
    // and fill of the box.
    std::array<std::uint32_t, 5> itemColors_;
    bool isOpen_ = false;
};

}  // namespace osvan::core::components
