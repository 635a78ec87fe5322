#pragma once
// Pictures and texts of reward contents on the activity pages.

#include <memory>
#include <string>
#include <vector>

#include "me/model/vo/RechargeRewardContentVo.h"

namespace me::model::vo::map {
class MapItem;
}
namespace osvan::core::components {
class Box;
}

namespace me::view::panel::active::activePage {

// The picture of a reward content (under the picture root): the money sacks by id, a pet's
// portrait or egg, a stone's picture, else its catalog item's; empty when there is none.
std::string rewardPictureOf(const me::model::vo::map::MapItem& content);
// Empties the holder and puts a picture of that size in it, centred.
void putPicture(osvan::core::components::Box& holder, const std::string& url, double size);
// The contents of every catalog item a tier names, in order; ids without an item add nothing.
std::vector<std::shared_ptr<me::model::vo::map::MapItem>> tierContents(
    const me::model::vo::RechargeRewardContentVo& tier);
// "金币x50000,钻石x5." for those contents; empty for none.
std::string rewardText(const std::vector<std::shared_ptr<me::model::vo::map::MapItem>>& contents);

}  // namespace me::view::panel::active::activePage
