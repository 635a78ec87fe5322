#pragma once
// The head info face in the top-left corner: level, experience within the level, name, head
// picture and fight power of the player whose island is on screen, with the speaker and the three
// quick buttons (hidden away from home). Taps are reported as callbacks; the quick gold button at
// most once in 300 server seconds. One face for the run, on the face layer.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "me/view/ui/UserFace/UserInfoHeadUI.h"
#include "platform/display/Point.h"

namespace platform::events {
class Event;
}
namespace me::model::vo {
class Player;
}

namespace me::view::panel::userface {

class UIPlayerInfoFace : public me::view::ui::UserFace::UserInfoHeadUI {
  public:
    static constexpr std::int32_t kQuickGoldSeconds = 300;
    static constexpr const char* kQuickGoldTooSoon =
        "亲，不要太心急喔，距离上次收取金币还不到5分钟，过会再来收取吧～～";
    static constexpr const char* kNoName = "无名氏";
    // The head shown for a picture name that cannot be used.
    static constexpr const char* kDefaultHead = "png.face.head_default";

    static const std::shared_ptr<UIPlayerInfoFace>& getInstance();

    void setUserHeadInfo(const std::shared_ptr<me::model::vo::Player>& player);
    void resetHeadIcon();
    void resetPlayerPower();
    // The stage point of the experience bar, where experience flies to.
    platform::display::Point getExpPoint() const;

    const std::shared_ptr<me::model::vo::Player>& player() const { return player_; }
    // The address of the head picture shown last, or the default head's skin.
    const std::string& headAddress() const { return headAddress_; }

    void registListeners() override;
    void distroyListeners() override;

  protected:
    void initialize() override;

  private:
    void onClick(platform::events::Event& e);
    void report(const char* callback);

    std::shared_ptr<me::model::vo::Player> player_;
    std::string headAddress_;
};

}  // namespace me::view::panel::userface
