#pragma once
// One card of the operation bar: the view of its kind's layout, the badge the kind carries, and
// the tap that reports the kind. getInstance makes a new card on every call.

#include <cstdint>
#include <functional>
#include <memory>

#include "osvan/core/components/View.h"

namespace platform::events {
class Event;
}
namespace platform::display {
class DisplayObjectContainer;
}

namespace me::view::panel::userface {

class UIPlayerOpeCard {
  public:
    using Callback = std::function<void(std::int32_t)>;

    static std::shared_ptr<UIPlayerOpeCard> getInstance(std::int32_t type, Callback callback);
    ~UIPlayerOpeCard();
    UIPlayerOpeCard(const UIPlayerOpeCard&) = delete;
    UIPlayerOpeCard& operator=(const UIPlayerOpeCard&) = delete;

    void show(platform::display::DisplayObjectContainer* container);
    void hide();
    // Redraws the badge: unclaimed achievement rewards, goals waiting for their reward, mail.
    void initCard();
    void refreshWarnInfo() { initCard(); }

    std::int32_t type() const { return type_; }
    bool isShown() const { return isShown_; }
    const std::shared_ptr<osvan::core::components::View>& cardView() const { return cardView_; }

    // The entries of the player's achievement rewards that wait to be claimed.
    static std::int32_t unclaimedAchievementRewards();

  private:
    UIPlayerOpeCard(std::int32_t type, Callback callback);
    void onClick(platform::events::Event& e);

    std::int32_t type_;
    Callback callback_;
    std::shared_ptr<osvan::core::components::View> cardView_;
    bool isShown_ = false;
};

}  // namespace me::view::panel::userface
