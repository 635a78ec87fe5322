/*
 * Fills one shared panel with the contents of a gift item and turns taps on it into callback
 * events. fillPanel loads the items into contents_, then gives the list plain positions as rows;
 * the list's render handler passes each position to renderCell, which looks it up in contents_ and
 * asks shownOf for the name and picture. The same call picks which button or stamp shows. Since
 * the instance outlives a single showing, fillPanel has to run again whenever the gift or the
 * player's state may have changed.
 */
#include "me/view/panel/huodong/UIPanelFristRechargeAction.h"

#include <algorithm>

#include "URI.h"
#include "me/constant/ItemIdConst.h"
#include "me/events/huodong/EventFristRechargeAction.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/GameProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "me/model/vo/GlobalParams.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/Player.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/handlers/Handler.h"

namespace me::view::panel::huodong {

using E = me::events::huodong::EventFristRechargeAction;
using me::constant::ItemIdConst;
using me::model::vo::map::MapItem;
using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

namespace {
// Upper limit for columnsFor: a gift with more contents than this gets no further columns.
constexpr int kMostColumns = 5;
// The breed stone keeps the size it is drawn at.
constexpr double kStoneSize = 56;
}  // namespace

std::shared_ptr<UIPanelFristRechargeAction> UIPanelFristRechargeAction::getInstance() {
    static const auto instance = Component::create<UIPanelFristRechargeAction>();
    return instance;
}

// The pet test comes first because a pet is recognised by its type, not its id; it shows its name
// without a count and takes its picture from the item table, or none if the id is not found there.
// The four known ids get a word, a star and the count, so 50 of Cash reads "钻石*50". Anything else
// returns an empty name and picture, which renderCell leaves blank.
UIPanelFristRechargeAction::Shown UIPanelFristRechargeAction::shownOf(const MapItem& content) {
    const std::string count = std::to_string(content.count);
    if (dynamic_cast<const me::model::vo::PetVo*>(&content)) {
        const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(content.id);
        return {content.name, item ? item->picUrl() : std::string(), 70};
    }
    if (content.id == ItemIdConst::Cash)
        return {"钻石*" + count, URI::picUrl() + "gameitem/80021_bag_5.png", 70};
    if (content.id == ItemIdConst::Food)
        return {"食物*" + count, URI::picUrl() + "gameitem/80011_bag_1.png", 70};
    if (content.id == ItemIdConst::Gold)
        return {"金币*" + count, URI::picUrl() + "gameitem/80001_bag_1.png", 70};
    if (content.id == ItemIdConst::AccelerateBreedStone)
        return {"培育石*" + count, URI::picUrl() + "stone/45101_cultivate_1.png", kStoneSize};
    return {};
}

// Clamps to 1..5, so 0 contents give 1 column, 3 give 3 and 8 give 5. The lower bound keeps the
// column count from being zero for an empty gift.
int UIPanelFristRechargeAction::columnsFor(std::size_t contents) {
    return static_cast<int>(std::clamp<std::size_t>(contents, 1, kMostColumns));
}

void UIPanelFristRechargeAction::initialize() {
    shoufulibaoUI::initialize();
    if (!rewardList) return;
    // The handler captures a plain this, which holds because the panel is a static instance.
    // Argument 0 is the cell and argument 1 its position in the list.
    rewardList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        if (auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0)) renderCell(*cell, Handler::arg<int>(a, 1));
    });
}

void UIPanelFristRechargeAction::fillPanel() {
    const auto& id = me::model::proxy::GameProxy::getInstance().params().FirstPay_ItemId;
    const auto gift = me::model::proxy::BuildProxy::getInstance().getGameitemById(id);
    // Replaced before the list is touched, since renderCell reads contents_ by position. An
    // unknown gift id yields an empty vector and thus an empty list.
    contents_ = gift ? gift->getItems() : std::vector<std::shared_ptr<MapItem>>{};
    if (rewardList) {
        rewardList->stopTween();
        rewardList->setArray({});
        rewardList->setRepeatX(columnsFor(contents_.size()));
        rewardList->setStartIndex(0);
        platform::data::ValueArray rows;
        for (std::size_t i = 0; i < contents_.size(); ++i)
            rows.emplace_back(static_cast<double>(i));
        rewardList->setArray(rows);
    }
    const auto& user = me::model::proxy::UserProxy::getInstance().user();
    // Without a user the state counts as 2, so neither button shows. A value outside 0..2 hides
    // all three controls.
    const std::int32_t state = user ? user->myFirstPayGiftState : 2;
    if (payBtn) payBtn->setVisible(state == 0);
    if (canGetBtn) canGetBtn->setVisible(state == 1);
    if (yilingquImg) yilingquImg->setVisible(state == 2);
}

void UIPanelFristRechargeAction::renderCell(Box& cell, int index) {
    auto holder = std::dynamic_pointer_cast<Box>(cell.getChildByName("holder"));
    auto name = std::dynamic_pointer_cast<Label>(cell.getChildByName("nameTXT"));
    // Clearing comes before the range check, so a cell with no content behind it ends up blank
    // instead of keeping an earlier name and picture.
    if (holder) holder->removeAllChild();
    if (name) name->setText("");
    if (index < 0 || static_cast<std::size_t>(index) >= contents_.size()) return;
    const Shown s = shownOf(*contents_[static_cast<std::size_t>(index)]);
    if (name) name->setText(s.name);
    if (!holder || s.picture.empty()) return;
    auto picture = Component::create<Image>(s.picture);
    picture->setMouseEnabled(false);
    if (s.size > 0) {
        picture->setWidth(s.size);
        picture->setHeight(s.size);
    }
    // Centres the picture in the holder: with a holder 90 wide and a size of 70, x becomes (90 -
    // 70) / 2 = 10.
    const double w = s.size > 0 ? s.size : picture->width();
    const double h = s.size > 0 ? s.size : picture->height();
    picture->setX((holder->width() - w) / 2);
    picture->setY((holder->height() - h) / 2);
    holder->addChild(picture);
}

void UIPanelFristRechargeAction::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelFristRechargeAction::onTap);
}

// Has to name the same event and method as registListeners, or the click listener would stay
// attached.
void UIPanelFristRechargeAction::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelFristRechargeAction::onTap);
}

void UIPanelFristRechargeAction::onTap(MouseEvent& e) {
    // Climbs from the object hit towards the panel, so a tap on a button's inner label or image
    // still finds the button by name. The first match sends its event and ends the walk; a target
    // that is no display object skips the loop.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent()) {
        const std::string& n = d->name();
        if (n == "closeBtn") return runCallbackWith(E::close, Value::array());
        if (n == "canGetBtn") return runCallbackWith(E::getReward, Value::array());
        if (n == "payBtn") return runCallbackWith(E::pay, Value::array());
    }
}

}  // namespace me::view::panel::huodong
