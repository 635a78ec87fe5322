#pragma once
// The lucky box's contents: the pets of the global parameter Luck_Box, in its order, each with its
// egg and name (an id the catalog lacks leaves its row empty). On the alert layer, modal; its
// close button hides it.

#include <memory>
#include <string>
#include <vector>

#include "me/view/panel/alert/useAlert/UICloseTip.h"
#include "me/view/ui/peiyusuijiUI.h"

namespace me::view::panel::map {

class UIPeiyuSuijiAlert : public me::view::panel::alert::useAlert::UICloseTip<me::view::ui::peiyusuijiUI> {
  public:
    static std::shared_ptr<UIPeiyuSuijiAlert> getInstance();
    static std::shared_ptr<UIPeiyuSuijiAlert> show();

    const std::vector<std::string>& ids() const { return ids_; }

  protected:
    void initialize() override;

  private:
    std::vector<std::string> ids_;
};

}  // namespace me::view::panel::map
