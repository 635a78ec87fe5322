/*
 * Turns one reward row into an ordered list of item ids and draws them through a list whose cells
 * call back into renderCell(). fillPanel() stores the ids in prizes_ and gives the list an equally
 * long array; each cell then finds its item by index in prizes_. The shared instance reports the
 * close button as an event and leaves the closing to its owner.
 */
#include "me/view/panel/huodong/UIPanelActionItemView.h"

#include "me/view/panel/huodong/LotteryPicture.h"

#include <algorithm>
#include <utility>

#include "me/events/huodong/EventActionItemView.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/TaskProxy.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "me/view/panel/mall/ShopCardParts.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/StarBar.h"
#include "osvan/core/handlers/Handler.h"
#include "platform/data/Json.h"

namespace me::view::panel::huodong {

using osvan::core::components::Box;
using osvan::core::components::Clip;
using osvan::core::components::Component;
using osvan::core::components::Image;
using osvan::core::components::Label;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIPanelActionItemView> UIPanelActionItemView::getInstance() {
    static const auto instance = Component::create<UIPanelActionItemView>();
    return instance;
}

void UIPanelActionItemView::initialize() {
    huodonglipinchakanUI::initialize();
    // Argument 0 is the cell and argument 1 its index; a call without a cell is ignored.
    if (shopItemList)
        shopItemList->renderHandler = Handler::make([this](const HandlerArgs& a) {
            if (auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0))
                renderCell(*cell, Handler::arg<int>(a, 1));
        });
}

std::vector<std::string> UIPanelActionItemView::prizesOf(const std::string& buildRewardId) {
    const auto row = me::model::proxy::TaskProxy::getInstance().getBuildRewardById(buildRewardId);
    if (!row) return {};
    Value content;
    // The content comes as JSON text, and text that fails to parse is treated like a row without
    // prizes.
    try {
        content = platform::data::Json::parse(row->content);
    } catch (const std::exception&) {
        return {};
    }
    if (!content.isObject()) return {};
    std::vector<std::pair<std::string, std::string>> pairs;  // (weight, id), both as text
    for (const auto& id : content.asObject().keys()) {
        const Value& w = content[id];
        // Weights may be stored as strings or as other values, so they are brought to text before
        // they are compared.
        pairs.emplace_back(w.isString() ? w.asString() : w.toString(), id);
    }
    // Pairs compare by weight and then by id, character by character. For
    // {"301":"5","207":"10","115":"5"} the order is 207, 115, 301, since "10" sorts before "5" as
    // text.
    std::sort(pairs.begin(), pairs.end());
    std::vector<std::string> out;
    for (auto& p : pairs)
        out.push_back(std::move(p.second));
    return out;
}

void UIPanelActionItemView::fillPanel(const std::string& buildRewardId) {
    // Must be set before the list gets its rows, because renderCell() reads prizes_ and not the
    // row values.
    prizes_ = prizesOf(buildRewardId);
    if (!shopItemList) return;
    // Any running scroll is stopped and the list emptied and rewound first, so a new row's prizes
    // start from the top.
    shopItemList->stopTween();
    shopItemList->setArray({});
    shopItemList->setStartIndex(0);
    platform::data::ValueArray rows;
    for (const auto& id : prizes_)
        rows.emplace_back(id);
    shopItemList->setArray(rows);
}

void UIPanelActionItemView::renderCell(Box& cell, int index) {
    auto holder = std::dynamic_pointer_cast<Box>(cell.getChildByName("holder"));
    auto name = std::dynamic_pointer_cast<Label>(cell.getChildByName("itemName"));
    auto e1 = std::dynamic_pointer_cast<Clip>(cell.getChildByName("element1"));
    auto e2 = std::dynamic_pointer_cast<Clip>(cell.getChildByName("element2"));
    auto stars =
        std::dynamic_pointer_cast<osvan::core::components::StarBar>(cell.getChildByName("petStarLevel"));
    // Cells are reused for other prizes, so everything a former one may have left is cleared
    // before the early returns; an index past the end or an unknown item then leaves a blank cell.
    if (holder) holder->removeAllChild();
    if (name) name->setText("");
    for (const auto& c : {cell.getChildByName("element1"), cell.getChildByName("element2"),
                          cell.getChildByName("starLevel"), cell.getChildByName("petStarLevel")})
        if (c) c->setVisible(false);
    if (index < 0 || static_cast<std::size_t>(index) >= prizes_.size()) return;
    const auto item =
        me::model::proxy::BuildProxy::getInstance().getGameitemById(prizes_[static_cast<std::size_t>(index)]);
    if (!item) return;
    // Keep this local for the whole method: pet is a bare pointer to an object held by it.
    const auto contents = item->getItems();
    // Only an item that stands for a single thing can be drawn as a pet; a bundle keeps its own
    // picture and name even if a pet comes first in it.
    const auto* pet = item->isSingle() && !contents.empty()
                          ? dynamic_cast<const me::model::vo::PetVo*>(contents.front().get())
                          : nullptr;
    std::string picture = item->picUrl(), text = item->name;
    double scale = 1;
    if (pet) {
        // A pet with stars shows its level and stars before the name, so level 10 with 3 stars
        // reads "10级3星" and then the name. One without stars appears as its egg, under the plain
        // item name.
        if (pet->currStar > 0) {
            text = std::to_string(pet->level) + "级" + std::to_string(pet->currStar) + "星" + item->name;
            scale = 0.9;
            if (stars) {
                stars->setValue(pet->currStar);
                stars->setVisible(true);
            }
        } else {
            picture = pet->eggPicUrl();
            scale = 0.7;
        }
        // Elements are shown for both kinds of pet, starred or egg.
        me::view::panel::mall::ShopCardParts::showElements(pet->elementArr(), e1, e2);
    }
    if (name) name->setText(text);
    // The name is already set here, so a cell without a holder lacks just the picture.
    if (!holder) return;
    LotteryPicture::put(*holder, picture, scale);
}

void UIPanelActionItemView::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPanelActionItemView::onTap);
}

void UIPanelActionItemView::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPanelActionItemView::onTap);
}

void UIPanelActionItemView::onTap(MouseEvent& e) {
    // The touched object may be a part of the button, so its parents are searched up to this
    // panel.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent())
        if (d->name() == "btnClose")
            return runCallbackWith(me::events::huodong::EventActionItemView::close, Value::array());
}

}  // namespace me::view::panel::huodong
