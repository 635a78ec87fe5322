/*
 * Fills and opens one shared popup from a list of prize ids. show stores the ids, gives the list
 * one row per id, starts a collect effect for the ids the catalog knows and then opens the dialog.
 * The list calls renderCell back for its cells, and renderCell finds the id in ids_ by index, not
 * in the row, so ids_ has to be set before the list is filled.
 */
#include "me/view/panel/huodong/UIPanelShowAward.h"

#include "me/view/panel/huodong/LotteryPicture.h"

#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/module/map/effect/RewardCollect.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIPanelStruct.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::huodong {

using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::events::MouseEvent;

std::shared_ptr<UIPanelShowAward> UIPanelShowAward::getInstance() {
    static const auto instance = Component::create<UIPanelShowAward>();
    return instance;
}

// The handler receives the cell as argument 0 and its index as argument 1; a null cell is skipped.
void UIPanelShowAward::initialize() {
    showAwardUI::initialize();
    if (showlist)
        showlist->renderHandler = Handler::make([this](const HandlerArgs& a) {
            if (auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0))
                renderCell(*cell, Handler::arg<int>(a, 1));
        });
}

std::shared_ptr<UIPanelShowAward> UIPanelShowAward::show(const std::vector<std::string>& ids) {
    const auto& popup = getInstance();
    popup->ids_ = ids;
    if (popup->showlist) {
        popup->showlist->stopTween();
        popup->showlist->setArray({});
        platform::data::ValueArray rows;
        for (const auto& id : ids)
            rows.emplace_back(id);
        popup->showlist->setArray(rows);
    }
    // A repeated id starts one effect per occurrence; an id without a catalog item starts none.
    for (const auto& id : ids)
        if (auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(id))
            me::module::map::effect::RewardCollect::showItem(*item);
    // The call is qualified because the static show of this class hides the inherited one.
    popup->MyDialog::show(osvan::core::structure::UIPanelStruct::instance().get(), true);
    return popup;
}

void UIPanelShowAward::renderCell(Box& cell, int index) {
    auto holder = std::dynamic_pointer_cast<Box>(cell.getChildByName("holder"));
    auto name = std::dynamic_pointer_cast<Label>(cell.getChildByName("itemName"));
    // Clearing comes before the early returns, so a reused cell stays blank for an index out of
    // range or an unknown id.
    if (holder) holder->removeAllChild();
    if (name) name->setText("");
    if (index < 0 || static_cast<std::size_t>(index) >= ids_.size()) return;
    const auto item =
        me::model::proxy::BuildProxy::getInstance().getGameitemById(ids_[static_cast<std::size_t>(index)]);
    if (!item) return;
    if (name) name->setText(item->name);
    if (!holder) return;
    const auto contents = item->getItems();
    // Only the first content decides: a pet there is drawn at 0.8, while other items, empty ones
    // included, use 1.0.
    const bool pet = !contents.empty() && dynamic_cast<const me::model::vo::PetVo*>(contents.front().get());
    const double scale = pet ? 0.8 : 1.0;
    LotteryPicture::put(*holder, item->picUrl(), scale);
}

void UIPanelShowAward::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelShowAward::onTap);
}

void UIPanelShowAward::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelShowAward::onTap);
}

void UIPanelShowAward::onTap(MouseEvent&) {
    hide();
}

}  // namespace me::view::panel::huodong
