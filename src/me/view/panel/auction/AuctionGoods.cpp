/*
 * Turns a listing into what a card or the bid dialog draws: kind, name, picture, element frames
 * and frame skin. Goods of official listings go through the catalog item and what it contains, and
 * yield nothing when the catalog has no such item. Goods of player listings are judged by their id
 * first and always yield a result. Both paths share the resource units and pictures, and the
 * resulting kind is what the filters test.
 */
#include "me/view/panel/auction/AuctionGoods.h"

#include <memory>

#include "App.h"
#include "URI.h"
#include "fw/utils/Sutil.h"
#include "me/constant/GetClipIndex.h"
#include "me/constant/ItemIdRange.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/ConfigText.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/auction/AuctionItemModel.h"
#include "me/model/vo/map/Model_Gameitem.h"

namespace me::view::panel::auction {

using me::model::vo::PetVo;

std::optional<AuctionGoods> AuctionGoods::of(const me::model::vo::auction::AuctionItemModel& item) {
    const auto& build = me::model::proxy::BuildProxy::getInstance();
    const auto g = build.getGameitemById(item.biddingItemid());
    if (!g) return std::nullopt;
    AuctionGoods out;
    // Looked up by the catalog item's own id, for the frame alone; the pet that decides kind, name
    // and elements is the first of the item's contents.
    const auto own = std::dynamic_pointer_cast<PetVo>(build.getMapItemById(g->id));
    // The category is appended to the skin name: category "3" gives
    // "png.common2.pet_xiangqing_503".
    out.frameSkin = own ? "png.common2.pet_xiangqing_50" + own->category : "png.common.img_paimaidikuang";
    const std::int32_t n = item.biddingItemNum();
    const auto items = g->getItems();
    const auto first = items.empty() ? nullptr : items.front();
    const auto pet = std::dynamic_pointer_cast<PetVo>(first);
    // The kind follows the first content, even for an item that is not single; empty contents
    // leave it at Other.
    if (first && pet)
        out.kind = Kind::Pet;
    else if (first && first->id == "1")
        out.kind = Kind::Gold;
    else if (first && first->id == "3")
        out.kind = Kind::Food;
    else if (first && first->id == "2")
        out.kind = Kind::Diamond;
    if (g->isSingle() && pet) {
        // The listed number times the pets in one item: 2 listed with a count of 3 give "*6".
        // Widening n first keeps the product out of 32-bit arithmetic.
        out.name = pet->name + "*" + std::to_string(static_cast<std::int64_t>(n) * pet->count);
        out.picture = g->picUrl();
        for (const auto& e : pet->elementArr()) {
            if (out.elementFrames.size() >= 2) break;
            const int frame = me::constant::GetClipIndex::getPetAttributeAtClipIndex(e);
            // Elements with a negative frame are skipped and do not use up one of the two places.
            if (frame >= 0) out.elementFrames.push_back(frame);
        }
    } else if (g->isSingle() && first) {
        out.name = fw::utils::Sutil::getChineseNum(static_cast<double>(n) * first->count);
        const char* unit = nullptr;
        const char* file = nullptr;
        if (first->id == "1")
            unit = "金币", file = "gameitem/80003_bag_3.png";
        else if (first->id == "3")
            unit = "食物", file = "gameitem/80013_bag_3.png";
        else if (first->id == "2")
            unit = "钻石", file = "gameitem/80023_bag_3.png";
        else if (first->id == "45101")
            unit = "培育石", file = "stone/45101_cultivate_1.png";
        // Another single resource keeps its bare number as the name and has no picture.
        if (unit) {
            out.name += unit;
            out.picture = URI::picUrl() + file;
        }
    } else {
        // Goods that are not single, or have no first content, go by the catalog name and the
        // listed number, without multiplying by a content count.
        out.name = g->name + "*" + std::to_string(n);
        out.picture = g->picUrl();
    }
    return out;
}

AuctionGoods AuctionGoods::ofPlayer(const me::model::vo::auction::AuctionItemModel& item) {
    using me::constant::ItemIdRange;
    const auto& build = me::model::proxy::BuildProxy::getInstance();
    const std::string id = item.biddingItemid();
    const std::int32_t n = item.biddingItemNum();
    AuctionGoods out;
    out.kind = playerKindOf(item);
    out.frameSkin = "png.common.img_paimaidikuang";
    // The id's range, not the catalog contents, decides whether the goods are drawn as a pet.
    const bool inPetRange = ItemIdRange::isPet(me::model::vo::ConfigText::toInt(id));
    const auto g = id.empty() ? nullptr : build.getGameitemById(id);
    // A pet id the catalog lacks falls through to the plain count below, while its kind stays Pet.
    if (g && inPetRange) {
        out.petPicture = true;
        out.name = g->name + "*" + std::to_string(n);
        out.picture = g->picUrl();
        const auto items = g->getItems();
        const auto pet = items.empty() ? nullptr : std::dynamic_pointer_cast<PetVo>(items.front());
        if (pet) {
            for (const auto& e : pet->elementArr()) {
                if (out.elementFrames.size() >= 2) break;
                const int frame = me::constant::GetClipIndex::getPetAttributeAtClipIndex(e);
                if (frame >= 0) out.elementFrames.push_back(frame);
            }
        } else {
            // Only the element frames are lost here; the listing keeps its name and picture.
            App::log().error("AuctionGoods", "错误的道具id 没有找到这种道具:" + id);
        }
        if (const auto own = build.getDragonById(g->id))
            out.frameSkin = "png.common2.pet_xiangqing_50" + own->category;
        return out;
    }
    // The listed number is already the full amount here, so no catalog count multiplies it as in
    // of().
    out.name = fw::utils::Sutil::getChineseNum(n);
    const char* unit = nullptr;
    const char* file = nullptr;
    if (id == "1")
        unit = "金币", file = "gameitem/80003_bag_3.png";
    else if (id == "3")
        unit = "食物", file = "gameitem/80013_bag_3.png";
    else if (id == "2")
        unit = "钻石", file = "gameitem/80023_bag_3.png";
    else if (id == "45101")
        unit = "培育石", file = "stone/45101_cultivate_1.png";
    if (unit) {
        out.name += unit;
        out.picture = URI::picUrl() + file;
    }
    return out;
}

// The three resource ids are tested before the pet range, so they keep their kind whatever that
// range covers.
AuctionGoods::Kind AuctionGoods::playerKindOf(const me::model::vo::auction::AuctionItemModel& item) {
    const std::string id = item.biddingItemid();
    if (id == "1") return Kind::Gold;
    if (id == "3") return Kind::Food;
    if (id == "2") return Kind::Diamond;
    return me::constant::ItemIdRange::isPet(me::model::vo::ConfigText::toInt(id)) ? Kind::Pet : Kind::Other;
}

bool AuctionGoods::passes(int filter) const {
    return passes(kind, filter);
}

bool AuctionGoods::passes(Kind kind, int filter) {
    switch (filter) {
        case 0:
            return true;
        case 1:
            return kind == Kind::Gold;
        case 2:
            return kind == Kind::Food;
        case 3:
            return kind == Kind::Pet;
        default:
            // An unknown filter lets nothing through, unlike filter 0.
            return false;
    }
}

}  // namespace me::view::panel::auction
