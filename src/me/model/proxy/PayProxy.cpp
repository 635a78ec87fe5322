#include "me/model/proxy/PayProxy.h"

#include <cmath>

#include "me/controller/command/PendingCommand.h"
#include "me/model/proxy/ServiceProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/rpc/Mod_Interact.h"
#include "me/view/panel/alert/useAlert/UIInfoTipAlert.h"
#include "platform/mvc/Facade.h"

namespace me::model::proxy {

PayProxy& PayProxy::getInstance() {
    static PayProxy instance;
    return instance;
}

bool PayProxy::checkUser(double gold, double cash, double honour, double food, double yuanbao, bool alert) {
    const auto& user = UserProxy::getInstance().user();
    // A price of nothing is affordable by anyone, a record or not.
    if (gold <= 0 && cash <= 0 && honour <= 0 && food <= 0 && yuanbao <= 0) return true;
    if (!user) return false;
    // An unset amount (NaN) holds nothing.
    const auto lacks = [](double held, double need) {
        return need > 0 && !(std::isfinite(held) && held >= need);
    };
    struct Row {
        double held, need;
        const char* type;
        const char* toast;
    };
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
        auto* f = platform::mvc::Facade::current();
        // A command still pending would take the shortfall without a word to the player.
        if (f && f->hasCommand(PayCommand) && !me::controller::command::PendingCommand::stands(PayCommand))
            f->sendNotification(PayCommand, user, r.type);
        else
            me::view::panel::alert::useAlert::UIInfoTipAlert::show(r.toast);
        return false;
    }
    return true;
}

void PayProxy::okRequest(const std::string& messageId, std::function<void()> callback) {
    ServiceProxy::instance().runCall(rpc::Mod_Interact::interact_acceptmsg,
                                     platform::data::Value::array({platform::data::Value(messageId)}),
                                     [callback = std::move(callback)](const platform::data::Value&) {
                                         if (callback) callback();
                                     });
}

}  // namespace me::model::proxy
