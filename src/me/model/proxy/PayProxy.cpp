#include "me/model/proxy/PayProxy.h"

#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/view/panel/alert/useAlert/UIInfoTipAlert.h"

namespace me::model::proxy {

PayProxy& PayProxy::getInstance() {
    static PayProxy instance;
    return instance;
}

bool PayProxy::checkUser(std::int32_t gold, std::int32_t gem, std::int32_t honor) const {
    const auto& user = UserProxy::getInstance().user();
    if (!user) return gold <= 0 && gem <= 0 && honor <= 0;
    const char* missing = gold > 0 && user->gold() < gold     ? "金币不足"
                          : gem > 0 && user->cash() < gem     ? "钻石不足"
                          : honor > 0 && user->honour < honor ? "荣誉不足"
                                                              : nullptr;
    if (missing) me::view::panel::alert::useAlert::UIInfoTipAlert::show(missing);
    return !missing;
}

}  // namespace me::model::proxy
