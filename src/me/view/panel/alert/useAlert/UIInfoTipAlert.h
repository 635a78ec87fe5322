#pragma once
// An information text with a close button, in the panel layer. One instance.

#include <memory>
#include <string>

#include "me/view/ui/Tips/feitipUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::alert::useAlert {

class UIInfoTipAlert : public me::view::ui::Tips::feitipUI {
  public:
    static std::shared_ptr<UIInfoTipAlert> show(const std::string& message, bool modal = true,
                                                platform::display::DisplayObjectContainer* parent = nullptr);

    void afterShow() override { setAlpha(1); }

    static std::shared_ptr<UIInfoTipAlert> getInstance();

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::alert::useAlert
