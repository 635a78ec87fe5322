#pragma once
// Opens and closes the battle scene and runs the result routes: the arena result, the territory
// expansion result (a won parcel opens and its reward is stored), the rank result (a won
// challenge adds its honour once), the league result, the raid fight's result and the guards'
// battle's outcome, and the plain closing. A route whose result panel is not there closes the
// scene, so a battle never leaves the player stuck. A fresh instance runs each notification; it
// keeps no state.

#include "platform/mvc/Command.h"

namespace me::controller::command::fight {

class CmdFightScene : public platform::mvc::Command {
  public:
    static constexpr const char* ArenasResultCommand = "ArenasResultCommand";
    static constexpr const char* ExpansionResultsCommand = "ExpansionResultsCommand";
    static constexpr const char* RankResultCommand = "RankResultCommand";
    static constexpr const char* MatchResultCommand = "MatchResultCommand";
    static constexpr const char* kGuardsWon = "被神兽发现，偷取粮食失败了，下次更加小心一点吧！";
    static constexpr const char* kUnlucky = "这次您的运气太差了，没有偷到食物";

    void execute(const platform::mvc::Notification& note) override;

  private:
    void show(const platform::mvc::Notification& note);
    void hide(const platform::mvc::Notification& note);
    void arenaResult(const platform::data::Value& outcome);
    void expansionResult(const platform::data::Value& outcome);
    void rankResult(const platform::data::Value& outcome);
    // The guards' battle of a caught steal: the scene closes, then the food taken or the loss.
    void stealBeArrestResult(const platform::data::Value& outcome);
    // Sends the route to its result panel's command, or closes the scene while there is none (or
    // only its stand-in).
    void route(const char* command, const platform::data::Value& body, const std::string& type);
};

}  // namespace me::controller::command::fight
