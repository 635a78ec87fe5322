#pragma once
// The item buy dialog: picture, name, description and price. The buy button reports; the caller closes the
// dialog.

#include <memory>
#include <string>

#include "me/view/panel/dialogs/BuyDialogReport.h"
#include "me/view/ui/goumaidaojuUI.h"

namespace osvan::core::components {
class Image;
}
namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::dialogs {

class UIBuyItemAlert : public me::view::ui::goumaidaojuUI, public BuyDialogReport {
  public:
    static std::shared_ptr<UIBuyItemAlert> getInstance();

    void fillPanel(const Item& item);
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
