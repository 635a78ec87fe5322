#pragma once
// The result of a sweep: the diamonds, gold and experience won and one cell per item. The rewards
// were applied when the reply came; the return button only closes the alert. One instance.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/view/ui/Fight/saodangjieguoUI.h"
#include "osvan/core/components/Box.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::fight::arenas {

// A fight reward as replies carry it: diamonds, gold, experience and catalog item ids.
struct ArenaReward {
    std::int64_t cash = 0, gold = 0, exp = 0;
    std::vector<std::string> items;
    static ArenaReward of(const platform::data::Value& reward);
    // Onto the local player record: the resources, then each item the catalog has.
    void apply() const;
};

// The reward row ("item1" with diamonds, else "item2") and item list of a result box.
void fillRewardBox(osvan::core::components::Box& box, const ArenaReward& reward, bool cashRow,
                   double pictureSize);

class UIArenasSweepResultAlert : public me::view::ui::Fight::saodangjieguoUI {
  public:
    static std::shared_ptr<UIArenasSweepResultAlert> getInstance();
    static void show(const platform::data::Value& reply, bool modal = true,
                     platform::display::DisplayObjectContainer* parent = nullptr);

    const ArenaReward& reward() const { return reward_; }
    void press(const std::string& control);

    void registListeners() override;
    void distroyListeners() override;

  private:
    void initWinBox(const platform::data::Value& reply);
    void onTap(platform::events::MouseEvent& e);

    ArenaReward reward_;
};

}  // namespace me::view::panel::fight::arenas
