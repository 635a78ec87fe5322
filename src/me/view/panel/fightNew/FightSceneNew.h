#pragma once
// The battle scene: loads the background and the fighters of a start record, runs the battle
// through the driver with the show attached, forwards the player's taps (a cell, the switch, the
// skip), uploads the arena and expansion results and hands the outcome to the host. A failed or
// refused upload still hands over a plain outcome, so the scene always closes.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "me/module/fight/BattleDriver.h"
#include "me/view/panel/fightNew/fight/scene/FightShowManager.h"
#include "me/view/ui/Fight/zhandouchangjingnewUI.h"
#include "platform/data/Value.h"

namespace platform::events {
class Event;
}
namespace me::view::panel::fightNew::fight::fightUnit::unit {
class FightUnitView;
}

namespace me::view::panel::fightNew {

class FightSceneNew : public me::view::ui::Fight::zhandouchangjingnewUI {
  public:
    static constexpr std::int32_t PerTeamMaxNUM = 9, RowNum = 3, ColNum = 3;
    // A background that has not come by then is left out: the battle never waits for it.
    static constexpr double kBackgroundTimeoutMs = 5000;

    static const std::shared_ptr<FightSceneNew>& instance();
    ~FightSceneNew() override;

    std::function<void()> loadCallback;
    std::function<void()> onInitFinishedCallBack;
    std::function<void(const platform::data::Value& outcome)> overFightCallBack;
    // A refused or failed upload: the plain outcome of the client's own result.
    std::function<void(const platform::data::Value& outcome)> uploadFailedCallBack;

    void loadSceneBGSWF();
    void beforeEnter(const platform::data::Value& reply);
    void enterScene();
    void exit();

    // The holder of a position's cell; none outside 1 to 18.
    std::shared_ptr<osvan::core::components::Box> getContent(std::int32_t posID) const;
    fight::fightUnit::unit::FightUnitView* viewAt(std::int32_t posID) const;
    me::module::fight::BattleDriver& driver() { return driver_; }
    fight::scene::FightShowManager& fightShow() { return show_; }
    // The player's orders, as the taps give them (tests press them directly).
    void tapBox(std::int32_t posID);
    void tapSkip();
    void tapStateChange();
    bool skipped() const { return skipped_; }

    void registListeners() override;
    void distroyListeners() override;
    void initComponent(const std::optional<std::string>& name = std::nullopt) override;

  protected:
    void initialize() override;

  private:
    void onClick(platform::events::Event& e);
    void backgroundTimedOut();
    void onBackground(const std::shared_ptr<platform::display::BitmapData>& bmd);
    void placeFighters();
    void onDriverEnd(const me::module::fight::BattleDriver::End& end);
    void endView();
    void uploadArena(const me::module::fight::BattleDriver::End& end);
    void uploadExpansion(const me::module::fight::BattleDriver::End& end);
    void over(const platform::data::Value& outcome);
    void failed(const platform::data::Value& outcome);
    void refreshSwitch();
    std::vector<std::shared_ptr<osvan::core::components::Box>> boxes() const;

    static constexpr std::size_t kRouteJob = 1;
    me::module::fight::BattleDriver driver_;
    fight::scene::FightShowManager show_;
    std::vector<std::unique_ptr<fight::fightUnit::unit::FightUnitView>> views_;
    platform::data::Value reply_;
    std::shared_ptr<const me::module::fight::ReplayActs> replayActs_;  // a replay's, taken with the reply
    std::shared_ptr<int> loadToken_;
    bool skipped_ = false, placed_ = false, ended_ = false, backgroundPending_ = false;
};

}  // namespace me::view::panel::fightNew
