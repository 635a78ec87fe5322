#pragma once
// The holiday gift packs, sorted by id.

#include <memory>
#include <vector>

#include "me/model/proxy/ConfigList.h"
#include "me/model/proxy/ProxyBase.h"
#include "me/model/vo/Model_HolidayGiftActive.h"
#include "platform/data/Value.h"

namespace me::model::proxy {

class HolidayGiftActiveProxy : public ProxyBase {
  public:
    static constexpr const char* NAME = "HolidayGiftActiveProxy";
    static HolidayGiftActiveProxy& getInstance();

    void initHolidayGiftActive(const platform::data::Value& table);
    const ConfigList<vo::Model_HolidayGiftActive>::List& holidayGiftActiveArr() const {
        return holidayGiftActiveArr_.list();
    }

  private:
    HolidayGiftActiveProxy() : ProxyBase(NAME) {}
    ConfigList<vo::Model_HolidayGiftActive> holidayGiftActiveArr_;
};

}  // namespace me::model::proxy
