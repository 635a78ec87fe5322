/*
 * A tier's reward ids are expanded into single contents, and each content is then turned into a
 * picture address and a piece of text. The functions keep no state; the tier list calls them while
 * it draws a cell.
 */
#include "me/view/panel/active/activePage/RewardPicture.h"

#include "URI.h"
#include "me/constant/ItemIdConst.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/StoneVo.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/Image.h"

namespace me::view::panel::active::activePage {

using me::constant::ItemIdConst;
using me::model::vo::map::MapItem;
using osvan::core::components::Component;
using osvan::core::components::Image;

std::string rewardPictureOf(const MapItem& content) {
    // The fixed ids are tested before the types, so these five keep their own pictures whatever
    // class the content has.
    if (content.id == ItemIdConst::YuanBao) return URI::picUrl() + "gameitem/yuanbao1.png";
    if (content.id == ItemIdConst::Gold) return URI::picUrl() + "gameitem/80031_bag_1.png";
    if (content.id == ItemIdConst::Food) return URI::picUrl() + "gameitem/80032_bag_2.png";
    if (content.id == ItemIdConst::Cash) return URI::picUrl() + "gameitem/80033_bag_3.png";
    if (content.id == ItemIdConst::AccelerateBreedStone) return URI::picUrl() + "stone/45101_cultivate_1.png";
    // A pet with at least one star shows its portrait, one with zero stars its egg.
    if (const auto* pet = dynamic_cast<const me::model::vo::PetVo*>(&content))
        return pet->currStar > 0 ? pet->fullLengthPortraitPicUrl() : pet->eggPicUrl();
    if (const auto* stone = dynamic_cast<const me::model::vo::StoneVo*>(&content)) return stone->picUrl();
    // Anything else is looked up by id; an unknown id gives an empty address, which putPicture
    // shows as an empty holder.
    const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(content.id);
    return item ? item->picUrl() : std::string();
}

void putPicture(osvan::core::components::Box& holder, const std::string& url, double size) {
    // The old picture goes first, so repeated drawing doesn't pile up images and an empty address
    // clears the holder.
    holder.removeAllChild();
    if (url.empty()) return;
    auto picture = Component::create<Image>(url);
    picture->setMouseEnabled(false);
    picture->setWidth(size);
    picture->setHeight(size);
    // The picture is centred: a holder 75 wide with size 55 puts it at x = 10.
    picture->setX((holder.width() - size) / 2);
    picture->setY((holder.height() - size) / 2);
    holder.addChild(picture);
}

std::vector<std::shared_ptr<MapItem>> tierContents(const me::model::vo::RechargeRewardContentVo& tier) {
    std::vector<std::shared_ptr<MapItem>> out;
    // Order is kept and repeats are not merged: an id listed twice adds its contents twice, and an
    // unknown id adds none.
    for (const auto& id : tier.reward)
        if (const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(id))
            for (auto& c : item->getItems())
                out.push_back(c);
    return out;
}

std::string rewardText(const std::vector<std::shared_ptr<MapItem>>& contents) {
    std::string text;
    for (const auto& c : contents)
        text += (c->name.empty() && c->id == ItemIdConst::AccelerateBreedStone ? std::string("培育石")
                                                                               : c->name) +
                "x" + std::to_string(c->count) + ",";
    // Each entry ends with a comma, and the last one becomes a full stop: A twice and B once give
    // "Ax2,Bx1.". The test is needed because back() must not be called on an empty string.
    if (!text.empty()) text.back() = '.';
    return text;
}

}  // namespace me::view::panel::active::activePage
