/*
 * Runs one shared purchase popup in which the text of the count field is the sole record of how
 * many are wanted. show() refills the popup from the item record. The opening count, the step
 * buttons and typing then go through setCount(), which writes the field and works the price out
 * again from it. Clicks reach one listener on the popup itself, which looks for a named button and
 * passes that name to tapOn(). Buying hands the count to the stored callback and then hides the
 * popup.
 */
#include "me/view/panel/huodong/UIPiliangGoumaidaojuAlert.h"

#include <algorithm>
#include <cctype>

#include "App.h"
#include "me/constant/ConstPayType.h"
#include "me/constant/GetClipIndex.h"
#include "me/model/proxy/BuildProxy.h"
#include "me/model/vo/map/Model_Gameitem.h"
#include "osvan/core/components/Box.h"
#include "osvan/core/components/ButtonBox.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/Label.h"
#include "osvan/core/components/TextInput.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/display/TextField.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::huodong {

using me::constant::ConstPayType;
using osvan::core::components::Component;
using platform::events::MouseEvent;

std::shared_ptr<UIPiliangGoumaidaojuAlert> UIPiliangGoumaidaojuAlert::getInstance() {
    static const auto instance = Component::create<UIPiliangGoumaidaojuAlert>();
    return instance;
}

UIPiliangGoumaidaojuAlert::~UIPiliangGoumaidaojuAlert() {
    App::clearJobsOf(this);
}

std::int32_t UIPiliangGoumaidaojuAlert::readCount(const std::string& text) {
    if (text.empty()) return 1;
    // One character that is not a digit spoils the whole text: "-5" and "3a" both read as 0, which
    // clampCount() then raises to 1. The lambda takes unsigned char because isdigit is undefined
    // for negative values.
    if (!std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); })) return 0;
    // Long digit runs are simply many.
    return text.size() > 9 ? kMost + 1 : static_cast<std::int32_t>(std::stol(text));
}

// The wide parameter lets a caller add first and apply the range afterwards: 95 plus 10 comes out
// as 100, and 5 minus 10 as 1.
std::int32_t UIPiliangGoumaidaojuAlert::clampCount(std::int64_t n) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(n, 1, kMost));
}

std::int32_t UIPiliangGoumaidaojuAlert::count() const {
    return readCount(buyNumInput ? buyNumInput->text() : std::string());
}

std::shared_ptr<UIPiliangGoumaidaojuAlert> UIPiliangGoumaidaojuAlert::show(
    std::int32_t ticket, std::int32_t needbuy, std::function<void(std::int32_t)> ok_callback) {
    const auto& popup = getInstance();
    popup->ticket_ = ticket;
    popup->callback_ = std::move(ok_callback);
    const auto item = me::model::proxy::BuildProxy::getInstance().getGameitemById(std::to_string(ticket));
    if (popup->itemNameTf) popup->itemNameTf->setText(item ? item->name : std::string());
    if (popup->itemDesTf) popup->itemDesTf->setText(item ? item->itemdescribe : std::string());
    if (popup->holder) {
        // The popup is reused, so the last ticket's picture has to go even when the new ticket has
        // no item record.
        popup->holder->removeAllChild();
        if (item) {
            auto picture = Component::create<osvan::core::components::Image>(item->picUrl());
            picture->setWidth(popup->holder->width());
            picture->setHeight(popup->holder->height());
            popup->holder->addChild(picture);
        }
    }
    // Whatever the currency, the price is costPrice times the count; the purchase warns about one it
    // cannot pay in.
    popup->unit_ = item ? item->costPrice() : 0;
    if (popup->payMc && item) {
        const int frame = me::constant::GetClipIndex::GetJinbizhuanshishiwuClipIndex(item->payTypeStr());
        if (frame >= 0) popup->payMc->setIndex(frame);
    }
    // This has to come after unit_ is set, because setCount() multiplies by it; done earlier, the
    // price would be that of the ticket shown before.
    popup->setCount(clampCount(needbuy));
    // The qualified name is needed because the static show() of this class hides the inherited
    // one.
    popup->MyDialog::show(osvan::core::structure::UIAlertStruct::instance().get(), true);
    return popup;
}

void UIPiliangGoumaidaojuAlert::setCount(std::int32_t n) {
    if (buyNumInput) buyNumInput->setText(std::to_string(n));
    refreshPrice();
}

void UIPiliangGoumaidaojuAlert::refreshPrice() {
    // The count is read back from the field, so the text must be written first. A unit price of 30
    // with "4" in the field gives 120; with no field the count is 1.
    price_ = unit_ * count();
    if (priceTf) priceTf->setText(std::to_string(price_));
}

void UIPiliangGoumaidaojuAlert::typed() {
    // The text is kept from before the clamp to tell whether the field was rewritten: "250"
    // becomes "100" and gets selected, while "25" stays and keeps its cursor.
    const std::string before = buyNumInput ? buyNumInput->text() : std::string();
    setCount(clampCount(count()));
    // A count written over what was typed (the "1" of an emptied field) stays selected, so the
    // next key replaces it rather than standing beside it.
    if (buyNumInput && buyNumInput->text() != before) {
        const auto& field = buyNumInput->textField();
        field->setSelection(0, field->length());
    }
}

void UIPiliangGoumaidaojuAlert::tapOn(const std::string& name) {
    const int step = name == "addBtnOne"   ? 1
                     : name == "addBtnTen" ? 10
                     : name == "delBtnOne" ? -1
                     : name == "delBtnTen" ? -10
                                           : 0;
    if (step != 0) return setCount(clampCount(static_cast<std::int64_t>(count()) + step));
    if (name == "buyBtn") {
        // Running a local copy keeps the function alive if it opens this popup again and so
        // replaces callback_.
        auto callback = callback_;
        if (callback) callback(clampCount(count()));
        hide();
    } else if (name == "closeBtn") {
        hide();
    }
}

void UIPiliangGoumaidaojuAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UIPiliangGoumaidaojuAlert::onTap);
    if (buyNumInput)
        buyNumInput->addEventListener(platform::events::Event::CHANGE, this,
                                      &UIPiliangGoumaidaojuAlert::onInput);
}

void UIPiliangGoumaidaojuAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UIPiliangGoumaidaojuAlert::onTap);
    if (buyNumInput)
        buyNumInput->removeEventListener(platform::events::Event::CHANGE, this,
                                         &UIPiliangGoumaidaojuAlert::onInput);
}

void UIPiliangGoumaidaojuAlert::onInput(platform::events::Event&) {
    typed();
}

void UIPiliangGoumaidaojuAlert::onTap(MouseEvent& e) {
    // A click may land on something inside a button, so the search climbs from the target towards
    // the popup and takes the first known name.
    for (auto* d = dynamic_cast<platform::display::DisplayObject*>(e.target()); d && d != this;
         d = d->parent()) {
        const std::string& n = d->name();
        if (n == "addBtnOne" || n == "addBtnTen" || n == "delBtnOne" || n == "delBtnTen" || n == "buyBtn" ||
            n == "closeBtn")
            return tapOn(n);
    }
}

}  // namespace me::view::panel::huodong
