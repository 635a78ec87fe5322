#pragma once
// The guild tree: growing (water button, the player's watering cooldown) or bearing fruit (gather
// button, the fruit period's countdown, whose end refreshes from the server). Countdowns run only
// while the panel shows; a watering is asked for at the end of its animation (or 3 s after the tap
// when the animation never ends), and hiding the panel drops a watering not yet asked for.

#include <cstdint>
#include <memory>

#include "me/model/vo/guild/GuildModel.h"
#include "me/model/vo/guild/UserGuildModel.h"
#include "me/view/ui/gonghuihuodong/gonghuizhongzhiUI.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::guildBattle {

class UIPanelGuildPlant : public me::view::ui::gonghuihuodong::gonghuizhongzhiUI {
  public:
    static std::shared_ptr<UIPanelGuildPlant> getInstance();

    // What a refresh decides at the server second now.
    struct Phase {
        bool fruit = false;      // inside the fruit period
        bool mayGather = false;  // the last gathering lies before this fruit period
        bool cooling = false;    // growing and the player's watering cools down
        bool limit = false;      // the tree's waterings today reached the daily limit
    };
    static Phase phaseOf(const platform::data::Value& tree,
                         const me::model::vo::guild::UserGuildModel& member, double now, double fruitPeriod,
                         std::int32_t dailyLimit);

    void initPanel();
    void refreshPanel(const me::model::vo::guild::GuildModel& guild,
                      const me::model::vo::guild::UserGuildModel& member);
    bool watering() const { return waitingWater_; }
    std::int64_t remaining() const { return remaining_; }

    void registListeners() override;
    void distroyListeners() override;

  private:
    void onTap(platform::events::MouseEvent& e);
    void onWaterDone(platform::events::Event& e);
    void waterTimedOut();
    void stopWatering();
    void fruitTick();
    void coolTick();
    void stopCountdowns();
    void setWaterState();
    void showTree(bool withFruit);

    std::int32_t fillTarget_ = 0;
    std::int32_t waterCountToday_ = 0;
    std::int32_t waterCount_ = 0;
    bool limit_ = false;
    bool cooling_ = false;
    bool waitingWater_ = false;
    std::int64_t remaining_ = 0;
};

}  // namespace me::view::panel::guildBattle
