/*
 * Wraps one menu view and turns a click on it into a callback carrying the menu id. The factory
 * picks the view by id, show puts it in a container and listens for clicks, and hide undoes both.
 * The selection mark and the state clip are looked up by child name on each call, so a layout
 * without them is tolerated.
 */
#include "me/view/panel/active/UIActiveLeftOpeCard.h"

#include "me/view/ui/huodong/activeMenu/chongzhifanliUI.h"
#include "me/view/ui/huodong/activeMenu/choujiangUI.h"
#include "me/view/ui/huodong/activeMenu/dandanUI.h"
#include "me/view/ui/huodong/activeMenu/fuyuanshiduihuanUI.h"
#include "me/view/ui/huodong/activeMenu/jiarilibaoUI.h"
#include "me/view/ui/huodong/activeMenu/jihuomaUI.h"
#include "me/view/ui/huodong/activeMenu/libaotemaiUI.h"
#include "me/view/ui/huodong/activeMenu/meirifanliUI.h"
#include "me/view/ui/huodong/activeMenu/meizhoulibaoUI.h"
#include "me/view/ui/huodong/activeMenu/tongtongUI.h"
#include "me/view/ui/huodong/activeMenu/zhuanpanchoujiangUI.h"
#include "me/view/ui/huodong/activeMenu/zongziUI.h"
#include "osvan/core/components/Clip.h"
#include "osvan/core/components/Image.h"
#include "osvan/core/components/View.h"

namespace me::view::panel::active {

namespace menu = me::view::ui::huodong::activeMenu;
using osvan::core::components::Component;
using platform::events::MouseEvent;

namespace {
// An id outside the list gets a plain View, so the result can be used without a type check and
// simply lacks the named children.
std::shared_ptr<osvan::core::components::View> viewOf(std::int32_t type) {
    switch (type) {
        case 1:
            return Component::create<menu::chongzhifanliUI>();
        case 2:
            return Component::create<menu::choujiangUI>();
        case 3:
            return Component::create<menu::dandanUI>();
        case 4:
            return Component::create<menu::meizhoulibaoUI>();
        case 5:
            return Component::create<menu::zongziUI>();
        case 6:
            return Component::create<menu::jihuomaUI>();
        case 7:
            return Component::create<menu::libaotemaiUI>();
        case 8:
            return Component::create<menu::tongtongUI>();
        case 9:
            return Component::create<menu::meirifanliUI>();
        case 10:
            return Component::create<menu::jiarilibaoUI>();
        case 11:
            return Component::create<menu::zhuanpanchoujiangUI>();
        case 15:
            return Component::create<menu::fuyuanshiduihuanUI>();
        default:
            return Component::create<osvan::core::components::View>();
    }
}
}  // namespace

// Despite its name this makes a new card on each call, and the caller owns it.
std::shared_ptr<UIActiveLeftOpeCard> UIActiveLeftOpeCard::getInstance(std::int32_t type, Click click) {
    auto card = std::make_shared<UIActiveLeftOpeCard>();
    card->type_ = type;
    card->click_ = std::move(click);
    card->view_ = viewOf(type);
    // Named by its id, so that a script can pick it.
    card->view_->setName("activeCard" + std::to_string(type));
    return card;
}

// The view is shared and may outlive the card, while its click listener points at the card, so the
// listener has to go before the card does.
UIActiveLeftOpeCard::~UIActiveLeftOpeCard() {
    if (shown_) hide();
}

// The layouts name their clip differently, so the first of the three names that is a Clip wins.
// The pointer is borrowed from the view and must not be kept beyond it.
osvan::core::components::Clip* UIActiveLeftOpeCard::stateClip() const {
    for (const char* n : {"activeClip", "lotterClip", "tongClip"})
        if (auto c = std::dynamic_pointer_cast<osvan::core::components::Clip>(view_->getChildByName(n)))
            return c.get();
    return nullptr;
}

// Does nothing on a card without a mark, and selected() then stays false.
void UIActiveLeftOpeCard::setSelected(bool selected) {
    if (auto mark = view_->getChildByName("selectImage")) mark->setVisible(selected);
}

bool UIActiveLeftOpeCard::selected() const {
    auto mark = view_->getChildByName("selectImage");
    return mark && mark->visible();
}

void UIActiveLeftOpeCard::show(platform::display::DisplayObjectContainer& container) {
    shown_ = true;
    view_->addEventListener(MouseEvent::CLICK, this, &UIActiveLeftOpeCard::onTap);
    container.addChild(view_);
}

// view_ keeps the view alive after it leaves its parent, so the same card can be shown again.
void UIActiveLeftOpeCard::hide() {
    view_->removeEventListener(MouseEvent::CLICK, this, &UIActiveLeftOpeCard::onTap);
    if (auto* p = view_->parent()) p->removeChild(view_.get());
    shown_ = false;
}

// Can be called directly, without a mouse event. An empty callback is ignored.
void UIActiveLeftOpeCard::tap() {
    if (click_) click_(type_);
}

}  // namespace me::view::panel::active
