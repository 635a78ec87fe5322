/*
 * Lists the prizes of an egg draw in one shared popup and reports back when it is closed. show
 * stores the callback and the ids, sets one or two columns, fills and centres the list, and then
 * opens the dialog. renderCell reads the ids from prizes_ by index, so prizes_ must be set before
 * the list is filled. A click leads through close, which hides the popup and then runs the
 * callback.
 */
#include "me/view/panel/huodong/UIPetEggLotteryResultAlert.h"

#include <algorithm>

#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/view/panel/huodong/LotteryPicture.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::huodong {

using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::events::MouseEvent;

std::shared_ptr<UIPetEggLotteryResultAlert> UIPetEggLotteryResultAlert::getInstance() {
    static const auto instance = Component::create<UIPetEggLotteryResultAlert>();
    return instance;
}

// The handler takes the cell and its index from arguments 0 and 1 and skips a null cell.
void UIPetEggLotteryResultAlert::initialize() {
    shoudanChoujiangJieguoUI::initialize();
    if (resultList)
        resultList->renderHandler = Handler::make([this](const HandlerArgs& a) {
            if (auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0))
                renderCell(*cell, Handler::arg<int>(a, 1));
        });
}

std::shared_ptr<UIPetEggLotteryResultAlert> UIPetEggLotteryResultAlert::show(
    const std::vector<std::string>& itemIds, std::function<void()> callback, bool modal,
    platform::display::DisplayObjectContainer* parent) {
    const auto& p = getInstance();
    p->callback_ = std::move(callback);
    if (p->moveEffectBox) p->moveEffectBox->setVisible(false);
    p->prizes_ = itemIds;
    if (p->resultList) {
        // One prize, or none, uses a single column; two or more use two columns.
        const int columns = itemIds.size() > 1 ? 2 : 1;
        p->resultList->setRepeatX(columns);
        p->resultList->stopTween();
        p->resultList->setArray({});
        p->resultList->setStartIndex(0);
        platform::data::ValueArray rows;
        for (const auto& id : itemIds)
            rows.emplace_back(id);
        p->resultList->setArray(rows);
        // The cells' width with their gaps, centred on the popup.
        const double cellW = p->resultList->cells().empty() ? 136 : p->resultList->cells().front()->width();
        const double shown = columns * (cellW + p->resultList->spaceX()) - p->resultList->spaceX();
        const double left = p->contentBox ? p->contentBox->x() : 0;
        // For two cells 136 wide with a gap of 10, shown is 282. In a popup 600 wide whose
        // contentBox starts at 50, x becomes 159 - 50 = 109. The lower bound of 0 keeps a wide
        // list from starting left of the box.
        p->resultList->setX(std::max(0.0, (p->width() - shown) / 2 - left));
    }
    p->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(), modal);
    return p;
}

void UIPetEggLotteryResultAlert::renderCell(Box& cell, int index) {
    auto holder = std::dynamic_pointer_cast<Box>(cell.getChildByName("holder"));
    auto name = std::dynamic_pointer_cast<Label>(cell.getChildByName("itemName"));
    // Emptied before the early returns, so a reused cell shows no earlier prize when its index or
    // id gives no item.
    if (holder) holder->removeAllChild();
    if (name) name->setText("");
    if (index < 0 || static_cast<std::size_t>(index) >= prizes_.size()) return;
    const auto item =
        me::model::proxy::BuildProxy::getInstance().getGameitemById(prizes_[static_cast<std::size_t>(index)]);
    if (!item) return;
    if (name) name->setText(item->name);
    const auto contents = item->getItems();
    // The pointer refers to an object held through contents, so contents must stay alive until the
    // picture is placed.
    const auto* pet =
        contents.empty() ? nullptr : dynamic_cast<const me::model::vo::PetVo*>(contents.front().get());
    // An item whose first content is a pet shows its egg picture at 0.7 instead of the item's own
    // picture at full scale.
    if (holder) LotteryPicture::put(*holder, pet ? pet->eggPicUrl() : item->picUrl(), pet ? 0.7 : 1);
}

void UIPetEggLotteryResultAlert::close() {
    // A second click after hiding ends here, so the callback does not run again for the same
    // showing.
    if (!isShown()) return;
    hide();
    // Runs after hide, so a callback that opens this popup again is not undone by it. The copy
    // keeps the function alive while show replaces callback_.
    if (const auto callback = callback_) callback();
}

void UIPetEggLotteryResultAlert::onTap(MouseEvent&) {
    close();
}

void UIPetEggLotteryResultAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPetEggLotteryResultAlert::onTap);
}

void UIPetEggLotteryResultAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPetEggLotteryResultAlert::onTap);
}

}  // namespace me::view::panel::huodong
