#pragma once
// The holiday gift packs, sorted by id, and the gift shop's record of the one now running.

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
    static constexpr const char* kNoRow = "未找到假日活动礼包，id：";
    static HolidayGiftActiveProxy& getInstance();

    void initHolidayGiftActive(const platform::data::Value& table);
    const ConfigList<vo::Model_HolidayGiftActive>::List& holidayGiftActiveArr() const {
        return holidayGiftActiveArr_.list();
    }

    // A new record of the table's row under that key (not its `id` field); none, with the error
    // line, when the table has no such key.
    std::shared_ptr<vo::Model_HolidayGiftActive> getGiftActiveInofById(std::int32_t id) const;

    // The gift shop's record of the row named by the global parameters while the server clock lies
    // strictly inside its window: starTime and endTime (texts) and cont (its packs' catalog ids,
    // comma separated). Undefined when none runs.
    platform::data::Value runningGiftShop(std::int32_t rowId, std::int64_t now) const;

  private:
    HolidayGiftActiveProxy() : ProxyBase(NAME) {}
    ConfigList<vo::Model_HolidayGiftActive> holidayGiftActiveArr_;
    platform::data::Value table_;
};

}  // namespace me::model::proxy
