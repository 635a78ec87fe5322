/*
 * Paints the cells of a level rewards list and hands over a claimed reward. The list's items are
 * bare row indices; the owner's render handler turns each index into a row and a state and passes
 * them to fill. Rewards are resolved by catalog id both when drawn and when credited.
 */
#include "me/view/panel/huodong/LevelRewardRows.h"

#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/module/map/effect/RewardCollect.h"
#include "me/view/panel/alert/useAlert/UIInfoMsgAlert.h"
#include "me/view/panel/huodong/LotteryPicture.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/components/NumberClip.h"

namespace me::view::panel::huodong {

using osvan::core::components::Box;
using osvan::core::components::Label;

void LevelRewardRows::fill(Box& cell, const LevelRewardRow& row,
                           const me::model::proxy::LevelRewardState& state) {
    // May be null for an unknown id; the cell then shows an empty name and no picture, while the
    // level and buttons are still set.
    const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(row.itemid);
    if (auto n = std::dynamic_pointer_cast<osvan::core::components::NumberClip>(cell.getChildByName("lvTf")))
        n->setLabels(std::to_string(row.id));
    if (auto l = std::dynamic_pointer_cast<Label>(cell.getChildByName("contentTf")))
        l->setText(item ? item->name : std::string());
    if (auto thumb = std::dynamic_pointer_cast<Box>(cell.getChildByName("thumb"))) {
        // Cells are filled again on each refresh, so without this the pictures would pile up.
        thumb->removeAllChild();
        if (item) LotteryPicture::put(*thumb, item->picUrl());
    }
    if (auto b = cell.getChildByName("canGetBtn")) b->setVisible(state.canGet);
    if (auto b = std::dynamic_pointer_cast<osvan::core::components::Component>(
            cell.getChildByName("notCanGetBtn"))) {
        b->setVisible(state.notCanGet);
        // While visible, this button is also disabled: it only marks a level that can't be
        // claimed.
        b->setDisabled(state.notCanGet);
    }
    if (auto m = cell.getChildByName("getedTf")) m->setVisible(state.taken);
}

void LevelRewardRows::show(osvan::core::components::List& list, std::size_t rows) {
    list.stopTween();
    platform::data::ValueArray items;
    // Capped at ten: 14 rows give items 0 to 9.
    for (std::size_t i = 0; i < rows && i < LvRewardNumPerPage; ++i)
        items.emplace_back(static_cast<std::int32_t>(i));
    list.startOver(items);
}

void LevelRewardRows::credit(const std::string& itemid, const std::string& before, const std::string& after) {
    const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(itemid);
    // Leaves before the store, the effect and the toast, so an unknown id changes nothing.
    if (!item) return;
    me::model::proxy::UserProxy::getInstance().putGameItemInStore(item);
    me::module::map::effect::RewardCollect::showItem(*item);
    me::view::panel::alert::useAlert::UIInfoMsgAlert::show(before + item->name + after);
}

}  // namespace me::view::panel::huodong
