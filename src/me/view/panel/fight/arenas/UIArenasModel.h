#pragma once
// The arena island chooser: nine island pictures and the home button. A tapped island is reported
// with its number; which islands may be entered is the command's test.

#include <cstdint>
#include <memory>
#include <string>

#include "me/view/ui/Fight/ArenasUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::fight::arenas {

class UIArenasModel : public me::view::ui::Fight::ArenasUI {
  public:
    static std::shared_ptr<UIArenasModel> getInstance();

    void initArenas() {}
    // A tap on the picture or button of that name.
    void press(const std::string& control);
    std::int32_t selectedIsland() const { return _curentSelectLandID; }

    void afterShow() override;
    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);

    std::int32_t _curentSelectLandID = 0;
};

}  // namespace me::view::panel::fight::arenas
