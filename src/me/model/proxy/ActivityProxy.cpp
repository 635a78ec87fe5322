#include "me/model/proxy/ActivityProxy.h"

#include <algorithm>
#include <cmath>

#include "App.h"
#include "me/model/proxy/ServiceProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/rpc/Mod_Active.h"

namespace me::model::proxy {

using platform::data::Value;

namespace {
Value rowsById(const Value& table) {
    platform::data::ValueArray rows;
    if (table.isObject()) {
        for (const auto& [key, row] : table.asObject().members())
            if (row.isObject()) rows.push_back(row);
    } else if (table.isArray()) {
        for (const auto& row : table.asArray())
            if (row.isObject()) rows.push_back(row);
    }
    auto numeric = [](const Value& r) {
        const double d = r.get("id").toNumber();
        return std::isnan(d) ? INFINITY : d;
    };
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const Value& a, const Value& b) { return numeric(a) < numeric(b); });
    Value out = Value::array();
    for (auto& r : rows)
        out.asArray().push_back(std::move(r));
    return out;
}
}  // namespace

ActivityProxy& ActivityProxy::getInstance() {
    static ActivityProxy p;
    return p;
}

void ActivityProxy::initActivity(const Value& table) {
    activeArr_ = rowsById(table);
}

void ActivityProxy::initOnlineGift(const Value& table) {
    onlineGiftArr_ = rowsById(table);
}

Value ActivityProxy::getOnlineGiftById(const std::string& id) const {
    for (const auto& row : onlineGiftArr_.asArray())
        if (row.get("id").toString() == id) return row;
    App::log().error(this, "没有找到的目标,目标id：" + id);
    return Value();
}

void ActivityProxy::initSevenDayInfo(const Value& table) {
    // Replaced, never appended: a second login in the same run must not list each kind twice.
    sevenDays_.clear();
    if (!table.isArray()) return;
    for (const auto& row : table.asArray()) {
        if (!row.isObject()) continue;
        auto kind = std::make_shared<vo::SevenDayOpenVo>();
        kind->setInfoData(row);
        sevenDays_.push_back(std::move(kind));
    }
}

std::shared_ptr<const vo::SevenDayOpenVo> ActivityProxy::getSeveDayActivityData(const std::string& id) const {
    for (const auto& k : sevenDays_)
        if (k->id == id) return k;
    return nullptr;
}

void ActivityProxy::resetSignInState() {
    everyDaySignInArr = Value::array();
    retroactiveCount = 0;
    isEveryDaySignIn = false;
}

void ActivityProxy::initSignInState(const Value& privateState) {
    resetSignInState();
    if (!privateState.isObject()) return;
    if (privateState["everyDaySignIn"].isArray()) everyDaySignInArr = privateState["everyDaySignIn"];
    if (privateState.has("RetroactiveCount"))
        retroactiveCount = vo::ConfigText::toInt(privateState["RetroactiveCount"]);
    isEveryDaySignIn = privateState["isEveryDaySignIn"].toBoolean();
}

void ActivityProxy::buyTicketNew(const std::string& ticketId, std::int32_t num,
                                 std::function<void(const Value&)> callback) {
    ServiceProxy::instance().runCall(rpc::Mod_Active::active_BuyTikets,
                                     Value::array({Value(ticketId), Value(num)}),
                                     [callback = std::move(callback)](const Value& result) {
                                         if (callback) callback(result);
                                     });
}

void ActivityProxy::getNewPlayersContinueLoginBouns(std::int32_t day,
                                                    std::function<void(const Value&)> callback,
                                                    std::function<void(const Value&)> onFailed) {
    ServiceProxy::instance().runCall(rpc::Mod_Active::active_NewPlayersContinueLoginBouns,
                                     Value::array({Value(day)}), std::move(callback), onFailed, onFailed);
}

}  // namespace me::model::proxy
