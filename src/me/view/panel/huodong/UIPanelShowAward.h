#pragma once
// The turntable's prize list popup: the prizes of a draw that gave more than one (or none), shown
// only, since the draw's reply has already credited them; a tap anywhere closes it.

#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/huodong/showAwardUI.h"

namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::huodong {

class UIPanelShowAward : public me::view::ui::huodong::showAwardUI {
  public:
    static std::shared_ptr<UIPanelShowAward> getInstance();
    static std::shared_ptr<UIPanelShowAward> show(const std::vector<std::string>& ids);
    const std::vector<std::string>& ids() const { return ids_; }

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void renderCell(osvan::core::components::Box& cell, int index);
    void onTap(platform::events::MouseEvent& e);
    std::vector<std::string> ids_;
};

}  // namespace me::view::panel::huodong
