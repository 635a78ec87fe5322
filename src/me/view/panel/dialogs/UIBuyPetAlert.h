#pragma once
// The pet buy dialog: the pet's animation in its special pose, its life, attack, defence and speed, elements,
// description and price. The buy button reports; the caller closes the dialog, which then frees the
// animation.

#include <memory>
#include <string>

#include "me/view/panel/dialogs/BuyDialogReport.h"
#include "me/view/ui/goumaishenshouUI.h"

namespace me::module::map::pet {
class DragonMove;
}
namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::dialogs {

class UIBuyPetAlert : public me::view::ui::goumaishenshouUI, public BuyDialogReport {
  public:
    static std::shared_ptr<UIBuyPetAlert> getInstance();

    void fillPanel(const Item& item);
    const std::shared_ptr<me::module::map::pet::DragonMove>& figure() const { return figure_; }
    // The buttons by name (the tap handler's work, for scripts and tests).
    void press(const std::string& button);

    void afterShow() override { setAlpha(1); }
    void afterHide() override;
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    std::shared_ptr<me::module::map::pet::DragonMove> figure_;
};

}  // namespace me::view::panel::dialogs
