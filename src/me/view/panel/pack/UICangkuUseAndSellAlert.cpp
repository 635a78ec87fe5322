/*
 * Runs one shared dialog for choosing a count. show() stores the mode, item and callback first,
 * because fill() reads them to redraw the widgets and reset the range. Taps reach press() by
 * button name, and its step buttons go through setCount(), which keeps count_ between 1 and max_.
 * Since the instance is shared, a second show() replaces the pending item and callback without
 * calling the old one.
 */
#include "me/view/panel/pack/UICangkuUseAndSellAlert.h"

#include <utility>

#include "me/model/vo/PetVo.h"
#include "me/model/vo/SegmentVo.h"
#include "me/model/vo/StoneVo.h"
#include "me/view/panel/pack/TappedButton.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/events/MouseEvent.h"

namespace me::view::panel::pack {

using me::model::vo::PetVo;
using me::model::vo::SegmentVo;
using me::model::vo::StoneVo;
using platform::events::MouseEvent;

std::shared_ptr<UICangkuUseAndSellAlert> UICangkuUseAndSellAlert::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UICangkuUseAndSellAlert>();
    return instance;
}

std::shared_ptr<UICangkuUseAndSellAlert> UICangkuUseAndSellAlert::show(
    const std::string& mode, std::shared_ptr<me::model::vo::map::MapItem> item, Callback callback, bool modal,
    platform::display::DisplayObjectContainer* parent) {
    // Checked before the shared instance is touched, so a call without an item leaves a dialog
    // already open as it was.
    if (!item) return nullptr;
    auto d = getInstance();
    d->mode_ = mode;
    d->item_ = std::move(item);
    d->callback_ = std::move(callback);
    d->fill();
    d->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(), modal, 0.5);
    return d;
}

void UICangkuUseAndSellAlert::fill() {
    std::string picture, info;
    if (const auto* pet = dynamic_cast<const PetVo*>(item_.get())) {
        picture = pet->level == 0 ? pet->eggPicUrl() : pet->itemPicUrl();
        info = pet->dragoninfo;
    } else if (const auto* stone = dynamic_cast<const StoneVo*>(item_.get())) {
        picture = stone->picUrl();
        info = stone->tag;
    } else if (const auto* seg = dynamic_cast<const SegmentVo*>(item_.get())) {
        picture = seg->picUrl();
        info = seg->description;
    }
    if (itembg) {
        // The picture is built and sized on the first fill; later fills swap its skin, so pictures
        // never pile up in itembg.
        if (!picture_) {
            picture_ = osvan::core::components::Component::create<osvan::core::components::Image>(picture);
            picture_->setWidth(50);
            picture_->setHeight(50);
            itembg->addChild(picture_);
        } else {
            picture_->setSkin(picture);
        }
    }
    if (nameText) nameText->setText(item_->name);
    if (cuntsText) cuntsText->setText(std::to_string(item_->count));
    if (itemInfo) itemInfo->setText(info);
    // A held count of 0 still gives the range 1..1, so count_ = 1 stays valid.
    max_ = item_->count < 1 ? 1 : item_->count;
    count_ = 1;
    if (seclectNum) seclectNum->setText("1");
    const bool sell = mode_ == "sell";
    if (sellBtn) sellBtn->setVisible(sell);
    if (useBtn) useBtn->setVisible(!sell);
}

void UICangkuUseAndSellAlert::setCount(std::int32_t count) {
    // Rejects rather than clamps: with max_ 5 and count_ 5, a step to 6 leaves both the count and
    // its text at 5.
    if (count < 1 || count > max_) return;
    count_ = count;
    if (seclectNum) seclectNum->setText(std::to_string(count_));
}

void UICangkuUseAndSellAlert::press(const std::string& button) {
    if (button == "jiaBtn") {
        setCount(count_ + 1);
    } else if (button == "jianBtn") {
        setCount(count_ - 1);
    } else if (button == "minBtn") {
        setCount(1);
    } else if (button == "maxBtn") {
        setCount(max_);
    } else if (button == "useBtn" || button == "sellBtn") {
        // The callback is moved out and the count copied before closing, so a callback that calls
        // show() again can install a new callback and reset count_ without disturbing this answer.
        auto cb = std::move(callback_);
        callback_ = nullptr;
        const std::int32_t count = count_;
        hide();
        if (cb) cb(count);
    } else if (button == "cancelBtn") {
        callback_ = nullptr;
        hide();
    }
}

void UICangkuUseAndSellAlert::registListeners() {
    addEventListener(MouseEvent::CLICK, this, &UICangkuUseAndSellAlert::onTap);
}

void UICangkuUseAndSellAlert::distroyListeners() {
    removeEventListener(MouseEvent::CLICK, this, &UICangkuUseAndSellAlert::onTap);
}

void UICangkuUseAndSellAlert::onTap(MouseEvent& e) {
    const std::string button =
        tappedButton(e, this, {"jiaBtn", "jianBtn", "minBtn", "maxBtn", "useBtn", "sellBtn", "cancelBtn"});
    if (!button.empty()) press(button);
}

}  // namespace me::view::panel::pack
