#pragma once
// The gift-code page: the code input (its text cleared whenever it gains focus) and the redeem
// button, which reports the input's text as it stands.

#include <functional>
#include <memory>
#include <string>

#include "me/view/panel/active/activePage/ActivePage.h"
#include "me/view/ui/huodong/activePage/jihuomahuodongUI.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::active::activePage {

class UICDKActiveView : public me::view::ui::huodong::activePage::jihuomahuodongUI, public ActivePage {
  public:
    static constexpr const char* kHint = "请输入激活码";
    using Click = std::function<void(const std::string&)>;
    static std::shared_ptr<UICDKActiveView> getInstance(Click click);

    void show(platform::display::DisplayObjectContainer& container) override;
    void hide() override;
    void press();
    void focusIn();

  private:
    void onTap(platform::events::MouseEvent&) { press(); }
    void onFocus(platform::events::Event&) { focusIn(); }

    Click click_;
};

}  // namespace me::view::panel::active::activePage
