#pragma once
// A catalog game item ("gameitem" row): its contents and its price in one of several currencies.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/constant/ConstPayType.h"
#include "me/model/vo/map/MapItem.h"
#include "platform/data/RecordFields.h"
#include "platform/data/Value.h"

namespace me::model::vo::map {

class Model_Gameitem {
  public:
    std::string tid, id, name, type, shopFist, shopSecond, content, getType, prize, cost, discount, disBtime,
        disEtime, disNum, onShelf, properties, itemImg, isNew, itemdescribe, version;
    std::int32_t showIndex = 0;
    std::int32_t limitedNum = 0;
    std::int32_t purchase = 0;

    // The contents, built once per record; each call hands out copies of the records, so one
    // caller changing a count never changes another's.
    std::vector<std::shared_ptr<MapItem>> getItems() const;
    platform::data::Value extraProperties() const;
    std::string getItemsListStr(bool exceptCoin = false, const std::string& spliter = ",") const;
    // Whether the entry is one of the comma-separated sub-tabs of shopSecond.
    bool isBelongEle(const std::string& tab) const;
    std::int32_t getGold() const;
    std::int32_t getRMB() const;
    std::int32_t getGem() const;
    std::int32_t getHornor() const;
    std::int32_t getKixc() const;
    // A copy whose every content count is n times its own (a bundle granted n times as one).
    std::shared_ptr<Model_Gameitem> timesContent(std::int32_t n) const;
    bool isSingle() const { return type == "1"; }
    bool isMutil() const { return type == "2"; }
    constant::ConstPayType payType() const;
    std::int32_t costPrice() const;
    std::string picUrl() const;
    // The resource letter the price is charged in ("h" for honour).
    std::string payTypeStr() const;
    bool hasPet() const;
    bool hasBuild() const;

    static const platform::data::RecordFields<Model_Gameitem>& fields();

  private:
    struct Contents {
        std::vector<std::shared_ptr<MapItem>> items;
        bool hasPet = false;
        bool hasBuild = false;
    };
    const Contents& contents() const;
    std::int32_t prizeOf(const char* key) const;

    mutable std::shared_ptr<const Contents> contents_;
};

}  // namespace me::model::vo::map
