#pragma once
// A box that acts as one button: its children are its look, kept in an inner content box that
// grows by 1.1 while pressed. A click reports the box itself.

#include <memory>
#include <optional>

#include "osvan/core/components/Box.h"
#include "osvan/core/components/ISelect.h"
#include "platform/events/MouseEvent.h"

namespace osvan::core::components {

class ButtonBox : public Box, public ISelect {
  public:
    ButtonBox();

    bool selected() const override { return selected_; }
    void setSelected(bool v) override;
    const handlers::HandlerPtr& clickHandler() const override { return clickHandler_; }
    void setClickHandler(handlers::HandlerPtr h) override { clickHandler_ = std::move(h); }
    bool isScale() const { return isScale_; }
    void setIsScale(bool v) { isScale_ = v; }

    // Children given to the box, through any reference, live in the content box.
    const std::shared_ptr<Box>& content() const { return content_; }
    // Measured from the content's children, so the press scale does not change it.
    double width() override;
    double height() override;

    // The box whose press was the last one, shared by every ButtonBox.
    static ButtonBox* pressedBox();

  protected:
    void createChildren() override;
    const PropertyTable& properties() const override;
    DisplayObjectContainer* childHost() const override { return content_.get(); }

  private:
    void onMouse(platform::events::MouseEvent& e);
    void grow();
    void shrink();

    std::shared_ptr<Box> content_;
    bool isScale_ = true;
    bool selected_ = false;
    handlers::HandlerPtr clickHandler_;
    double pressScale_ = 1.1;
    std::optional<platform::display::Point> home_;
};

}  // namespace osvan::core::components
