#pragma once
// The forum announcement: the HTML text, the way to the forum page of the player's channel and
// the close button.

#include <memory>
#include <string>

#include "me/view/ui/brevluntangonggaoUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::message {

class UIBREVForumAnnouncement : public me::view::ui::brevluntangonggaoUI {
  public:
    static std::shared_ptr<UIBREVForumAnnouncement> getInstance();

    void fillPanel();
    // The forum page for the account id ("user-channel"); empty when the id names no channel or
    // the channel's address is missing.
    static std::string forumPageFor(const std::string& openid);

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
};

}  // namespace me::view::panel::message
