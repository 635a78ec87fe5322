#pragma once
// The right face: the entries of the welfare events (first recharge, sign-in, returning player,
// seven-day carnival, phone binding) and the two shops (limit shop with an offer; gift shop while a
// holiday runs), each shown only while it applies to the player and stacked without gaps; refilled
// every five minutes while shown. One face for the run.

#include <cstdint>
#include <memory>

#include "me/view/ui/UserFace/RightUserFaceUI.h"
#include "platform/data/Value.h"

namespace platform::events {
class Event;
}

namespace me::view::panel::userface {

class UIRightFace : public me::view::ui::UserFace::RightUserFaceUI {
  public:
    static constexpr double kRefillMs = 300000;
    static constexpr double kStep = 77;
    static constexpr double kColumnX = 5, kSecondColumnX = -58;
    // Ten days after the first login the carnival closes for the player.
    static constexpr std::int64_t kCarnivalSeconds = 864000;

    static const std::shared_ptr<UIRightFace>& getInstance();
    ~UIRightFace() override;

    void fillPanel();
    void resetSignInBtn();
    void SetSeveDayNum(std::int32_t count);

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onClick(platform::events::Event& e);
    void refill() { fillPanel(); }
    void stack();

    // The running holiday's gift-shop record the gift-shop tap carries.
    platform::data::Value holidayGift_ = platform::data::Value::object();
};

}  // namespace me::view::panel::userface
