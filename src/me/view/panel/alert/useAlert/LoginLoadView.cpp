/*
 * Collects the layout's pictures once at initialisation, then on each show hides them all and
 * reveals one at random.
 */
#include "me/view/panel/alert/useAlert/LoginLoadView.h"

#include <cmath>

#include "osvan/core/structure/UIAlertStruct.h"
#include "platform/runtime/Random.h"

namespace me::view::panel::alert::useAlert {

std::shared_ptr<LoginLoadView> LoginLoadView::getInstance() {
    static const auto instance = osvan::core::components::Component::create<LoginLoadView>();
    return instance;
}

void LoginLoadView::initialize() {
    loginLoadViewUI::initialize();
    // The child count is only an upper bound for the numbers tried; a missing number is skipped.
    for (int i = 0; i < numChildren(); ++i) {
        auto pic = getChildByName("pic_" + std::to_string(i));
        if (pic) pics_.push_back(pic);
    }
}

std::shared_ptr<LoginLoadView> LoginLoadView::show(bool modal,
                                                   platform::display::DisplayObjectContainer* parent) {
    auto p = getInstance();
    for (auto& pic : p->pics_)
        pic->setVisible(false);
    if (!p->pics_.empty()) {
        // With 5 pictures a draw of 0.5 gives index 2; the min below keeps a draw of 1 inside the
        // list.
        auto i = static_cast<std::size_t>(
            std::floor(platform::runtime::Random::global().next() * static_cast<double>(p->pics_.size())));
        p->pics_[std::min(i, p->pics_.size() - 1)]->setVisible(true);
    }
    p->MyDialog::show(parent ? parent : osvan::core::structure::UIAlertStruct::instance().get(), modal, 0);
    return p;
}

void LoginLoadView::hide(platform::events::Event*) {
    // Named explicitly because the static hide covers the inherited one.
    getInstance()->MyDialog::hide();
}

}  // namespace me::view::panel::alert::useAlert
