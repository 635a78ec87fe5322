#pragma once
// A building: the catalog fields of its "builditems" row and, once placed, its instance fields.

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "me/model/vo/map/MapItem.h"
#include "platform/data/Value.h"

namespace me::model::vo {
class PetVo;
}

namespace me::model::vo::map {

class ItemBuild : public MapItem {
  public:
    std::string index;
    std::string tid;
    std::string build_time;
    std::string groupType;
    std::string categoryId;
    std::string subcategoryId;
    std::string type;
    std::string elemType;
    std::string exp;
    std::string cost;
    std::string sellPrice;
    std::string minLevel;
    std::string displayOrder;
    std::string boost_modifier;
    std::string giftLevel;
    std::string giftable;
    std::string building_limit_same_id;
    std::string in_store;
    std::string width;
    std::string height;
    std::string new_item;
    std::string img_name;
    std::string activation;
    std::string upgrades_to;
    std::string collect_type;
    std::string collect;
    std::string help;
    std::string updateDes;
    std::string upgradeEffect;
    std::string upgradeEffect2;
    std::string properties;
    std::string version;
    std::string mapId;
    std::int32_t bx = 0;
    std::int32_t by = 0;
    double plantts = std::nan("");
    std::string plantId;
    double ts = std::nan("");
    std::int32_t basicGold = 0;
    std::int32_t basicTime = 0;
    double breedstart = std::nan("");
    std::int32_t breedtime = 0;
    platform::data::Value friendarr;
    std::int32_t ison = 0;
    // Absent until the scene gives the building its pets.
    std::shared_ptr<std::vector<std::shared_ptr<PetVo>>> petVoArr;
    double markettime = std::nan("");
    std::string markettype;
    std::string islandId;
    double outdate = std::nan("");
    bool itemimm = false;
    bool itemevy = false;
    bool goon = false;
    double closeTime = std::nan("");
    std::int32_t scores = 0;
    platform::data::Value plantyuanArr;
    platform::data::Value liansuoArr = platform::data::Value::array();

    std::int32_t getGold() const;
    std::int32_t getGem() const;
    std::int32_t getHonor() const;
    std::int32_t getSellPrice() const;
    platform::data::Value propExt() const;
    std::int32_t multiCollectable() const;
    std::int32_t buildSpace() const;
    // max_gold raised by the homeland level's goldOutput percentage.
    double getMaxGold() const;
    std::int32_t petMaxLvl() const;
    // "" when the property is absent.
    std::string Attribute() const;
    std::int32_t petCategory() const;
    std::int32_t awakePetCategory() const;
    std::int32_t durability() const;
    double bonus() const;
    std::int32_t XiuFuNum() const;
    std::int32_t unlockNum() const;
    std::int32_t zhongzhi_plus() const;
    double CostGold() const;
    bool isInteractBuild() const;
    bool isRemoveable() const;
    // Gold per minute of a habitat's pets; 0 for every other group.
    std::int32_t goldRate() const;
    bool canLvup() const { return upgrades_to != "-1"; }
    // The indexes of the building's pets that do not work elsewhere, joined by "_"; `except` is left
    // out (a pet being moved, whether or not a view has taken it yet).
    std::string petIndexListStr(const std::string& except = {}) const;
    std::string vesPicUrl() const;
    std::string swfUrl() const;
    std::string picUrl() const;
    // The same address put at the end of `out`: a buffer kept by the caller makes no heap block.
    void appendPicUrl(std::string& out) const;
    std::string itemPicUrl() const override { return picUrl(); }
    std::string movUrl() const;
    std::string swfClassStr() const { return img_name; }
    bool isVaild() const { return activation != "1" || ison == 1; }
    bool checkIsPutDragonBuild() const;
    // The footprint side in cells.
    std::int32_t footprint() const;

    std::shared_ptr<MapItem> copy() const override;
    // Gives this copy its own lists instead of the ones it shares with its source.
    void detachShared();

    static const platform::data::RecordFields<ItemBuild>& fields();

  private:
    std::int32_t priceOf(const std::string& json, const char* key) const;
    std::int32_t intProperty(const char* key) const;
};

}  // namespace me::model::vo::map
