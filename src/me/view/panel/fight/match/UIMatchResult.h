#pragma once
// The league battle's result over the battle scene: the win or the loss group, and the return
// that closes the battle and opens the league again.

#include <memory>

#include "me/view/ui/liansai/liansaijieguoUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::fight::match {

class UIMatchResult : public me::view::ui::liansai::liansaijieguoUI {
  public:
    static std::shared_ptr<UIMatchResult> getInstance();

    void fillPanel(const platform::data::Value& result);

    void afterShow() override { setAlpha(1); }
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::fight::match
