#include "me/model/proxy/HolidayGiftActiveProxy.h"

namespace me::model::proxy {

using platform::data::Value;

HolidayGiftActiveProxy& HolidayGiftActiveProxy::getInstance() {
    static HolidayGiftActiveProxy p;
    return p;
}

void HolidayGiftActiveProxy::initHolidayGiftActive(const Value& table) {
    holidayGiftActiveArr_.load(table);
}

}  // namespace me::model::proxy
