#pragma once
// The ladder battle's result over the battle scene: the win or the loss group and the battle's
// honour (shown as minus its size on a loss). Its button returns to the ladder.

#include <memory>
#include <string>

#include "me/view/ui/zhengbasai/zhengbajieguoUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::fight::rank {

class UIRankResult : public me::view::ui::zhengbasai::zhengbajieguoUI {
  public:
    static std::shared_ptr<UIRankResult> getInstance();

    // The honour text of a result: n on a win, "-n" on a loss, plain 0 for none.
    static std::string honourText(const platform::data::Value& result);
    void fillPanel(const platform::data::Value& result);

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::fight::rank
