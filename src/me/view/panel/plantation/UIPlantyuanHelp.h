#pragma once
// The herb garden's help: the rules of planting, speeding up, harvesting and the planter levels,
// as the layout words them, in a scroll panel that starts at the top at every show. Opened by the
// garden's help button, modal on the panel layer; its close button hides it.

#include <memory>

#include "me/view/ui/zhongzhiyuanhelpUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::plantation {

class UIPlantyuanHelp : public me::view::ui::zhongzhiyuanhelpUI {
  public:
    static std::shared_ptr<UIPlantyuanHelp> getInstance();
    static std::shared_ptr<UIPlantyuanHelp> show();

    void initComponent(const std::optional<std::string>& name = std::nullopt) override;
    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onClose(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::plantation
