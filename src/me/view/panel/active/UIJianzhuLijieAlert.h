#pragma once
// The building contest's champions: one line per past edition ("第N届霸主:" + name) in an HTML
// label, the names escaped; the last edition's champion under the crown as plain text. Asked at
// each opening; until the reply comes the previous list stays, and a reply after the popup hid is
// dropped.

#include <memory>

#include "me/view/ui/jianzhulijieUI.h"
#include "platform/data/Value.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::active {

class UIJianzhuLijieAlert : public me::view::ui::jianzhulijieUI {
  public:
    static std::shared_ptr<UIJianzhuLijieAlert> getInstance();
    static std::shared_ptr<UIJianzhuLijieAlert> show();

    // The reply: [{name}], the first edition first.
    void fillPanel(const platform::data::Value& reply);

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::active
