#pragma once
// The turntable's rules popup: the text as given, line breaks kept; OK runs the callback with
// "okBtn" when there is one, then hides.

#include <functional>
#include <memory>
#include <string>

#include "me/view/ui/huodong/huodongjieshaoUI.h"

namespace platform::events {
class MouseEvent;
}

namespace me::view::panel::huodong {

class UIPanelShowMessage : public me::view::ui::huodong::huodongjieshaoUI {
  public:
    using Callback = std::function<void(const std::string&)>;
    static std::shared_ptr<UIPanelShowMessage> getInstance();
    static std::shared_ptr<UIPanelShowMessage> show(
        const std::string& message, Callback callback = {}, bool modal = true,
        platform::display::DisplayObjectContainer* parent = nullptr);

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    Callback callback_;
};

}  // namespace me::view::panel::huodong
