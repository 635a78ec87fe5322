#pragma once
// The platform-VIP newcomer gift: a member sees the gift with pull and renew, a non-member the
// same gift with open and cancel; close always shows. One tap listener maps the tapped button to
// its callback.

#include <memory>
#include <vector>

#include "me/view/ui/UserFace/saffrexUI.h"
#include "platform/events/MouseEvent.h"

namespace me::model::vo::map {
class MapItem;
}

namespace me::view::panel::task {

class UIAmbrelNovice : public me::view::ui::UserFace::saffrexUI {
  public:
    static std::shared_ptr<UIAmbrelNovice> getInstance();

    void initialize() override;
    void registListeners() override;
    void distroyListeners() override;

    // Sets the mode and fills the list from the gift item "8000".
    void initAmbrelNovice(bool member);
    void setIsAmbrelNovice(bool member);
    bool isMemberMode() const { return member_; }

  private:
    void onTap(platform::events::MouseEvent& e);
    bool member_ = false;
    std::vector<std::shared_ptr<me::model::vo::map::MapItem>> items_;
};

}  // namespace me::view::panel::task
