/*
 * Fills the dialog from a pet and passes its button taps on as events. The pet and building are
 * kept for whoever handles those events, since the events themselves carry an empty array. The
 * animated figure belongs to the dialog: it is replaced on each fill with a pet and disposed of
 * when the dialog hides.
 */
#include "me/view/panel/map/UIHatchOverMap.h"

#include "fw/utils/PositionUtil.h"
#include "me/constant/GetClipIndex.h"
#include "me/events/map/EventEggCompletePanel.h"
#include "me/model/vo/PetVo.h"
#include "me/model/vo/map/GameMapItem.h"
#include "me/module/map/pet/DragonMove.h"
#include "me/view/panel/novice/UINovice.h"

namespace me::view::panel::map {

using me::events::map::EventEggCompletePanel;
using me::module::map::pet::DragonMove;
using me::view::panel::novice::UINovice;
using platform::events::MouseEvent;

std::shared_ptr<UIHatchOverMap> UIHatchOverMap::getInstance() {
    static const auto instance = osvan::core::components::Component::create<UIHatchOverMap>();
    return instance;
}

// Without a pet both values are still stored, but the widgets are not touched.
void UIHatchOverMap::fillPanel(const Pet& pet, const Building& building) {
    pet_ = pet;
    building_ = building;
    if (!pet) return;
    if (popupTitle) popupTitle->setText(pet->name);
    if (lblBody) lblBody->setText("你想怎么处置这只" + pet->name + "呢？");
    const std::shared_ptr<osvan::core::components::Clip> icons[] = {element1, element2};
    for (const auto& icon : icons)
        if (icon) icon->setVisible(false);
    // Counts the icons used, not the elements read. An element without a frame takes no icon:
    // frames 3, -1 and 5 put 3 on element1 and 5 on element2. Once both icons are used, further
    // elements are dropped.
    std::size_t next = 0;
    for (const auto& element : pet->elementArr()) {
        if (next >= std::size(icons)) break;
        const int frame = me::constant::GetClipIndex::getPetAttributeAtClipIndex(element);
        if (frame < 0) continue;
        if (const auto& icon = icons[next]) {
            icon->setFrame(frame);
            icon->setVisible(true);
        }
        ++next;
    }
    // The old figure goes before the thumb check, so without a thumb there is no figure at all.
    clearThumb();
    if (!thumb) return;
    figure_ = std::make_shared<DragonMove>(pet->getSwfUrlByCls(1), pet->getSwfClassStrByCls(1),
                                           DragonMove::STATE_STAND);
    figure_->start();
    thumb->addChild(figure_);
    figure_->fitToFrame(thumb.get());
}

std::vector<int> UIHatchOverMap::shownElementFrames() const {
    std::vector<int> out;
    for (const auto& icon : {element1, element2})
        if (icon && icon->visible()) out.push_back(icon->frame());
    return out;
}

void UIHatchOverMap::clearThumb() {
    // dispose must run before the reset, while figure_ still points to the figure.
    if (figure_) figure_->dispose();
    figure_.reset();
    if (thumb) thumb->removeChildren();
}

void UIHatchOverMap::beforeHide() {
    // The figure is released ahead of the base class's own hiding work.
    clearThumb();
    fuhuafangzhitipUI::beforeHide();
}

void UIHatchOverMap::registListeners() {
    for (const auto& b : {closeBtn, btnPlace, btnSell})
        if (b) b->addEventListener(MouseEvent::CLICK, this, &UIHatchOverMap::onClick);
}

void UIHatchOverMap::distroyListeners() {
    for (const auto& b : {closeBtn, btnPlace, btnSell})
        if (b) b->removeEventListener(MouseEvent::CLICK, this, &UIHatchOverMap::onClick);
}

void UIHatchOverMap::press(const std::string& control) {
    // Sends a real click event, so it takes the same path through onClick as a tap and does
    // nothing unless the listeners are registered.
    for (const auto& b : {closeBtn, btnPlace, btnSell})
        if (b && b->name() == control) b->dispatchEvent(MouseEvent(MouseEvent::CLICK));
}

void UIHatchOverMap::onClick(MouseEvent& e) {
    // currentTarget is the button that carries the listener, so a tap on something inside the
    // button still matches. No branch hides the dialog; that is left to the callback.
    auto* target = dynamic_cast<platform::display::DisplayObject*>(e.currentTarget());
    if (!target) return;
    if (closeBtn && target == closeBtn.get()) {
        runCallbackWith(EventEggCompletePanel::close_btn, platform::data::Value::array());
    } else if (btnPlace && target == btnPlace.get()) {
        runCallbackWith(EventEggCompletePanel::place_btn, platform::data::Value::array());
        // The tutorial moves on only at these two steps, and only after the place event has been
        // reported.
        if (UINovice::num == UINovice::setPet2 || UINovice::num == UINovice::setNewPet2)
            UINovice::continuePlay();
    } else if (btnSell && target == btnSell.get()) {
        runCallbackWith(EventEggCompletePanel::sell_btn, platform::data::Value::array());
    }
}

}  // namespace me::view::panel::map
