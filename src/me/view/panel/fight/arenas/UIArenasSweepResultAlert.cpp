/*
 * Parses a fight reward from a reply, adds it to the local player and draws it into a result box.
 * The drawing in fillRewardBox serves both the sweep alert and the battle result. The alert itself
 * only parses and draws: show leaves the reply in a callback, which passes it to initWinBox.
 * Applying the reward is a separate step that this alert does not take.
 */
#include "me/view/panel/fight/arenas/UIArenasSweepResultAlert.h"

#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/UserProxy.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/List.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIAlertStruct.h"

namespace me::view::panel::fight::arenas {

using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::components::Label;
using osvan::core::components::List;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

// A value that is not an object gives an empty reward, and a missing field stays 0. Item ids are
// converted to strings, and an id listed twice is kept twice.
ArenaReward ArenaReward::of(const Value& reward) {
    ArenaReward r;
    if (!reward.isObject()) return r;
    if (reward.has("cash")) r.cash = reward["cash"].toInt();
    if (reward.has("gold")) r.gold = reward["gold"].toInt();
    if (reward.has("exp")) r.exp = reward["exp"].toInt();
    const Value& items = reward["items"];
    if (items.isArray())
        for (const Value& id : items.asArray())
            r.items.push_back(id.toString());
    return r;
}

// Each call adds the full amounts again, so a reward must be applied once. An id the catalog does
// not know is skipped without stopping the rest, and a repeated id stores an item for each entry.
void ArenaReward::apply() const {
    auto& users = me::model::proxy::UserProxy::getInstance();
    users.changeUserInfo("c", static_cast<double>(cash));
    users.changeUserInfo("g", static_cast<double>(gold));
    users.changeUserInfo("x", static_cast<double>(exp));
    for (const auto& id : items)
        if (auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(id))
            users.putGameItemInStore(item);
}

namespace {

// Fills a reward row and list of a result box; shared by the sweep alert and the battle result.
void renderItems(const std::shared_ptr<List>& list, std::shared_ptr<std::vector<std::string>> ids,
                 double size) {
    if (!list) return;
    list->stopTween();
    // The handler outlives this call inside the list, so it shares ownership of the ids instead of
    // referring to a local.
    list->renderHandler = Handler::make([ids, size](const HandlerArgs& a) {
        auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        const int index = Handler::arg<int>(a, 1);
        // A cell whose index has no id is left as it is.
        if (!cell || index < 0 || static_cast<std::size_t>(index) >= ids->size()) return;
        // The number is hidden because there is one cell per id: two equal items take two cells,
        // not one cell with a count.
        if (auto num = cell->getChildByName("num")) num->setVisible(false);
        auto holder = std::dynamic_pointer_cast<Box>(cell->getChildByName("holder"));
        if (!holder) return;
        // A cell can be drawn again for another index, so the old picture goes first. An unknown
        // item then leaves the holder empty.
        holder->removeAllChild();
        const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(
            (*ids)[static_cast<std::size_t>(index)]);
        if (!item) return;
        auto pic = Component::create<osvan::core::components::Image>(item->picUrl());
        pic->setMouseEnabled(false);
        // A size of 0 keeps the picture's own size; the sweep alert asks for 50.
        if (size > 0) {
            pic->setWidth(size);
            pic->setHeight(size);
        }
        pic->setCenterX(0);
        pic->setCenterY(0);
        holder->addChild(pic);
    });
    platform::data::ValueArray values;
    for (const auto& id : *ids)
        values.emplace_back(id);
    // The handler is set before the data, so cells drawn for the new array read the new ids.
    list->setArray({});
    list->setArray(values);
}

}  // namespace

// Shows one of the two rows and fills that one alone. Every child is looked up by name and skipped
// if absent, so layouts may leave out a label, a row or the list.
void fillRewardBox(Box& box, const ArenaReward& r, bool cashRow, double pictureSize) {
    auto row1 = std::dynamic_pointer_cast<Box>(box.getChildByName("item1"));
    auto row2 = std::dynamic_pointer_cast<Box>(box.getChildByName("item2"));
    if (row1) row1->setVisible(cashRow);
    if (row2) row2->setVisible(!cashRow);
    if (auto row = cashRow ? row1 : row2) {
        if (auto l = std::dynamic_pointer_cast<Label>(row->getChildByName("txtCash")))
            l->setText(std::to_string(r.cash));
        if (auto l = std::dynamic_pointer_cast<Label>(row->getChildByName("txtGold")))
            l->setText(std::to_string(r.gold));
        if (auto l = std::dynamic_pointer_cast<Label>(row->getChildByName("txtExp")))
            l->setText(std::to_string(r.exp));
    }
    // The ids are copied, so the list does not depend on how long the reward lives.
    renderItems(std::dynamic_pointer_cast<List>(box.getChildByName("rewardsList")),
                std::make_shared<std::vector<std::string>>(r.items), pictureSize);
}

std::shared_ptr<UIArenasSweepResultAlert> UIArenasSweepResultAlert::getInstance() {
    static const auto instance = Component::create<UIArenasSweepResultAlert>();
    return instance;
}

void UIArenasSweepResultAlert::show(const Value& reply, bool modal,
                                    platform::display::DisplayObjectContainer* parent) {
    const auto& a = getInstance();
    // The alert stores this callback itself, so a strong pointer in it would make the alert own
    // itself.
    std::weak_ptr<UIArenasSweepResultAlert> weak = a;
    a->showCallback = [weak, reply] {
        if (auto self = weak.lock()) self->initWinBox(reply);
    };
    // The qualified name is needed because the static show of this class hides the inherited one.
    // Without a parent the shared alert layer is used.
    a->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(), modal);
}

// Parses the reply again on its own and replaces the reward kept from the last sweep. The fixed
// false selects the "item2" row.
void UIArenasSweepResultAlert::initWinBox(const Value& reply) {
    reward_ = ArenaReward::of(reply["reward"]);
    if (winRewardBox) fillRewardBox(*winRewardBox, reward_, false, 50);
}

void UIArenasSweepResultAlert::press(const std::string& control) {
    if (control == "returnBtn") hide();
}

void UIArenasSweepResultAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIArenasSweepResultAlert::onTap);
}

void UIArenasSweepResultAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIArenasSweepResultAlert::onTap);
}

void UIArenasSweepResultAlert::onTap(MouseEvent& e) {
    // The search goes up from the hit object, so a tap on something inside the button also closes
    // the alert.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent())
        if (d->name() == "returnBtn") {
            press("returnBtn");
            return;
        }
}

}  // namespace me::view::panel::fight::arenas
