/*
 * Builds the recharge list and turns taps into the callbacks onAmount and onClose. fillPanel picks
 * the amounts by the channel name in NATX_Any::sdkPfName, stores them in payNUMArr_ and gives the
 * list one item per amount. Drawing and tapping a cell both look the amount up in payNUMArr_ by
 * the cell's index, so the array and the list items must keep the same order and length. The list
 * handlers are set once in initialize, while the click listener for the return button is added and
 * removed by registListeners and distroyListeners.
 */
#include "me/view/panel/pay/UIPanelPayMoney.h"

#include "URI.h"
#include "fw/utils/Sutil.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/Player.h"
#include "me/natx/NATX_Any.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/handlers/Handler.h"

namespace me::view::panel::pay {

using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::events::MouseEvent;

namespace {
constexpr double kPicture = 64;
}  // namespace

std::shared_ptr<UIPanelPayMoney> UIPanelPayMoney::getInstance() {
    static const auto instance = Component::create<UIPanelPayMoney>();
    return instance;
}

// One channel has price steps of its own; every other name falls through to the second list.
std::vector<std::int32_t> UIPanelPayMoney::amountsOf(const std::string& channel) {
    if (channel == "kestrinoversea") return {6, 12, 18, 30, 60, 98, 120, 198, 328, 648};
    return {1, 5, 10, 20, 50, 100, 200, 500, 1000, 2000};
}

// Ten yuanbao for one yuan, multiplied in 64 bits so a large amount can't overflow: 648 gives
// "6480元宝".
std::string UIPanelPayMoney::yuanbaoText(std::int32_t yuan) {
    return std::to_string(yuan * 10LL) + "元宝";
}

// Integer division drops the ones, so the steps lie at 30 and 60: 20 gives 2 and the first
// picture, 30 and 50 give 3 and 5 and the second, 60 gives 6 and the third.
std::string UIPanelPayMoney::pictureOf(std::int32_t yuan) {
    const std::int32_t tens = yuan / 10;
    if (tens > 5) return "gameitem/yuanbao3.png";
    if (tens > 2) return "gameitem/yuanbao2.png";
    return "gameitem/yuanbao1.png";
}

void UIPanelPayMoney::initialize() {
    chongzhi1UI::initialize();
    if (!payNumList) return;
    payNumList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        renderCell(Handler::arg<std::shared_ptr<Box>>(a, 0), Handler::arg<int>(a, 1));
    });
    payNumList->mouseHandler = Handler::make([this](const HandlerArgs& a) {
        auto* e = Handler::arg<MouseEvent*>(a, 0);
        // The list reports other mouse events here too; a click alone counts as choosing an
        // amount.
        if (e && e->type() == MouseEvent::CLICK) tapCell(Handler::arg<int>(a, 1));
    });
}

void UIPanelPayMoney::fillPanel() {
    if (ambrelTf) ambrelTf->setVisible(false);
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    if (yuanbaoTf) yuanbaoTf->setText(fw::utils::Sutil::getChineseNum(user ? user->yuanbao : 0));
    // Replaced before the list gets its new items, because renderCell reads the amount from here
    // and not from the item.
    payNUMArr_ = amountsOf(me::natx::NATX_Any::sdkPfName);
    if (!payNumList) return;
    payNumList->stopTween();
    payNumList->setArray({});
    payNumList->scrollTo(0);
    platform::data::ValueArray items;
    for (const auto yuan : payNUMArr_)
        items.emplace_back(static_cast<double>(yuan));
    payNumList->setArray(items);
}

void UIPanelPayMoney::renderCell(const std::shared_ptr<Box>& cell, int index) {
    // An index outside the amounts leaves the cell as it is.
    if (!cell || index < 0 || static_cast<std::size_t>(index) >= payNUMArr_.size()) return;
    const std::int32_t yuan = payNUMArr_[static_cast<std::size_t>(index)];
    if (auto money = std::dynamic_pointer_cast<Label>(cell->getChildByName("moneyTXT")))
        money->setText(std::to_string(yuan));
    if (auto name = std::dynamic_pointer_cast<Label>(cell->getChildByName("itemName")))
        name->setText(yuanbaoText(yuan));
    if (auto holder = std::dynamic_pointer_cast<Box>(cell->getChildByName("holder"))) {
        // A cell can be drawn more than once; without this the pictures would pile up in its
        // holder.
        holder->removeAllChild();
        auto pic = Component::create<Image>(URI::picUrl() + pictureOf(yuan));
        pic->setName(pictureOf(yuan));
        pic->setMouseEnabled(false);
        holder->addChild(pic);
        // Drawn at a fixed size, centred on the holder's bottom edge.
        pic->setWidth(kPicture);
        pic->setHeight(kPicture);
        // In a holder of 100 by 100 the picture lands at x 18 and y 36.
        pic->setX((holder->width() - kPicture) / 2);
        pic->setY(holder->height() - kPicture);
    }
}

void UIPanelPayMoney::tapCell(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= payNUMArr_.size()) return;
    if (onAmount) onAmount(payNUMArr_[static_cast<std::size_t>(index)]);
}

void UIPanelPayMoney::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelPayMoney::onTap);
}

void UIPanelPayMoney::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelPayMoney::onTap);
}

void UIPanelPayMoney::onTap(MouseEvent& e) {
    // Climbs from the tapped object towards the panel, so a tap on something inside returnBtn
    // counts as the button. The panel itself ends the climb.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent())
        if (d->name() == "returnBtn") {
            if (onClose) onClose();
            return;
        }
}

}  // namespace me::view::panel::pay
