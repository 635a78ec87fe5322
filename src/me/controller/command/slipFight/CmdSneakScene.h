#pragma once
// Every request about the sneak target list ("SneakSceneCommand"): show and hide, the main
// information (6630, which replaces the sneak state), the paid change of candidates (6631), one
// more sneak today (6636), the raid team, and the three ways into a target's home: sneak (the
// raid rules, then the raided home), visit, and the fight against its defence (6638, whose reply
// closes the list and starts the battle, so a refusal leaves the list open). Diamonds are taken
// only on the server's success.

#include "me/controller/command/slipFight/SneakPanelCommand.h"
#include "me/view/mediator/slipFight/MdiSneakScene.h"

namespace me::controller::command::slipFight {

class CmdSneakScene : public SneakPanelCommand<me::view::mediator::slipFight::MdiSneakScene,
                                               me::view::panel::sneakFight::UIPanelSneakScene> {
  public:
    static constexpr const char* kBuyCapped = "今日已购买次数已达上限！";
    static constexpr const char* kNoTeam = "你还未指派神兽，无法开始战斗！";

    // The questions of the paid change and of one more sneak.
    static std::string refreshQuestion(std::int32_t cost);
    static std::string buyQuestion(std::int32_t price, std::int32_t bought, std::int32_t buyable);

    void execute(const platform::mvc::Notification& note) override;

  private:
    void requestMainInfo();
    void refresh();
    void buySneakCount();
    void sneak(const platform::data::Value& target);
    void visit(const platform::data::Value& target);
    void fight(const platform::data::Value& target);
    void leaveList();
};

}  // namespace me::controller::command::slipFight
