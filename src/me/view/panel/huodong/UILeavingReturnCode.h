#pragma once
// The return-code window: the entry part (a masked input and the save button) while the player
// has no code, else the info part with the code. The code is shown only in part: its first two
// characters, the rest masked. One instance, made on first use.

#include <memory>
#include <string>

#include "me/view/ui/huodong/shezhimimaUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::huodong {

class UILeavingReturnCode : public me::view::ui::huodong::shezhimimaUI {
  public:
    static std::shared_ptr<UILeavingReturnCode> getInstance();

    // How a saved code is shown.
    static std::string maskedCode(const std::string& code);

    void fillPanel();
    // A code the server kept: the info part with it.
    void saveCallBack(const std::string& code);

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::huodong
