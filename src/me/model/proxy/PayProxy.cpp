#include "me/model/proxy/PayProxy.h"

#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/alert/useAlert/UIInfoTipAlert.h"
#include "platform/mvc/Facade.h"

namespace me::model::proxy {

PayProxy& PayProxy::getInstance() {
    static PayProxy p;
    return p;
}

bool PayProxy::checkUser(double gold, double gem, double honor, double food, double yuanbao,
                         bool isAlert) const {
    const auto& user = UserProxy::getInstance().user();
    struct Need {
        double have, need;
        const char* type;
        const char* toast;
    };
    const Need needs[] = {
        {user->gold(), gold, PayCommand_gold_not_enough, "金币不足"},
        {static_cast<double>(user->cash()), gem, PayCommand_cash_not_enough, "钻石不足"},
        {static_cast<double>(user->honour), honor, PayCommand_honor_not_enough, "荣誉不足"},
        {user->food(), food, PayCommand_food_not_enough, "食物不足"},
        {static_cast<double>(user->yuanbao), yuanbao, PayCommand_yuanbao_not_enough, "元宝不足"},
    };
    for (const auto& n : needs) {
        if (n.have >= n.need) continue;
        if (isAlert) {
            if (auto* f = platform::mvc::Facade::current())
                f->sendNotification(PayCommand, platform::data::Value(), n.type);
            me::view::panel::alert::useAlert::UIInfoTipAlert::show(n.toast);
        }
        return false;
    }
    return true;
}

}  // namespace me::model::proxy
