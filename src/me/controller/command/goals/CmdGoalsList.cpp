/*
 * Opens and closes the goals list, claims rewards and leads the player to the place where a daily
 * goal is done. execute picks the branch by the notification's type. A claim goes to the server
 * first; the acceptance callback then marks the goal, asks for the redraw and pays, while a
 * refusal just redraws the tab. These callbacks may outlive the command instance, so they capture
 * plain values and use the free helpers, which send through the current facade. A GoalsListCommand
 * sent from here comes back into execute, so closing and redrawing take one path whoever asks.
 */
#include "me/controller/command/goals/CmdGoalsList.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "App.h"
#include "me/constant/ConstDailyGoalsType.h"
#include "me/constant/ConstMainTypeShop.h"
#include "me/controller/command/goals/ConstCmdGoalsList.h"
#include "me/model/proxy/FightProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/GoalsProxy.h"
#include "me/model/proxy/GuildProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/DragRank.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/guild/UserGuildModel.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/module/map/effect/RewardCollect.h"
#include "me/view/mediator/goals/MdiGoalsList.h"
#include "me/view/panel/alert/useAlert/LoginLoadView.h"
#include "me/view/panel/alert/useAlert/UIInfoTipAlert.h"
#include "me/view/panel/alert/useAlert/UIQuerryMsgPopup.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/goals/UIGoalsList.h"
#include "me/view/scene/SceneBase.h"
#include "me/view/scene/SceneBody.h"
#include "me/view/scene/map/MapBase.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::goals {

using C = ConstCmdGoalsList;
using T = me::constant::ConstDailyGoalsType;
using me::model::proxy::GoalsProxy;
using me::model::proxy::UserProxy;
using me::model::vo::ConfigText;
using me::view::panel::alert::useAlert::UIQuerryMsgPopup;
using me::view::panel::alert::useAlert::UIWarnMsgPopup;
using platform::data::Value;

namespace {
// Stands in for sendNotification where no command instance is at hand, as in callbacks. Without a
// current facade the notification is dropped silently.
void send(const std::string& name, const Value& body, const std::string& type = {}) {
    if (auto* f = platform::mvc::Facade::current()) f->sendNotification(name, body, type);
}

// Goes through the command and not straight to the panel, because the hide branch of execute also
// removes the mediator.
void hideList() {
    send(C::GoalsListCommand, Value::array(), C::GoalsListCommand_hide);
}

// Opens the shop at its Build category. It leaves the goals list alone, so callers hide that
// first.
void openBuildShop() {
    send("BuildShopPanelCommand", Value::array({Value(me::constant::ConstMainTypeShop::Build)}),
         "BuildShopPanelCommand_show");
}

// The list's redraw after a claim, with the HUD's goal badges.
void redrawAfterClaim(int tab) {
    // The callback text is the type here, so execute runs and refreshes the HUD besides the list.
    // Tab 0 is the main goals, tab 1 the daily ones.
    send(C::GoalsListCommand, Value::array({Value(tab)}), C::GoalsListCommand_callbackAfterGetRewards);
}

// A refused claim: the tab is drawn again, which gives the pressed button back.
std::function<void(const Value&)> giveButtonBack(int tab) {
    return [tab](const Value&) {
        // Here the callback text is the notification's name, so it reaches its listeners without
        // passing execute, and the HUD isn't refreshed: a refusal changed nothing there.
        send(C::GoalsListCommand_callbackAfterGetRewards, Value::array({Value(tab)}));
    };
}

const me::model::vo::GlobalParams& params() {
    return me::model::proxy::GameProxy::getInstance().params();
}

std::int32_t level() {
    return UserProxy::getInstance().user()->level;
}

// The platform keys as a visit sends them, as text: the server never gets a null.
Value keyText(const Value& v) {
    return Value(v.isString() ? v.asString() : std::string());
}
}  // namespace

void CmdGoalsList::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    const Value& body = note.getBody();
    auto* f = facade();
    using me::view::mediator::goals::MdiGoalsList;
    if (type == C::GoalsListCommand_show) {
        // The mediator must be registered before the note is passed on, or it would miss the show
        // that opens it. The test keeps a repeated show from registering it twice.
        if (f && !f->hasMediator(MdiGoalsList::NAME))
            f->registerMediator(
                std::make_shared<MdiGoalsList>(me::view::panel::goals::UIGoalsList::getInstance()));
        sendNotification(note.withName(C::GoalsListCommand_show));
    } else if (type == C::GoalsListCommand_hide) {
        // The order is the reverse of show: the mediator has to hear the hide before it is
        // removed.
        sendNotification(note.withName(C::GoalsListCommand_hide));
        if (f) f->removeMediator(MdiGoalsList::NAME);
    } else if (type == C::GoalsListCommand_close) {
        hideList();
    } else if (type == C::GoalsListCommand_getMainGoalRewards) {
        claimMain(body[0].toString());
    } else if (type == C::GoalsListCommand_getDailyGoalRewards) {
        claimDaily(body[0].toString());
    } else if (type == C::GoalsListCommand_callbackAfterGetRewards) {
        sendNotification(note.withName(C::GoalsListCommand_callbackAfterGetRewards));
        sendNotification("LeftUserfaceCommand", Value(), "LeftUserfaceCommand_callBack");
        sendNotification("PlayerOperateCommand", Value(), "CmdPlayerOperateFace_emailOrTaskChanged_callback");
    } else if (type == C::GoalsListCommand_goToDailyGoal) {
        // The body holds the goal's id and then the item index of the building to use. An index
        // that isn't text means that no building was picked.
        executeDailyGoals(body[0].toString(), body[1]);
    } else if (type == C::GoalsListCommand_goToDailyGoalFight) {
        goArenasModelComplete();
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

// Text that doesn't parse to an object pays nothing. Amounts are cut towards zero: a reward with g
// 100 and x 5.9 adds 100 to g and 5 to x, then shows the flight with 100, 0, 0 and 5.
void CmdGoalsList::payReward(const std::string& reward) {
    const Value r = ConfigText::object(reward, "me.controller.command.goals::CmdGoalsList");
    if (!r.isObject()) return;
    auto& users = UserProxy::getInstance();
    // An amount that is no number pays nothing.
    const auto of = [&](const std::string& letter) {
        const double v = std::trunc(r[letter].toNumber());
        return std::isfinite(v) ? v : 0.0;
    };
    // Every letter with a non-zero amount is added, also those the flight below doesn't show.
    for (const auto& letter : r.asObject().keys())
        if (of(letter) != 0) users.changeUserInfo(letter, of(letter));
    me::module::map::effect::RewardCollect::show(of("g"), of("f"), of("c"), of("x"));
}

// The lambda holds its own copy of the id, since the reply may come after the command and its note
// are gone.
void CmdGoalsList::claimMain(const std::string& id) {
    GoalsProxy::getInstance().getGoalsReward(
        id,
        [id](const Value&) {
            // The row is fetched before the goal is marked complete, so the reward paid is that of
            // the goal as it stood when the server accepted. Without a row the mark and the redraw
            // still happen, but nothing is paid.
            const auto row = GoalsProxy::getInstance().getGoalsById(id);
            UserProxy::getInstance().editCompleteMainGoalState(id, true);
            redrawAfterClaim(0);
            if (row) payReward(row->reward);
        },
        giveButtonBack(0));
}

void CmdGoalsList::claimDaily(const std::string& id) {
    GoalsProxy::getInstance().getDailyGoalsReward(
        id,
        [id](const Value&) {
            const auto row = GoalsProxy::getInstance().getGoalsDailyGoalById(id);
            // The server took the claim: the goal is claimed even when its row is missing.
            Value& daily = UserProxy::getInstance().user()->goalsDaily;
            // The mark is written into the player's own goalsDaily entry, and before the redraw,
            // so that the list is drawn from the new state. An id with no entry there is left out
            // and not created.
            if (daily.isObject() && daily[id].isObject()) daily[id]["rewarded"] = true;
            redrawAfterClaim(1);
            if (row) payReward(row->reward);
        },
        giveButtonBack(1));
}

// Leads from a daily goal to the place where it is done. Each case decides whether the list
// closes, what opens or which hint appears; after the switch the picked building gets its menu, or
// the map's selection is cleared. A break inside a case therefore still reaches that last step.
void CmdGoalsList::executeDailyGoals(const std::string& id, const Value& buildingIndex) {
    const auto& scene = me::view::scene::SceneBase::getInstance();
    me::model::vo::map::GameMapItem* building =
        scene && buildingIndex.isString() ? scene->getGameMapItemByItemIndex(buildingIndex.asString())
                                          : nullptr;
    const auto& p = params();
    switch (ConfigText::toInt(id)) {
        // Three outcomes: a picked building only closes the list and gets its menu below; no farm
        // at all, or no scene, offers the shop; farms without a picked one give the hint that none
        // is idle, where OK just closes the list. Any other button leaves the list open.
        case T::ZhongZhiShiWu:
            if (building) {
                hideList();
            } else if (!scene || scene->getfarmBuildArr().empty()) {
                UIQuerryMsgPopup::show("你的岛屿暂时还未拥有一个农场,赶快去建造一个吧!",
                                       [](const std::string& b) {
                                           if (b != UIQuerryMsgPopup::okBtn) return;
                                           hideList();
                                           openBuildShop();
                                       });
            } else {
                UIQuerryMsgPopup::show("当前无空闲农场，试着收集食物或建造一个新农场吧!",
                                       [](const std::string& b) {
                                           if (b == UIQuerryMsgPopup::okBtn) hideList();
                                       });
            }
            break;
        // The list closes before anything is tested, so the popup's OK has only the shop to open.
        case T::ShenShouJiaoPei:
            hideList();
            if (!building) {
                UIQuerryMsgPopup::show("当前无培育建筑，赶快去购买一个吧！", [](const std::string& b) {
                    if (b == UIQuerryMsgPopup::okBtn) openBuildShop();
                });
            } else if (building->state == 8 || building->state == 9) {
                // The busy building stays selected and its menu still opens below.
                me::view::panel::alert::useAlert::UIInfoTipAlert::show("当前无空闲培育空间，请稍后再来！");
            } else if (auto shared = scene->sharedOf(building)) {
                // The body takes shared pointers, hence sharedOf on the raw one. The breeding
                // command is sent first and the building's menu still follows after the switch.
                auto body = std::make_shared<me::view::scene::SceneBody>();
                body->buildings.push_back(shared);
                sendNotification("DragonBreedCommand", body, "DragonBreedCommand_show");
            }
            break;
        case T::GouMaiJinBi:
            hideList();
            send("ShopPanelCommand",
                 Value::array({Value(me::constant::ConstMainTypeShop::Treasure), Value("g")}),
                 "ShopPanelCommand_back");
            break;
        case T::JingJiChang:
            // Level comes before time, so a player below the level reads about the level even
            // while the contest is closed.
            if (level() < p.Rank_Open_PlayerLevel) {
                UIWarnMsgPopup::show("等级不足，尚未开启争霸赛");
            } else if (me::model::vo::DragRank::chekRankIsOpen(
                           p, UserProxy::getInstance().user()->nowServerSeconds())) {
                hideList();
                send("RankCommand", Value::array(), "RankCommand_show");
            } else {
                // The hours in this text are fixed, while the test above works from the
                // parameters. If the opening hours change there, the text has to be changed by
                // hand.
                UIWarnMsgPopup::show("争霸赛的活动时间为每天12:00-23:00");
            }
            break;
        case T::TianTianAiChouJiang: {
            const double now = UserProxy::getInstance().user()->getNowServerTime();
            // Both bounds are exclusive: with a start of 1000 and an end of 2000, 1001 gets in,
            // but 1000 and 2000 don't.
            if (now > p.Lotter_startTs && now < p.Lotter_endTs) {
                hideList();
                send("PanelChouJiangCommand", Value(), "PanelChouJiangCommand_show");
            } else {
                UIWarnMsgPopup::show("天天爱抽奖活动尚未尚未开启,不好意思哦~");
            }
            break;
        }
        // Both guild goals share the level test and the membership request and differ only in the
        // panel they open.
        case T::GongHuiJuanXian:
        case T::GongHuiChouJiang: {
            if (level() < p.Guild_Join_LeastLevel) {
                UIWarnMsgPopup::show("等级不足，尚未开启公会");
                break;
            }
            // Settled now as a bool, so the reply needn't keep the id. The request doesn't hold up
            // the function, which goes on to the building step below.
            const bool donate = ConfigText::toInt(id) == T::GongHuiJuanXian;
            const auto& user = UserProxy::getInstance().user();
            me::model::proxy::GuildProxy::getInstance().getUserGuildInfo(
                keyText(user->openkey), keyText(user->pf),
                [donate](const me::model::proxy::GuildProxy::Member& member) {
                    // A player without a guild gets the hint and keeps the list open; it closes
                    // only once a guild panel has been asked for.
                    if (!member || !member->haveGuild()) {
                        UIWarnMsgPopup::show("尚未加入公会，不能参与此任务，赶快去加入一个工会吧~");
                        return;
                    }
                    if (donate)
                        send("GuildDonateCommand", Value(), "GuildDonateCommand_show");
                    else
                        send("GuildLotterCommand", Value::array(), "GuildLotterCommand_show");
                    hideList();
                });
            break;
        }
        case T::WanJiaJiaoHu:
            if (level() >= p.SneakInto_Open_PlayerLevel) {
                hideList();
                send("InteractFightTypeCommand", Value(), "InteractFightTypeCommand_show");
            } else {
                UIWarnMsgPopup::show("尚未开启交互功能，赶快升级吧");
            }
            break;
        // With a building picked there is nothing to open here, since the step after the switch
        // brings up its menu. Without one, only OK closes the list and leads to the shop.
        case T::ShenShouQiangHua:
            if (building) {
                hideList();
            } else {
                UIQuerryMsgPopup::show("您的岛屿尚未拥有一个强化建筑,赶快建造一个吧!",
                                       [](const std::string& b) {
                                           if (b != UIQuerryMsgPopup::okBtn) return;
                                           hideList();
                                           openBuildShop();
                                       });
            }
            break;
        // An id without a route of its own just closes the list.
        default:
            hideList();
            break;
    }
    // Without a scene no building was looked up and there is no map to clear, so nothing is left
    // to do.
    if (!scene) return;
    // A picked building gets its menu whatever the branch said, a busy breeding one too.
    if (building) {
        if (auto shared = scene->sharedOf(building))
            sendNotification("BuildOpeMenuCommand", shared, "BuildOpeMenuCommand_item_click");
    } else if (!building && scene->curMap) {
        scene->curMap->ClearBuildSelectState();
    }
}

// Rounds up, so the last gate of an island still belongs to it: at 30 gates an island, gate 30
// gives 59 / 30 = 1 and gate 31 gives 60 / 30 = 2. Gates of 0 or less count as island 1, and gate
// 211, which would give 8, is held at 7.
std::int32_t CmdGoalsList::islandOfGate(std::int32_t gate) {
    constexpr std::int32_t perIsland = me::model::vo::DragRace::perIsLandGateTotalNum;
    constexpr std::int32_t lastIsland = 7;
    const std::int32_t island = gate <= 0 ? 1 : (gate + perIsland - 1) / perIsland;
    return std::clamp(island, 1, lastIsland);
}

// Takes the player to the campaign island of the current race level, so level 45 opens island 2.
// The list is hidden first, then the arenas model command goes out ahead of the scene command,
// which alone carries the island.
void CmdGoalsList::goArenasModelComplete() {
    using me::view::panel::alert::useAlert::LoginLoadView;
    LoginLoadView::show();
    const std::int32_t island = islandOfGate(me::model::proxy::FightProxy::getInstance().dragRace.raceLevel);
    LoginLoadView::hide();
    hideList();
    sendNotification("FightArenasModelCommand", Value::array(), "FightArenasModelCommand_show");
    sendNotification("ArenasSceneCommand", Value::array({Value(island)}), "ArenasSceneCommand_show");
}

}  // namespace me::controller::command::goals
