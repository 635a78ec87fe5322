/*
 * Offers the exchange rows as a list and returns one choice through a callback. show() copies the
 * proxy's rows into rows_ and gives the list bare positions; listRender() and choose() turn a
 * position back into a row, so rows_ must stay in step with the list. A choice or the close button
 * drops the callback, so one show() yields at most one answer.
 */
#include "me/view/panel/pack/UIExchangePreciousPetAlert.h"

#include "me/model/proxy/BuildProxy.h"
#include "me/model/proxy/PreciousZumbraProxy.h"
#include "me/model/vo/PetVo.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/handlers/Handler.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::pack {

using osvan::core::components::Box;
using osvan::core::components::Component;
using osvan::core::handlers::Handler;
using osvan::core::handlers::HandlerArgs;
using platform::data::Value;
using platform::events::MouseEvent;

std::shared_ptr<UIExchangePreciousPetAlert> UIExchangePreciousPetAlert::getInstance() {
    static const auto instance = Component::create<UIExchangePreciousPetAlert>();
    return instance;
}

std::shared_ptr<UIExchangePreciousPetAlert> UIExchangePreciousPetAlert::show(
    Callback callback, bool modal, platform::display::DisplayObjectContainer* parent) {
    auto d = getInstance();
    d->callback_ = std::move(callback);
    d->rows_.clear();
    for (const auto& row : me::model::proxy::PreciousZumbraProxy::getInstance().preciousZumbraArr()) {
        // Null rows are skipped, which makes a position an index into rows_ and not into the
        // proxy's table: if entry 1 of 3 is null, entry 2 gets position 1.
        if (!row) continue;
        Value v = Value::object();
        v["id"] = row->id;
        v["petid"] = row->petid;
        v["name"] = row->name;
        d->rows_.push_back(std::move(v));
    }
    d->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(), modal, 0.5);
    if (d->petList) {
        platform::data::ValueArray items;
        for (std::size_t i = 0; i < d->rows_.size(); ++i)
            items.emplace_back(static_cast<double>(i));
        // The list is emptied and returned to the top before the new positions go in, so the
        // shared picker does not reopen at the scroll offset of its last use.
        d->petList->setArray({});
        d->petList->scrollTo(0);
        d->petList->setArray(items);
    }
    return d;
}

void UIExchangePreciousPetAlert::initialize() {
    duihuanzhenshouUI::initialize();
    if (!petList) return;
    petList->renderHandler = Handler::make([this](const HandlerArgs& a) {
        const auto cell = Handler::arg<std::shared_ptr<Box>>(a, 0);
        if (cell) listRender(*cell, Handler::arg<int>(a, 1));
    });
    petList->mouseHandler = Handler::make([this](const HandlerArgs& a) {
        auto* e = Handler::arg<MouseEvent*>(a, 0);
        // Other mouse event types reach this handler too; without the type test they would also
        // choose a row.
        if (e && e->type() == MouseEvent::CLICK) choose(Handler::arg<int>(a, 1));
    });
}

void UIExchangePreciousPetAlert::listRender(Box& cell, std::int32_t position) {
    // A position with no row behind it hides its cell. Cells are reused, so the normal path has to
    // turn visibility back on.
    if (position < 0 || static_cast<std::size_t>(position) >= rows_.size()) {
        cell.setVisible(false);
        return;
    }
    cell.setVisible(true);
    const Value& row = rows_[static_cast<std::size_t>(position)];
    if (auto name = std::dynamic_pointer_cast<osvan::core::components::Label>(cell.getChildByName("txtName")))
        name->setText(row["name"].toString());
    auto holder = std::dynamic_pointer_cast<Box>(cell.getChildByName("holder"));
    if (!holder) return;
    // Clears the picture left by the row this cell showed before, also when the new row's pet is
    // not found.
    holder->removeAllChild();
    if (const auto pet = me::model::proxy::BuildProxy::getInstance().getDragonById(row["petid"].toString())) {
        auto picture = Component::create<osvan::core::components::Image>(pet->eggPicUrl());
        picture->setWidth(holder->width());
        picture->setHeight(holder->height());
        picture->setMouseEnabled(false);
        holder->addChild(picture);
    }
}

void UIExchangePreciousPetAlert::choose(std::int32_t position) {
    if (position < 0 || static_cast<std::size_t>(position) >= rows_.size()) return;
    // A copy, not a reference: the callback may call show() again, which clears rows_ while the
    // row is still in use.
    const Value row = rows_[static_cast<std::size_t>(position)];
    // Emptying callback_ before the call means a callback installed by a nested show() is not
    // wiped afterwards.
    auto callback = std::move(callback_);
    callback_ = nullptr;
    hide();
    if (callback) callback(row);
}

void UIExchangePreciousPetAlert::registListeners() {
    if (closeBtn) closeBtn->addEventListener(MouseEvent::CLICK, this, &UIExchangePreciousPetAlert::onClose);
}

void UIExchangePreciousPetAlert::distroyListeners() {
    if (closeBtn)
        closeBtn->removeEventListener(MouseEvent::CLICK, this, &UIExchangePreciousPetAlert::onClose);
}

void UIExchangePreciousPetAlert::onClose(MouseEvent&) {
    callback_ = nullptr;
    hide();
}

}  // namespace me::view::panel::pack
