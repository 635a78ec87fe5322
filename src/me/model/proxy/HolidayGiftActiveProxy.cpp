#include "me/model/proxy/HolidayGiftActiveProxy.h"

#include "platform/data/Json.h"

namespace me::model::proxy {

using platform::data::Value;

HolidayGiftActiveProxy& HolidayGiftActiveProxy::getInstance() {
    static HolidayGiftActiveProxy p;
    return p;
}

void HolidayGiftActiveProxy::initHolidayGiftActive(const Value& table) {
    holidayGiftActiveArr_.load(table);
}

Value HolidayGiftActiveProxy::runningGiftShop(std::int32_t rowId, std::int64_t now) const {
    if (rowId <= 0) return Value();
    const auto row = holidayGiftActiveArr_.byId(std::to_string(rowId), NAME);
    if (!row || !(row->startTs < now && now < row->endTs)) return Value();
    std::string cont;
    try {
        const Value packs = platform::data::Json::parse(row->content);
        if (packs.isArray())
            for (const auto& pack : packs.asArray()) {
                const Value id = pack.isObject() ? pack.get("id") : Value();
                if (id.isUndefined() || id.isNull()) continue;
                cont += (cont.empty() ? "" : ",") + id.toString();
            }
    } catch (const std::exception&) {
        // A broken pack list sells nothing.
    }
    return Value::object({{"starTime", Value(std::to_string(row->startTs))},
                          {"endTime", Value(std::to_string(row->endTs))},
                          {"cont", Value(cont)}});
}

}  // namespace me::model::proxy
