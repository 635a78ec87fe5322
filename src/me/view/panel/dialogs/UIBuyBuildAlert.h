#pragma once
// The building buy dialog: picture, name, description, price, and for a building its experience, gold and pet
// capacity (a habitat's capacity box moves the description down) and up to two element icons. The buy button
// reports and closes the dialog.

#include <memory>
#include <string>

#include "me/view/panel/dialogs/BuyDialogReport.h"
#include "me/view/ui/goumaijianzhuUI.h"

namespace osvan::core::components {
class Image;
}
namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::dialogs {

class UIBuyBuildAlert : public me::view::ui::goumaijianzhuUI, public BuyDialogReport {
  public:
    static std::shared_ptr<UIBuyBuildAlert> getInstance();

    void fillPanel(const Item& item);
    static constexpr double kHabitatDesY = 240, kHabitatExpY = 300, kOtherDesY = 190, kOtherExpY = 280;
    // The buttons by name (the tap handler's work, for scripts and tests).
    void press(const std::string& button);

    void afterShow() override { setAlpha(1); }
    void afterHide() override;
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    std::shared_ptr<osvan::core::components::Image> picture_;
};

}  // namespace me::view::panel::dialogs
