#pragma once
// The guild activity menu: the lottery and the tree entries and the close button; no data.

#include <memory>

#include "me/view/ui/gonghuihuodong/gonghuihuodongrukouUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::guildBattle {

class UIPanelGuildActivity : public me::view::ui::gonghuihuodong::gonghuihuodongrukouUI {
  public:
    static std::shared_ptr<UIPanelGuildActivity> getInstance();

    void initPanel() {}
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::guildBattle
