/*
 * Works from the id alone: a numeric range marks resources, a small table names some of them, and
 * the picture address is one of four fixed images or else comes from the virtual itemPicUrl, which
 * a subclass such as ItemBuild replaces with its own.
 */
#include "me/model/vo/map/MapItem.h"

#include "URI.h"
#include "me/constant/ItemIdConst.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/ConfigText.h"

namespace me::model::vo::map {

const platform::data::RecordFields<MapItem>& MapItem::fields() {
    static const auto t = [] {
        platform::data::RecordFields<MapItem> f;
        addBaseFields(f);
        return f;
    }();
    return t;
}

bool MapItem::isRes() const {
    const std::int32_t n = ConfigText::toInt(id);
    return n >= kMinResId && n <= kMaxResId;
}

std::shared_ptr<MapItem> MapItem::resource(const std::string& id, std::int32_t count) {
    // The range of isRes is wider than this table: id "6" passes isRes yet gets null here, so a
    // caller has to test the result. Ids are matched as exact text.
    static const std::pair<const char*, const char*> kResources[] = {
        {"1", "金币"}, {"2", "钻石"}, {"3", "食物"}, {"4", "锤子"}, {"5", "心"}, {"7", "元宝"}};
    for (const auto& [resId, resName] : kResources)
        if (id == resId) return std::make_shared<MapItem>(id, count, resName);
    return nullptr;
}

std::string MapItem::itemImageUrl() const {
    using constant::ItemIdConst;
    if (id == ItemIdConst::YuanBao) return URI::gameitemUrl() + "yuanbao1.png";
    if (id == ItemIdConst::Gold) return URI::gameitemUrl() + "80031_bag_1.png";
    if (id == ItemIdConst::Food) return URI::gameitemUrl() + "80032_bag_2.png";
    if (id == ItemIdConst::Cash) return URI::gameitemUrl() + "80033_bag_3.png";
    return itemPicUrl();
}

std::string MapItem::itemPicUrl() const {
    auto item = proxy::BuildProxy::getInstance().getGameitemById(id);
    return item ? item->picUrl() : std::string();
}

}  // namespace me::model::vo::map
