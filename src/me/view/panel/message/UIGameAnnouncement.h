#pragma once
// The game announcement: an optional picture page (the switch GameAnnouncement_Img_IsOpen), then
// the HTML text page; the button turns to the text, and on the text page closes. The picture is
// fetched once and kept in storage ("ResRemote/pic/New/img_gonggao.png"); a stored copy that no
// longer decodes is fetched again.

#include <memory>

#include "me/view/ui/gonggaoUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::fight::arenas {
class PictureStore;
}

namespace me::view::panel::message {

class UIGameAnnouncement : public me::view::ui::gonggaoUI {
  public:
    static constexpr const char* kPicture = "img_gonggao.png";

    static std::shared_ptr<UIGameAnnouncement> getInstance();
    ~UIGameAnnouncement() override;

    void fillPanel();
    void nextPage();
    int index = 0;

    void hide() override;
    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void showPage();
    void onTap(platform::events::MouseEvent& e);

    std::unique_ptr<me::view::panel::fight::arenas::PictureStore> pictures_;
};

}  // namespace me::view::panel::message
