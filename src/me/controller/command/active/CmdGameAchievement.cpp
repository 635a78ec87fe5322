/*
 * Runs the achievement list and pays its rewards. Show, hide and the redraw are re-sent to the
 * mediator with their type as the name, while a close becomes a hide. A reward tap goes to claim,
 * which picks a level from the player's data and asks the server; the bundle is paid and the level
 * marked only in the success callback. That callback then asks for the redraws, so they run on
 * data already updated.
 */
#include "me/controller/command/active/CmdGameAchievement.h"

#include <string>

#include "App.h"
#include "me/controller/command/active/ConstCmdGameAchievement.h"
#include "me/model/proxy/AchievementProxy.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/MapItem.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/module/map/effect/TweenEffectUtil.h"
#include "me/view/mediator/active/MdiGameAchievement.h"
#include "me/view/panel/alert/useAlert/UIWarnMsgPopup.h"
#include "me/view/panel/chengjiu/UIPanelGameAchieve1.h"
#include "platform/mvc/Facade.h"

namespace me::controller::command::active {

using C = ConstCmdGameAchievement;
using me::model::proxy::UserProxy;
using me::model::vo::ConfigText;
using platform::data::Value;

namespace {
// Sends through the current facade instead of a command's own, because the claim callbacks run
// without a command instance.
void send(const std::string& name, const Value& body, const std::string& type = {}) {
    if (auto* f = platform::mvc::Facade::current()) f->sendNotification(name, body, type);
}

// The resource letter of a content id paid with the gain effect; none for any other item.
const char* letterOf(const std::string& id) {
    // Pairs a content id with the letter changeUserInfo and the gain effect take: a content with
    // id "2" is credited under "c".
    static const std::pair<const char*, const char*> kLetters[] = {
        {"7", "y"}, {"2", "c"}, {"1", "g"}, {"3", "f"}};
    for (const auto& [item, letter] : kLetters)
        if (id == item) return letter;
    // Null doubles as the test for "not a plain resource" in payReward.
    return nullptr;
}
}  // namespace

// Called for the redraw as well as for show, so both find a mediator to receive what is re-sent;
// an existing one is kept.
void CmdGameAchievement::registerMediator() {
    auto* f = facade();
    using me::view::mediator::active::MdiGameAchievement;
    if (f && !f->hasMediator(MdiGameAchievement::NAME))
        f->registerMediator(std::make_shared<MdiGameAchievement>(
            me::view::panel::chengjiu::UIPanelGameAchieve1::getInstance()));
}

void CmdGameAchievement::execute(const platform::mvc::Notification& note) {
    const std::string& type = note.getType();
    if (type == C::GameAchievementCommand_show) {
        registerMediator();
        sendNotification(note.withName(C::GameAchievementCommand_show));
    } else if (type == C::GameAchievementCommand_hide) {
        sendNotification(note.withName(C::GameAchievementCommand_hide));
        // Removal comes after the hide has been re-sent, since the mediator has to be there to
        // receive it.
        if (auto* f = facade()) f->removeMediator(me::view::mediator::active::MdiGameAchievement::NAME);
    } else if (type == C::GameAchievementCommand_close) {
        // Goes back through this command as a hide, so closing and hiding share one path.
        sendNotification(C::GameAchievementCommand, Value::array(), C::GameAchievementCommand_hide);
    } else if (type == C::GameAchievementCommand_reward_btn) {
        claim(note.getBody());
    } else if (type == C::GameAchievementCommand_callBackFunction) {
        registerMediator();
        sendNotification(note.withName(C::GameAchievementCommand_callBackFunction));
    } else {
        App::log().debug(this, "unknown type:", type);
    }
}

void CmdGameAchievement::payReward(const me::model::vo::map::Model_Gameitem& item) {
    const auto contents = item.getItems();
    // One content without a letter, or a null one, turns the whole bundle over to the store path,
    // and so does an empty bundle. A bundle of "2" and "1" is paid straight to "c" and "g"; add an
    // item with id "500" and none of it is paid by the loop below.
    bool resourcesOnly = !contents.empty();
    for (const auto& c : contents)
        if (!c || !letterOf(c->id)) resourcesOnly = false;
    auto& users = UserProxy::getInstance();
    if (!resourcesOnly) {
        // The return below matters: the store call receives the complete bundle, so running the
        // resource loop too would pay its resources a second time.
        users.putGameItemInStore(std::make_shared<const me::model::vo::map::Model_Gameitem>(item));
        me::view::panel::alert::useAlert::UIWarnMsgPopup::show("奖励已发往您的仓库中，请注意查收！！！");
        return;
    }
    // letterOf can't return null here, because the check above has already passed each content.
    for (const auto& c : contents) {
        me::module::map::effect::TweenEffectUtil::gainResByNumAndType(c->count, letterOf(c->id));
        users.changeUserInfo(letterOf(c->id), c->count);
    }
}

// Reads the achievement id, the way and the player's count from positions 0, 1 and 3 of the body.
// The level is not taken from the body but from what the player's data offers for that count.
void CmdGameAchievement::claim(const Value& body) {
    const std::string id = body[0].toString();
    const std::string way = body[1].toString();
    const double count = body[3].toNumber();
    const auto& user = UserProxy::getInstance().user();
    const Value award = user->getAchievrAward(std::atoi(id.c_str()), ConfigText::toInt(Value(count)));
    // Nothing to claim at this count: the tap ends here without a request or a redraw.
    if (!award.isObject() || award.asObject().keys().empty()) return;
    // The award object maps a level to a reward id, and its first key is the one claimed. With
    // {"2": "7001"} the request carries level "2" and the bundle paid is catalog item "7001".
    const std::string level = award.asObject().keys().front();
    const std::string rewardId = award[level].toString();
    // The callbacks hold copies of the strings and not the command, which may be gone when the
    // reply arrives; payReward is static for the same reason. On refusal the redraw is sent
    // directly by its name, with no payment and no change to the levels.
    me::model::proxy::AchievementProxy::getInstance().getAchievementReward(
        id, way, level,
        [id, level, rewardId](const Value&) {
            const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(rewardId);
            if (item)
                payReward(*item);
            else
                App::log().error("CmdGameAchievement", "reward not in the catalog: " + rewardId);
            // The level's entry is set to null but its key stays. The checks keep the write from
            // adding an achievement or level that the list doesn't hold. It must come before the
            // notifications below, which redraw from this data.
            Value& list = UserProxy::getInstance().user()->privateNumList;
            if (list.isObject() && list[id].isObject() && list[id].has(level))
                list[id][level] = Value::null();
            send("PlayerOperateCommand", Value(), "CmdPlayerOperateFace_emailOrTaskChanged_callback");
            // The type routes this through execute, which registers the mediator if needed and
            // then re-sends it by name.
            send(C::GameAchievementCommand, Value::array({Value(id)}),
                 C::GameAchievementCommand_callBackFunction);
        },
        [id](const Value&) { send(C::GameAchievementCommand_callBackFunction, Value::array({Value(id)})); });
}

}  // namespace me::controller::command::active
