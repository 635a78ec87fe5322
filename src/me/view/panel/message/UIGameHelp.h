#pragma once
// The game help: seven pages of the layout, one shown at a time by its tab; every opening and
// every switch starts a page at its top.

#include <memory>
#include <vector>

#include "me/view/ui/bangzhujiemianUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::message {

class UIGameHelp : public me::view::ui::bangzhujiemianUI {
  public:
    static constexpr int kPages = 7;
    static std::shared_ptr<UIGameHelp> getInstance();

    void fillPanel(int page = 1);
    int page() const { return page_; }

    void registListeners() override;
    void distroyListeners() override;
    void afterHide() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void collect();
    void clearAll();

    std::vector<std::shared_ptr<osvan::core::components::ButtonBox>> tabs_;
    std::vector<std::shared_ptr<osvan::core::components::Panel>> pages_;
    int page_ = 1;
};

}  // namespace me::view::panel::message
