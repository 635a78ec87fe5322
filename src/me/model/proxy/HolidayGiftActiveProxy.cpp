/*
 * Keeps the gift table in two forms, a typed list and the raw value, each serving its own lookup.
 * The id lookup reads the raw table by row key and builds a fresh record; the shop lookup searches
 * the list and builds a small object for the row if it is running. Neither finds a row until
 * initHolidayGiftActive has run.
 */
#include "me/model/proxy/HolidayGiftActiveProxy.h"

#include "App.h"
#include "fw/utils/JSONUtil.h"
#include "platform/data/Json.h"

namespace me::model::proxy {

using platform::data::Value;

HolidayGiftActiveProxy& HolidayGiftActiveProxy::getInstance() {
    static HolidayGiftActiveProxy p;
    return p;
}

void HolidayGiftActiveProxy::initHolidayGiftActive(const Value& table) {
    holidayGiftActiveArr_.load(table);
    table_ = table;
}

std::shared_ptr<vo::Model_HolidayGiftActive> HolidayGiftActiveProxy::getGiftActiveInofById(
    std::int32_t id) const {
    const std::string key = std::to_string(id);
    if (!table_.isObject() || !table_.has(key) || !table_[key].isObject()) {
        App::log().error(NAME, kNoRow + key);
        return nullptr;
    }
    auto record = std::make_shared<vo::Model_HolidayGiftActive>();
    fw::utils::JSONUtil::RowReader<vo::Model_HolidayGiftActive>().fill(table_[key], *record);
    return record;
}

Value HolidayGiftActiveProxy::runningGiftShop(std::int32_t rowId, std::int64_t now) const {
    if (rowId <= 0) return Value();
    const auto row = holidayGiftActiveArr_.byId(std::to_string(rowId), NAME);
    // Both ends are left out: with a window of 100 to 200, 101 and 199 run, 100 and 200 do not.
    if (!row || !(row->startTs < now && now < row->endTs)) return Value();
    std::string cont;
    try {
        const Value packs = platform::data::Json::parse(row->content);
        if (packs.isArray())
            for (const auto& pack : packs.asArray()) {
                // Entries without an id are passed over, so the ids 5, none and 7 give "5,7".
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
