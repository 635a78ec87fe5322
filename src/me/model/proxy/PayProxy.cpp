/*
 * Decides whether the player can pay a price and sends the payment calls. checkUser works only on
 * the local player record and asks the server nothing, while the calls go through ServiceProxy and
 * hand their replies to the caller. The newcomer gift is the exception: its reply is handled here,
 * where the record, the store and the player's message are updated together.
 */
#include "me/model/proxy/PayProxy.h"

#include <cmath>

#include "App.h"
#include "fw/utils/JSFunction.h"
#include "me/controller/command/PendingCommand.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/ServiceProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/rpc/Mod_Interact.h"
#include "me/rpc/Mod_Pay.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/alert/useAlert/UIInfoTipAlert.h"
#include "platform/data/Json.h"
#include "platform/mvc/Facade.h"

namespace me::model::proxy {

using platform::data::Value;

PayProxy& PayProxy::getInstance() {
    static PayProxy instance;
    return instance;
}

bool PayProxy::checkUser(double gold, double cash, double honour, double food, double yuanbao, bool alert) {
    // Callers pass whole amounts; a fraction is cut toward zero as the integer argument would be.
    const auto whole = [](double v) { return std::isfinite(v) ? std::trunc(v) : 0.0; };
    // An amount that is not finite becomes 0 and so asks for nothing; 99.9 becomes 99, which a
    // holding of 99 covers.
    gold = whole(gold), cash = whole(cash), honour = whole(honour), food = whole(food),
    yuanbao = whole(yuanbao);
    const auto& user = UserProxy::getInstance().user();
    // A price of nothing is affordable by anyone, a record or not.
    if (gold <= 0 && cash <= 0 && honour <= 0 && food <= 0 && yuanbao <= 0) return true;
    // Without a record a real price is refused silently, even with alert on, since the payment
    // command is sent the record.
    if (!user) return false;
    // An unset amount (NaN) holds nothing.
    const auto lacks = [](double held, double need) {
        // The need is tested first, so an unset balance does not block a price that asks nothing
        // of that currency.
        return need > 0 && !(std::isfinite(held) && held >= need);
    };
    struct Row {
        double held, need;
        const char* type;
        const char* toast;
    };
    // The row order decides which shortfall is told. With 500 gold and 0 cash against a price of
    // 600 gold and 10 cash, the player hears of the gold only.
    const Row rows[] = {
        {user->gold(), gold, PayCommand_gold_not_enough, "金币不足"},
        {static_cast<double>(user->cash()), cash, PayCommand_cash_not_enough, "钻石不足"},
        {static_cast<double>(user->honour), honour, PayCommand_honor_not_enough, "荣誉不足"},
        {user->food(), food, PayCommand_food_not_enough, "食物不足"},
        {static_cast<double>(user->yuanbao), yuanbao, PayCommand_yuanbao_not_enough, "元宝不足"},
    };
    for (const auto& r : rows) {
        if (!lacks(r.held, r.need)) continue;
        if (!alert) return false;
        // The command is used only when a facade exists, PayCommand is registered and
        // PendingCommand does not stand for it; in every other case the row's toast is shown.
        auto* f = platform::mvc::Facade::current();
        // Without the payment command (a hub of tests) the shortfall still reaches the player.
        if (f && f->hasCommand(PayCommand) && !me::controller::command::PendingCommand::stands(PayCommand))
            f->sendNotification(PayCommand, user, r.type);
        else
            me::view::panel::alert::useAlert::UIInfoTipAlert::show(r.toast);
        return false;
    }
    return true;
}

void PayProxy::mBuyItem(std::int32_t paytype, const std::string& itemId, Callback succeedFun,
                        Callback onFailed) {
    // onFailed fills both the refusal and the fault slot, so it is copied; moving it into one
    // could leave the other empty.
    ServiceProxy::instance().runCall(rpc::Mod_Pay::cmd_mpay_pay,
                                     Value::array({Value(paytype), Value(itemId)}), std::move(succeedFun),
                                     onFailed, onFailed);
}

void PayProxy::mGetBalance(Callback succFun, Callback onFailed) {
    ServiceProxy::instance().runCall(rpc::Mod_Pay::cmd_mpay_getbalance, Value::array(), std::move(succFun),
                                     onFailed, onFailed);
}

void PayProxy::mGetFirstPayGift(Callback succFun) {
    // No failure callback is passed, so the caller hears only of success.
    ServiceProxy::instance().runCall(rpc::Mod_Pay::cmd_mpay_getFirstPayGift, Value::array(),
                                     std::move(succFun));
}

void PayProxy::getAmbrelNewerGift(const std::string& openkey, const std::string& pf,
                                  const std::string& pfkey) {
    // The reply is only logged; what the player gets is looked up in BuildProxy by the VIP level
    // on the record.
    ServiceProxy::instance().runCall(
        rpc::Mod_Pay::cmd_pay_getfvipnewergift, Value::array({Value(openkey), Value(pf), Value(pfkey)}),
        [](const Value& reply) {
            App::log().info(NAME, std::string(kNewerGiftLog) + platform::data::Json::stringify(reply));
            auto& users = UserProxy::getInstance();
            const auto& user = users.user();
            // The record is fetched when the reply arrives, not when the call is sent; without one
            // nothing is stored or shown.
            if (!user) return;
            user->vipNewerGift = false;
            const auto& build = BuildProxy::getInstance();
            std::string text = kGotText;
            if (const auto gift = build.getAmbrelNoviceReward(user->ambrel_vip_level)) {
                users.putGameItemInStore(gift);
                text += gift->getItemsListStr();
            }
            // Independent of the level gift: a yearly member whose level has no gift still
            // receives this one.
            if (user->is_ambrel_year_vip)
                if (const auto year = build.getAmbrelYearDayGift()) {
                    users.putGameItemInStore(year);
                    text += std::string(kYearGiftText) + year->getItemsListStr();
                }
            me::view::panel::alert::useAlert::UIInfoMsgAlert::show(text);
        });
}

void PayProxy::openAmbrelVip() {
    fw::utils::JSFunction::openAmbrelVip();
}

void PayProxy::okRequest(const std::string& msgId, Callback callback) {
    ServiceProxy::instance().runCall(rpc::Mod_Interact::interact_acceptmsg, Value::array({Value(msgId)}),
                                     std::move(callback));
}

}  // namespace me::model::proxy
