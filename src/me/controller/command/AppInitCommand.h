#pragma once
// Carries the player from the login screen to the island and back: asks for the login screen,
// enters the island once the configuration is applied (tutorial, scene, HUD faces, then the update
// reward, the newcomer gift or the announcements and the login bonus, each after the previous one
// is closed), fans out the player-changed and level-up broadcasts, passes resizes on, and runs the
// channel logout with its clean-up. A fresh instance runs each notification; it keeps no state.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/data/Value.h"
#include "platform/mvc/Command.h"

namespace me::controller::command {

class AppInitCommand : public platform::mvc::Command {
  public:
    // What the command asks of subsystems built elsewhere; an unset entry is logged and skipped.
    struct Links {
        // PlayGuidUtil.setCurGuidStage: stores the guide stage and reports it to the server.
        std::function<void(std::int32_t stage)> setCurGuidStage;
        // UINovice.show: the novice tutorial overlay from that stage.
        std::function<void(std::int32_t stage)> showNovice;
        // TaskProxy.getLoginBonus: the login-gift items of the login bonus.
        std::function<platform::data::Value()> loginBonusItems;
        // UITriggerGuide.show: resumes the pending building-triggered guide.
        std::function<void()> showTriggerGuide;
        // UIZaMuTong1Game.initShowUserInfo: the barrel game's diamond and hammer counts.
        std::function<void()> refreshBarrelGame;
    };
    static Links& links();

    // The singleton only used to open the shop from the inheritance panel.
    static AppInitCommand& getInstance();
    void showShop(std::int32_t tab);

    void execute(const platform::mvc::Notification& note) override;

    // Everything the last account left in the models: the player record, mail and raid reports,
    // visited islands, goals, achievements, the calls still queued, the chosen zone.
    static void resetAccountState();
    // The update-reward text of a reward object (resource letter to amount).
    static std::string updateGiftText(const platform::data::Value& gift);

  private:
    void initResult();
    void createUserFace(const platform::data::Value& body);
    void checkUpdateVersionGift();
    void showGameAnnouncement();
    void showLoginBouns();
    void userChange();
    void userLvUp(const platform::data::Value& body);
    void clearMapAfterExitAccount();
    void logOutSuccess();
};

}  // namespace me::controller::command
